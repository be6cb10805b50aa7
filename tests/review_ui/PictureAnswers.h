#pragma once

#include "content/AppState.h"
#include "platform/Platform.h"

namespace quarnell {

class clsQuestion;

namespace test {

// Answers an interactive question through its model as its window answers it, and keeps the
// answer as the window's Ok keeps it: a press inside the hot spot's area, the first selection in
// every text box, every diagram piece on the first target area, an IP configuration and a
// console session on Host_1. Other kinds are left as they are.
void answerOnThePictures(AppState& app, Platform& platform, clsQuestion& question);

}  // namespace test
}  // namespace quarnell
