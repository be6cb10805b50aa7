/*
 * Drives SettingsDialog against the scripted settings of a ScriptedPlatform. It shows how the
 * stored look and time allowance are loaded into the controls, how OK writes them and applies the
 * theme to the whole application, and how Cancel writes nothing. It also covers the checkbox that
 * turns instructions back on for exam kinds that were switched off. Because OK changes the
 * application's theme and font, the destructor puts back the look that the other window tests use.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <memory>
#include <string>

#include "app/ui/SettingsDialog.h"
#include "content/TimeAllowance.h"
#include "platform/LookChoice.h"
#include "support/RecordingScreenshots.h"
#include "support/ScriptedPlatform.h"
#include "testing/ui/frmInstructions.h"
#include "util/ui/Theme.h"

namespace quarnell {
namespace {

class SettingsDialogTest : public ::testing::Test {
  protected:
    SettingsDialogTest() { test::qtApplication(); }
    // The look the other window tests are drawn in comes back after each test.
    ~SettingsDialogTest() override {
        Theme::apply(test::qtApplication(), test::testLook());
    }

    // A fresh dialog is created on each call, so whatever was stored before open() is what the
    // controls show.
    SettingsDialog& open() {
        dialog = std::make_unique<SettingsDialog>(services.platform);
        dialog->show();
        return *dialog;
    }
    // The appearance combo keeps each Appearance as int item data, so the entry is found by data
    // and not by its text.
    void choose(Appearance appearance, int textPercent) {
        QComboBox* appearances = dialog->cboAppearance();
        appearances->setCurrentIndex(appearances->findData(static_cast<int>(appearance)));
        dialog->spnTextSize()->setValue(textPercent);
    }
    // "(none)" stands for a key that was never written, which keeps it apart from any stored
    // value.
    std::string stored(std::string_view section, std::string_view key) const {
        return services.settings.stored(section, key).value_or("(none)");
    }

    test::ScriptedPlatform services;
    std::unique_ptr<SettingsDialog> dialog;
};

TEST_F(SettingsDialogTest, ShowsTheStoredLook) {
    // 150 lies inside the spin box's range of 100 to 200, which is checked below.
    LookChoice{.appearance = Appearance::Dark, .textPercent = 150}.store(services.settings);
    SettingsDialog& shown = open();
    EXPECT_EQ(shown.cboAppearance()->currentText(), "Dark");
    EXPECT_EQ(shown.spnTextSize()->value(), 150);
    EXPECT_EQ(shown.spnTextSize()->minimum(), 100);
    EXPECT_EQ(shown.spnTextSize()->maximum(), 200);
}

TEST_F(SettingsDialogTest, OkStoresTheLookAndDrawsTheProgramInIt) {
    open();
    choose(Appearance::Dark, 150);
    QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);

    EXPECT_EQ(stored(LookChoice::kSection, LookChoice::kAppearanceKey), "dark");
    EXPECT_EQ(stored(LookChoice::kSection, LookChoice::kTextSizeKey), "150");
    EXPECT_TRUE(Theme::current().isDark());
    // A text size of 150 percent scales the normal point size by 1.5.
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), Theme::kNormalPoints * 1.5);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), ThemeColours::dark().window);
}

TEST_F(SettingsDialogTest, CancelStoresNothingAndKeepsTheLook) {
    open();
    choose(Appearance::Dark, 200);
    QTest::mouseClick(dialog->cmdCancel(), Qt::LeftButton);

    // Cancel must leave the settings store with zero writes, even though the controls were changed
    // first.
    EXPECT_EQ(services.settings.writes(), 0u);
    EXPECT_FALSE(Theme::current().isDark());
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), Theme::kNormalPoints);
}

// The allowance shown is the one stored; OK keeps the one chosen for the exams to come.
TEST_F(SettingsDialogTest, TheTimeAllowanceShownIsStoredOnOk) {
    writeTimeAllowance(services.settings, TimeAllowance::Plus25);
    open();
    QComboBox* allowances = dialog->cboTimeAllowance();
    EXPECT_EQ(allowances->currentText().toStdString(), allowanceText(TimeAllowance::Plus25));
    EXPECT_EQ(allowances->count(), static_cast<int>(kTimeAllowances.size()));
    // The allowance text is a string_view that may have no terminator, so it is converted using
    // its data and its size.
    allowances->setCurrentIndex(allowances->findText(
        QString::fromUtf8(allowanceText(TimeAllowance::Untimed).data(),
                          static_cast<int>(allowanceText(TimeAllowance::Untimed).size()))));
    QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
    EXPECT_EQ(readTimeAllowance(services.settings), TimeAllowance::Untimed);
}

TEST_F(SettingsDialogTest, InstructionsComeBackForEveryKindTurnedOff) {
    // A value of "1" marks a kind whose instructions were turned off; in the test below it makes
    // shouldShow return false.
    services.settings.setValue(frmInstructions::kSettingsSection, "Diagnostic", "1");
    services.settings.setValue(frmInstructions::kSettingsSection, "Final", "1");
    open();
    ASSERT_TRUE(dialog->chkShowInstructions()->isEnabled());
    QTest::mouseClick(dialog->chkShowInstructions(), Qt::LeftButton);
    QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);

    // Ticking the box and pressing OK makes every kind show its instructions again: kinds that
    // were off are rewritten as "0", and kinds never stored, such as Trial, stay unwritten.
    for (const char* kind : {"Trial", "Diagnostic", "Practice", "Final"}) {
        EXPECT_TRUE(frmInstructions::shouldShow(services.settings, kind)) << kind;
    }
    EXPECT_EQ(stored(frmInstructions::kSettingsSection, "Diagnostic"), "0");
    EXPECT_EQ(stored(frmInstructions::kSettingsSection, "Trial"), "(none)");
}

// If the box is left unticked, OK keeps a kind that was turned off still off.
TEST_F(SettingsDialogTest, InstructionsStayOffUnlessTheBoxIsTicked) {
    services.settings.setValue(frmInstructions::kSettingsSection, "Practice", "1");
    open();
    QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
    EXPECT_FALSE(frmInstructions::shouldShow(services.settings, "Practice"));
}

TEST_F(SettingsDialogTest, InstructionsBoxIsOffWhileEveryKindShowsThem) {
    open();
    // With nothing turned off there is nothing to bring back, so the checkbox starts disabled.
    EXPECT_FALSE(dialog->chkShowInstructions()->isEnabled());
    test::recordScreenshot(*dialog, QStringLiteral("settings-dialog"));
}

}  // namespace
}  // namespace quarnell
