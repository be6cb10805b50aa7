/*
 * Times the network simulator window against a bare QPlainTextEdit in two ways: typing a whole
 * command track key by key into a host console, and opening all six host consoles with a stored
 * transcript. One Bench holds the application state, a platform that does nothing and the
 * simulation question read from a generated item. Typing runs first; opening then writes
 * transcripts into every host. The floors receive the exact text the console produces, recorded
 * once before timing.
 */
#include "SimulatorBench.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <memory>
#include <string>
#include <vector>

#include "BenchApplication.h"
#include "Comparison.h"
#include "content/AppState.h"
#include "platform/Platform.h"
#include "platform/ui/QtText.h"
#include "simulation/TopologyZones.h"
#include "simulation/clsSimulation.h"
#include "simulation/ui/frmSimulator.h"
#include "util/XmlText.h"

namespace quarnell::bench {

namespace {

constexpr double kTarget = 1.5;
constexpr int kTrackSteps = 40;
constexpr int kTranscriptLines = 60;
// The banner goes into each host's Terminal element. With "Press" moved to a new paragraph, it
// also becomes the bare box's starting text.
constexpr std::string_view kBanner = "Router con0 is now available. Press RETURN to get started.";

std::string commandOf(int step) {
    return "interface GigabitEthernet0/" + std::to_string(step) + " description uplink " +
           std::to_string(step);
}

// The first step begins at the user prompt and every later step at the interface prompt. The &gt;
// is escaped because the text goes into an XML attribute.
std::string promptOf(int step) { return step == 1 ? "Router&gt;" : "Router(config-if)#"; }

// A simulation whose six hosts all have a console and whose track has kTrackSteps steps.
std::string simulationItem() {
    std::string xml =
        "<item ident=\"1\" topic=\"Routing\" level=\"1\" type=\"CCNA Network\" title=\"Bench\" "
        "points=\"2\"><presentation><Tasks><mattext>Configure the uplinks.</mattext></Tasks>"
        "<Instructions><mattext>#Type the track#</mattext></Instructions>"
        "<Explanation image=\"bench.gif\"/><Network>";
    for (int k = 1; k <= 6; ++k) {
        const std::string n = std::to_string(k);
        xml += "<Component name=\"Host_" + n + "\"><Terminal valid=\"true\" enable=\"true\">" +
               std::string(kBanner) +
               "</Terminal><Properties><Property type=\"IP address\" value=\"10.0." + n +
               ".2\"/><Property type=\"Subnet mask\" value=\"255.255.255.0\"/><Property "
               "type=\"Default gateway\" value=\"10.0." +
               n + ".1\"/></Properties></Component>";
    }
    xml += "</Network><SupportedCommands><Track>";
    for (int step = 1; step <= kTrackSteps; ++step) {
        xml += "<Step value=\"" + std::to_string(step) + "\" PromptBegin=\"" + promptOf(step) +
               "\"><command>" + commandOf(step) + "</command><message>" +
               (step % 4 == 0 ? "%LINK-3-UPDOWN: Interface changed state to up" : "") +
               "</message></Step>";
    }
    return xml + "</Track></SupportedCommands></presentation></item>";
}

// Message boxes, settings, shell and help that do nothing: the bench types only right lines.
struct QuietPlatform : MessageBoxes, SettingsStore, Shell, HelpViewer {
    void inform(std::string_view, std::string_view, PromptIcon) override {}
    int ask(std::string_view, std::string_view, PromptIcon, PromptDefault) override {
        return kReplyNo;
    }
    std::string value(std::string_view, std::string_view,
                      std::string_view fallback) const override {
        return std::string(fallback);
    }
    void setValue(std::string_view, std::string_view, std::string_view) override {}
    void open(std::string_view) override {}
    void showTopic(std::string_view) override {}
};

QKeyEvent keyOf(QChar typed) {
    // Enter is sent as Key_Return with no text. Every other character is sent as Key_unknown, with
    // the character as the event's text.
    return {QEvent::KeyPress, typed == u'\r' ? Qt::Key_Return : Qt::Key_unknown, Qt::NoModifier,
            typed == u'\r' ? QString() : QString(typed)};
}

void press(QWidget& box, QChar typed) {
    QKeyEvent key = keyOf(typed);
    QApplication::sendEvent(&box, &key);
}

// Points the simulator at a host and opens its console, as the Options dialog does.
void openConsoleOf(frmSimulator& simulator, const HostZone& zone) {
    QWidget* picture = simulator.findChild<QWidget*>(QStringLiteral("Picture1"));
    // Zone bounds are in twips. The sums of each pair, divided by twice kTwipsPerPixel, give the
    // zone's centre in pixels; for example, left 1500 and right 3000 give x = 4500 / (2 *
    // kTwipsPerPixel).
    const QPoint middle =
        QPoint(zone.left + zone.right, zone.top + zone.bottom) / (2 * kTwipsPerPixel);
    QMouseEvent move(QEvent::MouseMove, middle, picture->mapToGlobal(middle), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
    simulator.openConsole();
}

// What the candidate types: Enter on the banner, then every command and Enter.
QString keysOfTrack() {
    QString keys = QStringLiteral("\r");
    for (int step = 1; step <= kTrackSteps; ++step) keys += toQString(commandOf(step)) + u'\r';
    return keys;
}

// What the console adds to the box after each Enter: the banner's prompt, then after each
// accepted line the output and the next prompt.
std::vector<QString> repliesOfTrack(clsSimulation& question) {
    // A separate RouterConsole on the question's terminal replays the track once, outside timing,
    // to record what the simulator adds after each Enter.
    RouterConsole console(question.myTerminal);
    console.open(*question.getActiveHost("Host_1"), false);
    std::vector<QString> replies;
    // shown marks how much text existed before each key, so substr(shown) is only what that key
    // added. CRLF becomes LF to match the plain text widget.
    size_t shown = console.text().size();
    const QString keys = keysOfTrack();
    for (const QChar typed : keys) {
        const ConsoleKey key =
            typed == u'\r' ? ConsoleKey{ConsoleKey::Kind::Enter, {}}
                           : ConsoleKey{ConsoleKey::Kind::Character, toStdString(QString(typed))};
        console.press(key);
        if (typed == u'\r') {
            replies.push_back(toQString(replaceAll(console.text().substr(shown), "\r\n", "\n")));
        }
        shown = console.text().size();
    }
    // Resetting the shared terminal lets the timed rounds that follow start from a fresh terminal.
    question.myTerminal.Reset();
    return replies;
}

std::string transcript() {
    std::string text;
    for (int line = 1; line <= kTranscriptLines; ++line) {
        text += "Router(config-if)#" + commandOf(line) + "\r\n";
    }
    return text;
}

struct Bench {
    AppState app{AppFolder(".")};
    QuietPlatform quiet;
    // One QuietPlatform object fills all four roles, and the empty last argument gives no ticker
    // factory.
    Platform platform{quiet, quiet, quiet, quiet, {}};
    clsSimulation question{app};
};

// A bare text widget given the same text at its end: each typed character, and the console's
// reply at each Enter.
std::shared_ptr<void> appendToBareBox(const QString& keys, const std::vector<QString>& replies,
                                      const QString& banner) {
    auto box = std::make_shared<QPlainTextEdit>();
    box->setPlainText(banner);
    box->show();
    size_t reply = 0;
    for (const QChar typed : keys) {
        QTextCursor end(box->document());
        end.movePosition(QTextCursor::End);
        // Each Enter takes the next recorded reply in place of a newline, so the bare box ends
        // with the console's text. There are 41 replies: one for the banner's Enter and one for
        // each of the 40 commands.
        end.insertText(typed == u'\r' ? replies[reply++] : QString(typed));
    }
    // Events run once, after all the insertions, so the box lays out and paints only the final
    // text.
    QApplication::processEvents();
    return box;
}

Comparison compareTyping(Bench& bench, int rounds) {
    const QString keys = keysOfTrack();
    const std::vector<QString> replies = repliesOfTrack(bench.question);
    const QString banner = toQString(replaceAll(std::string(kBanner), "Press", "\n\nPress"));
    return compareTimes(
        "typing a " + std::to_string(kTrackSteps) + "-step track key by key", rounds, kTarget,
        [&] {
            auto simulator =
                std::make_shared<frmSimulator>(bench.app, bench.platform, bench.question);
            simulator->show();
            openConsoleOf(*simulator, kHostZones[0]);
            QWidget* box = simulator->findChild<QWidget*>(QStringLiteral("txtCisco"));
            for (const QChar typed : keys) press(*box, typed);
            QApplication::processEvents();
            simulator->reject();  // the track starts over for the next round
            return std::static_pointer_cast<void>(simulator);
        },
        [&] { return appendToBareBox(keys, replies, banner); });
}

Comparison compareOpening(Bench& bench, int rounds) {
    const std::string text = transcript();
    for (const HostZone& zone : kHostZones) {
        // Before timing, every host's saved terminal text is set to the same 60-line transcript,
        // so each console opened in the step has those lines to show.
        bench.question.getActiveHost(zone.host)->myTerminalState = text;
    }
    const QString shown = toQString(replaceAll(text, "\r\n", "\n"));
    return compareTimes(
        "opening the simulator, 6 hosts of " + std::to_string(kTranscriptLines) + " lines", rounds,
        kTarget,
        [&] {
            auto simulator =
                std::make_shared<frmSimulator>(bench.app, bench.platform, bench.question);
            simulator->show();
            // Events are processed after each console opens, so it lays out and paints before the
            // next one.
            for (const HostZone& zone : kHostZones) {
                openConsoleOf(*simulator, zone);
                QApplication::processEvents();
            }
            return std::static_pointer_cast<void>(simulator);
        },
        [&] {
            auto box = std::make_shared<QPlainTextEdit>();
            box->show();
            // The whole transcript is set once per host, six times into one box, to match the six
            // consoles the simulator opens.
            for (size_t k = 0; k < kHostZones.size(); ++k) {
                box->setPlainText(shown);
                QApplication::processEvents();
            }
            return std::static_pointer_cast<void>(box);
        });
}

}  // namespace

bool runSimulatorBench(int rounds, std::ostream& out) {
    const BenchApplication application;
    Bench bench;
    // If the generated item cannot be read, nothing is timed and the bench fails.
    if (!bench.question.initializeQuestion(simulationItem())) {
        out << "the bench's simulation item is not read" << std::endl;
        return false;
    }
    const Comparison typing = compareTyping(bench, rounds);
    out << typing << std::endl;
    const Comparison opening = compareOpening(bench, rounds);
    out << opening << std::endl;
    return typing.met() && opening.met();
}

}  // namespace quarnell::bench
