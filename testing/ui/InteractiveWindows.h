#pragma once

class QWidget;

namespace quarnell {

struct AppState;
struct Platform;
class clsQuestion;

// The windows of the interactive kinds (hot spot, both drag-and-drops, simulation). The runner,
// the quiz and the answer review open them through here, modally over owner, so each kind is
// opened one way wherever it is shown. A question made for the review shows its saved answer
// read-only.
void openInteractiveWindow(AppState& app, Platform& platform, QWidget& owner,
                           clsQuestion& question);

// The correct answer of an interactive question, for the answer review: the answer picture of a
// hot spot or drag-and-drop, the expected console track of a simulation.
void openCorrectAnswerWindow(AppState& app, Platform& platform, QWidget& owner,
                             clsQuestion& question);

// The exam ended (its clock ran out) while an interactive window was open over owner: the window
// closes without saving, as the questions have already been scored.
void closeInteractiveWindows(QWidget& owner);

}  // namespace quarnell
