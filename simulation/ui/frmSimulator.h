#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <string>

#include "content/AppState.h"
#include "platform/Platform.h"
#include "simulation/RouterConsole.h"
#include "simulation/clsSimulation.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedLayout;

namespace quarnell {

class ConsoleBox;
class HtmlView;
class TopologyPicture;
class frmPop;

// "Quarnell Simulator": the candidate works a simulation question here. One pane shows either
// the topology picture with its six hosts or the router console; OK records the work as the
// question's response, Reset deletes it, Cancel leaves without recording. In review (the
// question's TerminalLock) everything can be explored but there is no OK.
class frmSimulator : public QDialog {
    Q_OBJECT

  public:
    frmSimulator(AppState& app, Platform& platform, clsSimulation& question,
                 QWidget* parent = nullptr);
    ~frmSimulator() override;

    // Cancel, also when the window is closed or Escape is pressed.
    void reject() override;

    // The Options dialog's "Cisco Terminal": the console of the active host in front.
    void openConsole();

  signals:
    // The right mouse button in a view: the main window's pop-up menu opens.
    void guardTriggered(QPoint globalPos);

  private:
    void buildPanes();
    QLayout* buildButtons();
    void picture_HostHovered(const QString& hostName);
    void picture_HostClicked();
    void runOption(frmPop& options);
    void console_KeyHandled(RouterConsole::KeyResult result);
    void cmdTopology_Click();
    void showTopology();
    void showConsole();
    bool consoleInFront() const;
    void storeTranscript();
    void cmdOK_Click();
    void cmdReset_Click();
    void inform(std::string_view text, PromptIcon icon);

    AppState& app_;
    Platform& platform_;
    clsSimulation& objSimulation_;
    RouterConsole console_;
    std::string strActiveHost_;
    // The host whose console the box shows; the transcript belongs to it whatever the pointer
    // rested on since.
    std::string consoleHost_;
    std::string savedPrompt_;
    int16_t savedStep_ = 1;

    QPlainTextEdit* txtTask_ = nullptr;
    QPlainTextEdit* txtInstructions_ = nullptr;
    HtmlView* webInstructions_ = nullptr;
    QStackedLayout* panes_ = nullptr;
    TopologyPicture* Picture1_ = nullptr;
    QWidget* Frame1_ = nullptr;
    ConsoleBox* txtCisco_ = nullptr;
    QPushButton* cmdTopology_ = nullptr;
    QPushButton* cmdReset_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    frmPop* options_ = nullptr;
};

}  // namespace quarnell
