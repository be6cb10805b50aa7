#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <memory>
#include <string>

#include "content/AppState.h"
#include "runner_ui/RunnerTesting.h"
#include "simulation/clsSimulation.h"
#include "simulation/ui/frmSimulator.h"
#include "simulation_ui/TopologyPointing.h"
#include "support/ScriptedPlatform.h"
#include "support/TempAppFolder.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quarnell::test {

// Plays the Options dialog: selects the option (an object name) and presses OK. The dialog is
// hidden rather than closed, so the same dialog may come again.
ModalScript::Action chooseOption(const char* option);

// The simulator over the test's simulation item (Host_3 disabled, Host_4 not valid), shown, and
// the candidate's hands on it.
class SimulatorTest : public ::testing::Test {
  protected:
    SimulatorTest();
    ~SimulatorTest() override;

    // Shows a new simulator over the question, as the runner opens it.
    void openSimulator();

    // The pointer over a point of the topology picture (pixels).
    void hover(QPoint at);
    // Clicks a host and takes the option in the Options dialog.
    void chooseForHost(const std::string& host, const char* option);
    // Opens the console of a host through its Options dialog and presses Enter on the banner.
    void startConsole(const std::string& host);
    // Types a line into the console and presses Enter.
    void typeLine(const QString& line);

    QString consoleText() const;
    bool consoleInFront() const;
    QPushButton* button(const QString& name) const;
    void click(const QString& name) const;
    QLabel* hostLabel(int k) const;
    std::vector<std::string> messages() const { return services.messages.texts(); }

    TempAppFolder folder;
    AppState app{folder.folder()};
    ScriptedPlatform services;
    clsSimulation question{app};
    std::unique_ptr<frmSimulator> simulator;
    QWidget* picture = nullptr;
    QPlainTextEdit* txtCisco = nullptr;
};

}  // namespace quarnell::test
