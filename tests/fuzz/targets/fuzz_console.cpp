// The bytes as what a candidate does in the simulator's console on the sample simulation item:
// keys typed into the box, hosts opened, the question reset; then the answer is scored, saved
// and read back.
//
// Bytes: '\r' Enter, '\b' Backspace, 0x16 Ctrl+V, 0x1C a left or right arrow key, 0x1D Up, 0x1E
// Down, '\t' Tab (the sample's simulations read lines as a router does), 0x01..0x06 open the
// console of Host_1..Host_6, 0x0E back to the topology, 0x0F the simulator's Reset, 0x10 the review
// lock on or off; a byte from 0x80 on starts a character of several bytes (its continuation bytes
// follow); any other byte types itself.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "simulation/RouterConsole.h"
#include "simulation/clsSimulation.h"

namespace {

using namespace quarnell;

constexpr unsigned char kEnter = '\r';
constexpr unsigned char kBackspace = '\b';
constexpr unsigned char kPaste = 0x16;
constexpr unsigned char kArrow = 0x1C;
constexpr unsigned char kUp = 0x1D;
constexpr unsigned char kDown = 0x1E;
constexpr unsigned char kTab = '\t';
constexpr unsigned char kFirstHost = 0x01;
constexpr unsigned char kLastHost = 0x06;
constexpr unsigned char kTopology = 0x0E;
constexpr unsigned char kReset = 0x0F;
constexpr unsigned char kReviewLock = 0x10;

bool isContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

class ConsoleSession {
  public:
    explicit ConsoleSession(clsSimulation& question)
        : question_(question), console_(question.myTerminal) {}

    void perform(std::string_view actions) {
        for (size_t at = 0; at < actions.size();) {
            const auto action = static_cast<unsigned char>(actions[at++]);
            if (action >= kFirstHost && action <= kLastHost) {
                openHost(action - kFirstHost);
            } else if (action == kTopology) {
                keepTranscript();
            } else if (action == kReset) {
                question_.Reset();
            } else if (action == kReviewLock) {
                question_.TerminalLock = !question_.TerminalLock;
            } else if (action >= 0x80) {
                const size_t start = at - 1;
                while (at < actions.size() && isContinuationByte(actions[at])) ++at;
                press(ConsoleKey::Kind::Character, actions.substr(start, at - start));
            } else {
                press(keyKind(action), actions.substr(at - 1, 1));
            }
        }
        keepTranscript();
    }

  private:
    static ConsoleKey::Kind keyKind(unsigned char action) {
        switch (action) {
            case kEnter:
                return ConsoleKey::Kind::Enter;
            case kBackspace:
                return ConsoleKey::Kind::Backspace;
            case kPaste:
                return ConsoleKey::Kind::Paste;
            case kArrow:
                return ConsoleKey::Kind::Arrow;
            case kUp:
                return ConsoleKey::Kind::Up;
            case kDown:
                return ConsoleKey::Kind::Down;
            case kTab:
                return ConsoleKey::Kind::Tab;
            default:
                return ConsoleKey::Kind::Character;
        }
    }

    void press(ConsoleKey::Kind kind, std::string_view text) {
        const ConsoleKey key{kind, kind == ConsoleKey::Kind::Character ? std::string(text) : ""};
        if (console_.press(key).reaction == RouterConsole::Reaction::TrackComplete) {
            keepTranscript();
        }
    }

    // Going back to the topology keeps the box's text as the transcript of the host shown.
    void keepTranscript() {
        if (activeHost_) activeHost_->myTerminalState = console_.text();
        activeHost_ = nullptr;
    }

    void openHost(size_t index) {
        keepTranscript();
        activeHost_ = question_.getActiveHost("Host_" + std::to_string(index + 1));
        if (activeHost_) console_.open(*activeHost_, question_.TerminalLock);
    }

    clsSimulation& question_;
    RouterConsole console_;
    clsCCNAHost* activeHost_ = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const AppState& app = fuzz::appState();
    const auto question = fuzz::sampleQuestion(app, "CCNA Network");
    auto* simulation = dynamic_cast<clsSimulation*>(question.get());
    if (!simulation) std::abort();
    simulation->show();
    ConsoleSession(*simulation).perform(fuzz::textOf(data, size));
    simulation->countAttempt();
    simulation->EraseForm();
    // The transcripts just saved come back when the question is shown again.
    if (simulation->show() != clsQuestion::Shown::Ok) std::abort();
    ConsoleSession(*simulation).perform("\x01\r");
    simulation->getXML();
    return 0;
}
