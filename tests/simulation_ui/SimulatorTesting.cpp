/*
 * Drives the simulator the way a candidate would. The fixture makes sure the QApplication exists,
 * loads the question and opens the simulator, and the helpers reach its widgets by object name.
 * Host clicks go through the topology picture, with a ModalScript answering the Options dialog,
 * and console work goes through txtCisco.
 */
#include "simulation_ui/SimulatorTesting.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QTest>

#include "simulation/SimulationItem.h"
#include "support/RecordingScreenshots.h"

namespace quarnell::test {

ModalScript::Action chooseOption(const char* option) {
    // The lambda keeps the pointer, not the text, so option must outlive the action; string
    // literals do.
    return [option](QDialog& dialog) {
        dialog.findChild<QRadioButton*>(QLatin1String(option))->setChecked(true);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        dialog.setProperty("answered", false);
    };
}

SimulatorTest::SimulatorTest() {
    qtApplication();
    app.strAppTitle = "Quarnell Exam Simulator";
    EXPECT_TRUE(question.initializeQuestion(simulationItem()));
    openSimulator();
}

SimulatorTest::~SimulatorTest() = default;

void SimulatorTest::openSimulator() {
    // The old window goes first, and picture and txtCisco are then looked up in the new one, since
    // the old pointers die with it.
    simulator.reset();
    simulator = std::make_unique<frmSimulator>(app, services.platform, question);
    simulator->show();
    picture = simulator->findChild<QWidget*>(QStringLiteral("Picture1"));
    txtCisco = simulator->findChild<QPlainTextEdit*>(QStringLiteral("txtCisco"));
}

void SimulatorTest::hover(QPoint at) { pointAt(*picture, at); }

void SimulatorTest::chooseForHost(const std::string& host, const char* option) {
    // The script is set up before the click so it is in place when the dialog opens; exactly one
    // dialog is expected to be answered.
    ModalScript candidate({chooseOption(option)});
    hover(middleOf(host));
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, middleOf(host));
    EXPECT_EQ(candidate.answered(), 1u);
}

void SimulatorTest::startConsole(const std::string& host) {
    chooseForHost(host, "optCiscoTerminal");
    QTest::keyClick(txtCisco, Qt::Key_Return);
}

void SimulatorTest::typeLine(const QString& line) {
    QTest::keyClicks(txtCisco, line);
    QTest::keyClick(txtCisco, Qt::Key_Return);
}

QString SimulatorTest::consoleText() const { return txtCisco->toPlainText(); }

bool SimulatorTest::consoleInFront() const {
    return simulator->findChild<QWidget*>(QStringLiteral("Frame1"))->isVisible();
}

QPushButton* SimulatorTest::button(const QString& name) const {
    return simulator->findChild<QPushButton*>(name);
}

void SimulatorTest::click(const QString& name) const {
    QTest::mouseClick(button(name), Qt::LeftButton);
}

QLabel* SimulatorTest::hostLabel(int k) const {
    return simulator->findChild<QLabel*>(QStringLiteral("lblHost(%1)").arg(k));
}

}  // namespace quarnell::test
