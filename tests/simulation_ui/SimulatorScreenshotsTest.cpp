#include <QDir>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTest>
#include <pugixml.hpp>

#include "simulation_ui/SimulatorTesting.h"
#include "support/RecordingScreenshots.h"
#include "support/SampleContent.h"
#include "util/NodeXml.h"

namespace quarnell::test {
namespace {

// The first simulation of the tests' bank, as the candidate meets it.
std::string bundledSimulation() {
    pugi::xml_document bank;
    EXPECT_TRUE(bank.load_file(testQuestionBankPath().c_str()));
    return xmlTextOf(bank.select_node("//item[@type='CCNA Network']").node());
}

// Pictures of the simulator for the eye, written when QUARNELL_SCREENSHOT_DIR is set.
class SimulatorScreenshots : public SimulatorTest {
  protected:
    void SetUp() override {
        if (screenshotFolder().isEmpty()) GTEST_SKIP() << "QUARNELL_SCREENSHOT_DIR is not set";
        ASSERT_TRUE(question.initializeQuestion(bundledSimulation()));
        openSimulator();
    }

    static void shoot(QWidget& window, const char* name) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(recordScreenshot(window, QLatin1String(name))) << name;
    }
};

TEST_F(SimulatorScreenshots, TopologyConsoleAndDialogs) {
    hover(middleOf("Host_1"));
    shoot(*simulator, "simulator-topology");

    // The drawing is painted for the screen it shows on: twice as many pixels stay sharp.
    QPixmap doubled(picture->size() * 2);
    doubled.setDevicePixelRatio(2);
    picture->render(&doubled);
    EXPECT_TRUE(doubled.save(QDir(screenshotFolder()).filePath("simulator-topology@2x.png")));

    ModalScript options({[](QDialog& dialog) {
        shoot(dialog, "simulator-options");
        dialog.reject();
        dialog.setProperty("answered", false);
    }});
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, middleOf("Host_1"));

    ModalScript ip({chooseOption("optIPConfiguration"), [](QDialog& dialog) {
                        shoot(dialog, "simulator-ip-configuration");
                        dialog.reject();
                    }});
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, middleOf("Host_1"));

    // The bundled simulations read lines as a router does: short keywords, Tab and "?".
    startConsole("Host_1");
    typeLine(QStringLiteral("en"));
    typeLine(QStringLiteral("co"));
    QTest::keyClicks(txtCisco, QStringLiteral("conf"));
    QTest::keyClick(txtCisco, Qt::Key_Tab);
    typeLine(QStringLiteral("t"));
    QTest::keyClicks(txtCisco, QStringLiteral("ena ?"));
    QTest::keyClicks(txtCisco, QStringLiteral("sec"));
    shoot(*simulator, "simulator-console");
}

}  // namespace
}  // namespace quarnell::test
