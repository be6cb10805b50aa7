#include "KeepBench.h"

#include <chrono>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "Comparison.h"
#include "ScratchFolder.h"
#include "SyntheticResult.h"
#include "content/StretchCodec.h"
#include "testing/AttemptKeeper.h"
#include "testing/AttemptState.h"
#include "testing/AttemptStore.h"
#include "util/NodeXml.h"
#include "util/OpenedFile.h"
#include "util/TextFile.h"

namespace quarnell::bench {

namespace fs = std::filesystem;

namespace {

// From the answer to the state on disk, against the same bytes written durably.
constexpr double kTarget = 1.5;
// What the runner spends handing the state over: the writing is not its to wait for.
constexpr double kRunnerWaitTarget = 0.1;

// An exam half answered, its fragments those of a result document of the same size.
AttemptState halfAnswered(int questions) {
    pugi::xml_document result;
    const std::string text = SyntheticResult::make(1, questions);
    result.load_buffer(text.data(), text.size());
    AttemptState state;
    state.examType = "Practice Test 1";
    state.caption = "Practice Test 1";
    state.remarks = "<assessment/>";
    state.shown = questions / 2;
    state.secondsLeft = 4000;
    int number = 0;
    for (const pugi::xml_node answer : result.child("TestResponse").children("Your_Answer")) {
        const bool answered = ++number <= questions / 2;
        state.questions.push_back({answer.attribute("QID").value(), number % 5 == 0,
                                   AnswerState::Wrong, answered ? xmlTextOf(answer) : ""});
    }
    return state;
}

}  // namespace

bool runKeepBench(int questions, int rounds, std::ostream& out) {
    ScratchFolder scratch;
    // Told on the writer's thread; read once the writer has settled.
    std::string failure;
    AttemptKeeper keeper{AttemptStore(AppFolder(scratch.path())),
                         [&failure](const std::string& told) { failure = told; }};
    AttemptState state = halfAnswered(questions);
    const std::string bytes = stretchText(state.text());
    out << "unfinished exam of " << questions << " questions: " << bytes.size() << " bytes on disk"
        << std::endl;
    const fs::path floorPath = scratch.path() / "Floor.qdt";
    std::vector<double> handOverTimes;
    const Comparison onDisk = compareTimes(
        "keep an exam of " + std::to_string(questions) + " questions", rounds, kTarget,
        [&] {
            // Every keep follows an answer, so the state differs from the one before; the window
            // hands over a state of its own, so it is copied.
            state.secondsLeft -= 1;
            const auto start = std::chrono::steady_clock::now();
            keeper.keep(state);
            handOverTimes.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
            keeper.flush();
            if (!failure.empty()) throw std::runtime_error(failure);
            return std::shared_ptr<void>();
        },
        [&] {
            std::error_code error;
            const OpenedFile current(floorPath);
            if (!replaceFileDurablyKeepingPrefix(floorPath, current, 0, bytes, error)) {
                throw std::runtime_error(error.message());
            }
            return std::shared_ptr<void>();
        });
    const Comparison runnerWaits{"  of which the runner waits", "ms", median(handOverTimes),
                                 onDisk.floor, kRunnerWaitTarget};
    out << onDisk << '\n' << runnerWaits << std::endl;
    return onDisk.met() && runnerWaits.met();
}

}  // namespace quarnell::bench
