/*
 * Runs one simulation question in a fixed-size window: task text on top, instructions on the left,
 * and a stacked pane that shows either the topology picture or the router console. Hovering over a
 * host records its name, and a click opens the shared Options dialog, whose choice opens the
 * terminal configuration, the console or the IP configuration for that host. Leaving the console
 * pane stores its text on the host that opened it. OK stores, counts and records the work, Reset
 * deletes it, and Cancel restores the terminal prompt and step saved at construction.
 */
#include "simulation/ui/frmSimulator.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <algorithm>

#include "platform/ui/HtmlView.h"
#include "platform/ui/QtText.h"
#include "simulation/ui/ConsoleBox.h"
#include "simulation/ui/DialogFrame.h"
#include "simulation/ui/TopologyPicture.h"
#include "simulation/ui/frmCiscoTerminalConfiguration.h"
#include "simulation/ui/frmIPConfiguration.h"
#include "simulation/ui/frmPop.h"

namespace quarnell {

namespace {

const QString kHideTopology = QStringLiteral("Hide Topology");
const QString kShowTopology = QStringLiteral("Show Topology");
constexpr std::string_view kRecorded = "Your response to the item has been recorded.";
constexpr std::string_view kDeleted = "Your previous response has been deleted.";
const QString kHelpText = QStringLiteral(
    "To complete the simulation, click on the specified host or the host that is connected to "
    "the specified router, select the appropriate option in the dialog box and perform the "
    "required action or actions.<br><br>To return to the network diagram, click "
    "<b>Show Topology</b>");

QPlainTextEdit* readOnlyText(const std::string& text, const char* objectName, QWidget* parent) {
    auto* box = new QPlainTextEdit(toQString(text), parent);
    box->setObjectName(QLatin1String(objectName));
    box->setReadOnly(true);
    return box;
}

// Something a Reset would delete: a saved response, or a host the candidate worked on.
bool holdsWork(const clsSimulation& question) {
    // Only the starting state of Reset depends on this; afterwards Reset is enabled by an accepted
    // IP configuration or by console keys.
    return !question.currentXML.empty() ||
           std::any_of(question.hosts().begin(), question.hosts().end(), [](const auto& host) {
               return host.myConfigChanged || !host.myTerminalState.empty();
           });
}

}  // namespace

// The prompt and step of the question's terminal are copied here so that reject can put them back;
// console_ is built on that same terminal.
frmSimulator::frmSimulator(AppState& app, Platform& platform, clsSimulation& question,
                           QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      app_(app),
      platform_(platform),
      objSimulation_(question),
      console_(question.myTerminal),
      savedPrompt_(question.myTerminal.CommandPrompt),
      savedStep_(question.myTerminal.mySteps) {
    setObjectName(QStringLiteral("frmSimulator"));
    setWindowTitle(QStringLiteral("Quarnell Simulator"));

    txtTask_ = readOnlyText(question.shownTask(), "txtTask", this);
    txtTask_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtTask_->setFixedHeight(84);
    txtInstructions_ = readOnlyText(question.shownInstructions(), "txtInstructions", this);
    webInstructions_ = new HtmlView(this);
    webInstructions_->setObjectName(QStringLiteral("webInstructions"));
    webInstructions_->setShell(platform.shell);
    webInstructions_->navigate(QStringLiteral("about:blank"));
    webInstructions_->setBodyHtml(kHelpText);
    connect(webInstructions_, &HtmlView::guardTriggered, this, &frmSimulator::guardTriggered);
    auto* instructions = new QVBoxLayout;
    instructions->addWidget(txtInstructions_, 1);
    instructions->addWidget(webInstructions_, 2);
    txtInstructions_->setFixedWidth(230);
    webInstructions_->setFixedWidth(230);

    buildPanes();
    auto* middle = new QHBoxLayout;
    middle->addLayout(instructions);
    middle->addLayout(panes_, 1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 10);
    column->addWidget(txtTask_);
    column->addLayout(middle, 1);
    column->addLayout(buildButtons());
    column->setSizeConstraint(QLayout::SetFixedSize);

    // In review (TerminalLock) OK is hidden so nothing can be recorded, while Reset still follows
    // holdsWork.
    cmdOK_->setVisible(!question.TerminalLock);
    cmdReset_->setEnabled(holdsWork(question));
}

frmSimulator::~frmSimulator() = default;

void frmSimulator::buildPanes() {
    Picture1_ = new TopologyPicture(this);
    connect(Picture1_, &TopologyPicture::hostHovered, this, &frmSimulator::picture_HostHovered);
    connect(Picture1_, &TopologyPicture::hostClicked, this, &frmSimulator::picture_HostClicked);

    Frame1_ = new QWidget(this);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    Frame1_->setFixedSize(TopologyPicture::pictureSize());
    auto* title = new QLabel(QStringLiteral("Cisco Terminal"), Frame1_);
    title->setObjectName(QStringLiteral("lblCiscoTerminal"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    txtCisco_ = new ConsoleBox(console_, Frame1_);
    connect(txtCisco_, &ConsoleBox::keyHandled, this, &frmSimulator::console_KeyHandled);
    connect(txtCisco_, &ConsoleBox::guardTriggered, this, &frmSimulator::guardTriggered);
    auto* console = new QVBoxLayout(Frame1_);
    console->setContentsMargins(0, 0, 0, 0);
    console->addWidget(title);
    console->addWidget(txtCisco_, 1);

    panes_ = new QStackedLayout;
    panes_->addWidget(Picture1_);
    panes_->addWidget(Frame1_);
    // The picture starts in front, which is the state that the button's first caption, "Hide
    // Topology", belongs to.
    panes_->setCurrentWidget(Picture1_);
}

QLayout* frmSimulator::buildButtons() {
    cmdTopology_ = dialogButton(kHideTopology, "cmdTopology", this);
    cmdReset_ = dialogButton(QStringLiteral("Reset"), "cmdReset", this);
    cmdOK_ = dialogButton(QStringLiteral("OK"), "cmdOK", this);
    cmdCancel_ = dialogButton(QStringLiteral("Cancel"), "cmdCancel", this);
    // Enter belongs to the console; no button takes it.
    for (QPushButton* button : {cmdTopology_, cmdReset_, cmdOK_, cmdCancel_}) {
        button->setAutoDefault(false);
        button->setMinimumWidth(110);
    }
    connect(cmdTopology_, &QPushButton::clicked, this, &frmSimulator::cmdTopology_Click);
    connect(cmdReset_, &QPushButton::clicked, this, &frmSimulator::cmdReset_Click);
    connect(cmdOK_, &QPushButton::clicked, this, &frmSimulator::cmdOK_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmSimulator::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(cmdTopology_);
    row->addStretch();
    row->addWidget(cmdReset_);
    row->addWidget(cmdOK_);
    row->addWidget(cmdCancel_);
    return row;
}

void frmSimulator::picture_HostHovered(const QString& hostName) {
    // Only the last hovered name is kept, and a click acts on it because hostClicked carries no
    // name.
    strActiveHost_ = toStdString(hostName);
}

void frmSimulator::picture_HostClicked() {
    // One Options dialog is created on the first click and reused, so its checked option persists
    // between clicks; reject closes it.
    if (!options_) options_ = new frmPop(this);
    runOption(*options_);
}

void frmSimulator::runOption(frmPop& options) {
    const std::optional<frmPop::Choice> choice = options.ask();
    if (!choice) return;
    clsCCNAHost* host = objSimulation_.getActiveHost(strActiveHost_);
    // The host check runs after the choice and applies to every choice, None included: an unknown
    // name or a host whose terminal is not active ends with this message.
    if (!host || !host->isTerminalActive()) {
        inform("This Terminal is not active", PromptIcon::Information);
        return;
    }
    switch (*choice) {
        case frmPop::Choice::CiscoTerminalConfiguration: {
            frmCiscoTerminalConfiguration connection(app_, platform_, this);
            connection.exec();
            break;
        }
        case frmPop::Choice::CiscoTerminal:
            openConsole();
            break;
        case frmPop::Choice::IPConfiguration: {
            frmIPConfiguration configuration(*host, objSimulation_.TerminalLock, this);
            // Only an accepted IP dialog has stored values, so Reset is enabled only then.
            if (configuration.exec() == QDialog::Accepted) cmdReset_->setEnabled(true);
            break;
        }
        case frmPop::Choice::None:
            break;
    }
}

void frmSimulator::openConsole() {
    const clsCCNAHost* host = objSimulation_.getActiveHost(strActiveHost_);
    if (!host) return;
    showConsole();
    consoleHost_ = strActiveHost_;
    console_.open(*host, objSimulation_.TerminalLock);
    txtCisco_->showConsoleText();
    txtCisco_->setFocus();
}

void frmSimulator::console_KeyHandled(RouterConsole::KeyResult result) {
    // Reset is enabled for any key result that asks for it, whatever the reaction.
    if (result.enablesReset) cmdReset_->setEnabled(true);
    switch (result.reaction) {
        case RouterConsole::Reaction::CommandNotFound:
            inform(RouterConsole::kCommandNotFound, PromptIcon::Error);
            break;
        case RouterConsole::Reaction::TrackComplete:
            // A finished track brings the picture back, storing the transcript on the way.
            showTopology();
            break;
        case RouterConsole::Reaction::None:
            break;
    }
}

void frmSimulator::cmdTopology_Click() {
    if (consoleInFront()) {
        showTopology();
    } else {
        showConsole();
    }
}

void frmSimulator::showTopology() {
    // The transcript must be stored before the pane changes, because storeTranscript only writes
    // while the console is in front.
    storeTranscript();
    panes_->setCurrentWidget(Picture1_);
    cmdTopology_->setText(kHideTopology);
}

void frmSimulator::showConsole() {
    panes_->setCurrentWidget(Frame1_);
    // Switching to the console stores nothing; only leaving it does.
    cmdTopology_->setText(kShowTopology);
}

bool frmSimulator::consoleInFront() const { return panes_->currentWidget() == Frame1_; }

void frmSimulator::storeTranscript() {
    if (!consoleInFront()) return;
    // The transcript goes to consoleHost_, not to the hovered host. If that name finds no host,
    // nothing is stored.
    if (clsCCNAHost* host = objSimulation_.getActiveHost(consoleHost_)) {
        host->myTerminalState = console_.text();
    }
}

void frmSimulator::cmdOK_Click() {
    // The transcript is stored first, so the console's last text is on its host before the attempt
    // is counted and the form is erased.
    storeTranscript();
    objSimulation_.countAttempt();
    objSimulation_.EraseForm();
    hide();
    inform(kRecorded, PromptIcon::Information);
    accept();
}

void frmSimulator::cmdReset_Click() {
    // The console pane is left first, so the picture is in front and the button caption matches it
    // when the work is deleted.
    if (consoleInFront()) showTopology();
    objSimulation_.Reset();
    inform(kDeleted, PromptIcon::Information);
    // After Reset there is nothing left to delete until new work enables the button again.
    cmdReset_->setEnabled(false);
}

void frmSimulator::reject() {
    // The prompt and step saved at construction are put back, undoing what the console changed on
    // the shared terminal during this visit.
    objSimulation_.myTerminal.CommandPrompt = savedPrompt_;
    objSimulation_.myTerminal.mySteps = savedStep_;
    // An Options dialog that was created is closed together with the window.
    if (options_) options_->close();
    QDialog::reject();
}

void frmSimulator::inform(std::string_view text, PromptIcon icon) {
    // Every message carries the application title as its caption.
    platform_.messages.inform(text, app_.strAppTitle, icon);
}

}  // namespace quarnell
