/*
 * Drives the simulator's host dialogs through Qt widgets found by object name: the port
 * configuration lists, the connection dialogs, the options dialog, the IP configuration and the
 * Cisco terminal. The fixture tests hover over a host and click the topology picture. A
 * ModalScript then answers each modal dialog that opens with its next action, so the actions must
 * be listed in the order the dialogs appear. Each walk then checks how many dialogs the script
 * answered, the messages shown and the host state left in question.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "platform/ui/HtmlView.h"
#include "simulation/ui/frmCiscoTerminal.h"
#include "simulation/ui/frmPortConfiguration.h"
#include "simulation_ui/SimulatorTesting.h"
#include "support/RecordingScreenshots.h"

namespace quarnell::test {
namespace {

// Collects the list's item texts in their order, so a whole list can be compared at once; an empty
// list gives an empty result.
QStringList entriesOf(const QComboBox& list) {
    QStringList entries;
    for (int k = 0; k < list.count(); ++k) entries << list.itemText(k);
    return entries;
}

// One combo box of the port properties: its object name, the entries it must hold, the entry
// selected when the dialog opens and the one cmdRestore selects.
struct PortListCase {
    const char* list;
    QStringList entries;
    const char* opening;
    const char* restored;
};

// By the table, only two lists move on restore: Combo1 goes from 2400 to 9600 and Combo5 from
// Hardware to None. The others already open on their defaults, so the second loop checks that they
// stay put.
TEST(PortConfigurationTest, ListsOpenOnTheirEntriesAndRestoreTheDefaults) {
    qtApplication();
    const PortListCase cases[] = {
        {"Combo1", {"2400", "4800", "9600", "19200", "38400"}, "2400", "9600"},
        {"Combo2", {"4", "5", "6", "7", "8"}, "8", "8"},
        {"Combo3", {"Even", "Odd", "None", "Mark", "Space"}, "None", "None"},
        {"Combo4", {"1", "1.5", "2"}, "1", "1"},
        {"Combo5", {"Xon\\Xoff", "Hardware", "None"}, "Hardware", "None"},
    };
    frmPortConfiguration properties(QStringLiteral("COM2 properties"));
    EXPECT_EQ(properties.windowTitle(), QStringLiteral("COM2 properties"));
    EXPECT_FALSE(properties.findChild<QPushButton*>(QStringLiteral("cmdApply"))->isEnabled());
    for (const PortListCase& c : cases) {
        const auto* list = properties.findChild<QComboBox*>(QLatin1String(c.list));
        // ASSERT stops the test at a missing list before it is dereferenced below, and the list's
        // name goes into the failure message.
        ASSERT_NE(list, nullptr) << c.list;
        EXPECT_EQ(entriesOf(*list), c.entries) << c.list;
        EXPECT_EQ(list->currentText(), QLatin1String(c.opening)) << c.list;
    }
    QTest::mouseClick(properties.findChild<QPushButton*>(QStringLiteral("cmdRestore")),
                      Qt::LeftButton);
    for (const PortListCase& c : cases) {
        const auto* list = properties.findChild<QComboBox*>(QLatin1String(c.list));
        // No null check is needed here, because the first loop has already asserted that each list
        // exists.
        EXPECT_EQ(list->currentText(), QLatin1String(c.restored)) << c.list;
    }
}

// What the connection dialogs showed the candidate on the way.
struct ConnectionRoad {
    // Text of Label1 in the port dialog, which shows the typed name, possibly shortened.
    QString shownName;
    // Every entry of the port list Combo2, in order.
    QStringList ports;
    // The port selected when the port dialog opened, before the walk picks COM2.
    QString port;
    // Title of the dialog that OK in the port dialog opens.
    QString propertiesCaption;
};

// Returns an action for the connection-name dialog that types the name into txtName and presses
// OK. The name is captured by value, so the action outlives the caller's string.
ModalScript::Action nameConnection(const QString& name) {
    return [name](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(name);
        dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    };
}

class ConnectionDialogsTest : public SimulatorTest {
  protected:
    // Opens "Cisco Terminal Configuration" for Host_1, names the connection, takes COM2 and
    // closes the port properties.
    ConnectionRoad walk(const QString& name) {
        ConnectionRoad road;
        // There are four actions, one per dialog in opening order: the options dialog, the name
        // dialog, the port dialog and the properties it opens for the chosen port. The lambdas
        // capture road by reference and fill it while each dialog is still open.
        ModalScript candidate(
            {chooseOption("optCiscoTerminalConfiguration"), nameConnection(name),
             [&road](QDialog& dialog) {
                 road.shownName = dialog.findChild<QLabel*>(QStringLiteral("Label1"))->text();
                 auto* ports = dialog.findChild<QComboBox*>(QStringLiteral("Combo2"));
                 road.ports = entriesOf(*ports);
                 road.port = ports->currentText();
                 // Switching to COM2 before OK makes the properties dialog open for COM2, as its
                 // caption then shows.
                 ports->setCurrentText(QStringLiteral("COM2"));
                 dialog.findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
             },
             [&road](QDialog& dialog) {
                 road.propertiesCaption = dialog.windowTitle();
                 dialog.findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
             }});
        // The pointer rests on Host_1 first, so the click on the same point lands on the active
        // host.
        hover(middleOf("Host_1"));
        QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, middleOf("Host_1"));
        // All four dialogs must have been answered; fewer means the chain stopped early and road
        // holds defaults.
        EXPECT_EQ(candidate.answered(), 4u);
        return road;
    }
};

TEST_F(ConnectionDialogsTest, ANameLeadsThroughThePortToItsProperties) {
    const ConnectionRoad road = walk(QStringLiteral("Branch office R1 line"));  // 21 characters
    // The 21-character name shows as its first 16 characters, "Branch office R1".
    EXPECT_EQ(road.shownName, QStringLiteral("Branch office R1"));
    // The modem entry comes before the two COM ports, and COM1 is preselected.
    EXPECT_EQ(road.ports, (QStringList{"Standard 56000 bps V90 Modem", "COM1", "COM2"}));
    EXPECT_EQ(road.port, QStringLiteral("COM1"));
    EXPECT_EQ(road.propertiesCaption, QStringLiteral("COM2 properties"));
    EXPECT_TRUE(messages().empty());
    // Cancelling the port properties leaves Host_1's configuration unchanged.
    EXPECT_FALSE(question.getActiveHost("Host_1")->myConfigChanged);
}

TEST_F(ConnectionDialogsTest, AnEmptyNameIsAskedForAgain) {
    // A name of three spaces counts as empty: OK shows an Information message and leaves the
    // dialog open, so the action rejects it itself to end the walk.
    ModalScript candidate({chooseOption("optCiscoTerminalConfiguration"), [](QDialog& dialog) {
                               auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("txtName"));
                               auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"));
                               name->setText(QStringLiteral("   "));
                               ok->click();
                               EXPECT_TRUE(dialog.isVisible());
                               dialog.reject();
                           }});
    hover(middleOf("Host_2"));
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, middleOf("Host_2"));
    // Two dialogs are answered, the options and the name dialog; the rejected name dialog opens
    // nothing further.
    EXPECT_EQ(candidate.answered(), 2u);
    ASSERT_EQ(services.messages.shown().size(), 1u);
    EXPECT_EQ(services.messages.shown()[0].text, "Please enter a connection name.");
    EXPECT_EQ(services.messages.shown()[0].icon, PromptIcon::Information);
}

// Options opens on Host_1 twice. The first visit finds optCiscoTerminal unchecked, checks it and
// rejects; the second finds it still checked, so the choice survives a reject. Since both visits
// reject, no console comes to the front.
TEST_F(SimulatorTest, TheOptionsDialogKeepsTheLastChoice) {
    bool firstChecked = true;
    bool secondChecked = false;
    ModalScript candidate(
        {[&firstChecked](QDialog& dialog) {
             firstChecked =
                 dialog.findChild<QRadioButton*>(QStringLiteral("optCiscoTerminal"))->isChecked();
             dialog.findChild<QRadioButton*>(QStringLiteral("optCiscoTerminal"))->setChecked(true);
             dialog.reject();
             dialog.setProperty("answered", false);
         },
         [&secondChecked](QDialog& dialog) {
             secondChecked =
                 dialog.findChild<QRadioButton*>(QStringLiteral("optCiscoTerminal"))->isChecked();
             EXPECT_FALSE(dialog.findChild<QRadioButton*>(QStringLiteral("optPing"))->isEnabled());
             dialog.reject();
         }});
    hover(middleOf("Host_1"));
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, middleOf("Host_1"));
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, middleOf("Host_1"));
    EXPECT_EQ(candidate.answered(), 2u);
    EXPECT_FALSE(firstChecked);
    EXPECT_TRUE(secondChecked);
    EXPECT_FALSE(consoleInFront());
}

// Host_3's terminal is inactive, so each of the three options ends in the same Information message
// instead of a further dialog, giving three messages in all.
TEST_F(SimulatorTest, ADisabledTerminalRefusesEveryOption) {
    for (const char* option :
         {"optCiscoTerminalConfiguration", "optCiscoTerminal", "optIPConfiguration"}) {
        chooseForHost("Host_3", option);
    }
    EXPECT_EQ(messages(), std::vector<std::string>(3, "This Terminal is not active"));
    EXPECT_EQ(services.messages.shown()[0].icon, PromptIcon::Information);
}

// What the IP configuration showed, and how the candidate answered it.
struct IPVisit {
    // Texts of the address, mask and gateway boxes, in that order, as the dialog opened.
    QStringList shown;
    // Read-only state of the last box read, the gateway box.
    bool readOnly = false;
};

class IPConfigurationTest : public SimulatorTest {
  protected:
    // Opens the host's IP configuration, records what the boxes show, types into them and presses
    // the named button. The typed list must be empty, to leave the boxes alone, or hold three
    // texts, one per box, because it is indexed for each box with no size check.
    IPVisit visit(const std::string& host, const QStringList& typed, const char* button) {
        IPVisit seen;
        ModalScript candidate(
            {chooseOption("optIPConfiguration"), [&seen, typed, button](QDialog& dialog) {
                 int k = 0;
                 for (const char* name : {"txtIPAddress", "txtSubnetMask", "txtDefaultGateway"}) {
                     auto* box = dialog.findChild<QLineEdit*>(QLatin1String(name));
                     seen.shown << box->text();
                     seen.readOnly = box->isReadOnly();
                     if (!typed.isEmpty()) box->setText(typed[k++]);
                 }
                 dialog.findChild<QPushButton*>(QLatin1String(button))->click();
             }});
        hover(middleOf(host));
        QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, middleOf(host));
        // Two dialogs are answered: the options and the IP configuration.
        EXPECT_EQ(candidate.answered(), 2u);
        return seen;
    }
};

TEST_F(IPConfigurationTest, ShowsTheScenarioThenTheConfirmedValues) {
    const IPVisit first = visit("Host_2", {" 10.9.9.9 ", "255.0.0.0", ""}, "cmdOK");
    EXPECT_EQ(first.shown, (QStringList{"10.0.2.2", "255.255.255.0", "10.0.2.1"}));
    EXPECT_FALSE(first.readOnly);
    EXPECT_TRUE(button(QStringLiteral("cmdReset"))->isEnabled());
    const clsCCNAHost& host = *question.getActiveHost("Host_2");
    EXPECT_EQ(host.myIPAddress, "10.9.9.9");
    EXPECT_EQ(host.myDefaultGateway, "");

    // A cancelled visit shows the values confirmed before. After cmdReset, the next visit shows
    // the scenario's values again and the host no longer counts as changed.
    EXPECT_EQ(visit("Host_2", {}, "cmdCancel").shown, (QStringList{"10.9.9.9", "255.0.0.0", ""}));
    click(QStringLiteral("cmdReset"));
    EXPECT_EQ(visit("Host_2", {}, "cmdCancel").shown,
              (QStringList{"10.0.2.2", "255.255.255.0", "10.0.2.1"}));
    EXPECT_FALSE(question.getActiveHost("Host_2")->myConfigChanged);
}

TEST_F(IPConfigurationTest, CancelStoresNothing) {
    // Typing values and then pressing Cancel leaves the host unchanged and cmdReset disabled.
    visit("Host_5", {"1.1.1.1", "255.0.0.0", "1.1.1.254"}, "cmdCancel");
    EXPECT_FALSE(question.getActiveHost("Host_5")->myConfigChanged);
    EXPECT_FALSE(button(QStringLiteral("cmdReset"))->isEnabled());
}

TEST_F(IPConfigurationTest, ReviewShowsTheBoxesReadOnlyAndOkStillConfirmsThem) {
    // With TerminalLock set before the simulator opens, the boxes open read-only. OK still marks
    // Host_6 as changed and keeps its scenario address, 10.0.6.2.
    question.TerminalLock = true;
    openSimulator();
    const IPVisit seen = visit("Host_6", {}, "cmdOK");
    EXPECT_TRUE(seen.readOnly);
    EXPECT_TRUE(question.getActiveHost("Host_6")->myConfigChanged);
    EXPECT_EQ(question.getActiveHost("Host_6")->myIPAddress, "10.0.6.2");
}

TEST(CiscoTerminalTest, ShowsTheExpectedTrackReadOnly) {
    qtApplication();
    ScriptedPlatform services;
    frmCiscoTerminal terminal(services.platform);
    // Each entry is a prompt, a command and its answer. As expected below, the prompt and command
    // join on one line and an empty answer adds no line. In the answer, the four spaces vanish,
    // "|" becomes a line break and "^" becomes a tab.
    terminal.populate_answer({{"Router>", "enable", ""},
                              {"Router#", "configure terminal", "Enter    commands.|End^now"}});
    EXPECT_EQ(terminal.windowTitle(), QStringLiteral("Cisco Terminal"));
    EXPECT_EQ(terminal.web()->plainText().toStdString(),
              "Router>enable\nRouter#configure terminal\nEntercommands.\nEnd\tnow");
    EXPECT_TRUE(terminal.web()->isReadOnly());
    // In Qt the ampersand marks the following letter as the button's mnemonic, so the button reads
    // Done.
    EXPECT_EQ(terminal.findChild<QPushButton*>(QStringLiteral("Command1"))->text(),
              QStringLiteral("&Done"));
}

}  // namespace
}  // namespace quarnell::test
