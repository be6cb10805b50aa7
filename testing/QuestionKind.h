#pragma once

#include <memory>
#include <vector>

#include "questions/clsQuestion.h"

namespace quarnell {

// The questions of one exam or quiz, in item order.
using QuestionList = std::vector<std::unique_ptr<clsQuestion>>;

// The kinds of question a runner shows differently, in the order a runner tests them.
enum class QuestionKind {
    HotSpot,
    DiagramDragDrop,
    TextDragDrop,
    Simulation,
    SingleChoice,
    MultipleChoice,
    FillInBlanks,
    Unknown,
};

// The kind of the question, read from the item type it keeps: the factory chose the question's
// class by exactly this text, so the two always agree.
QuestionKind kindOf(const clsQuestion& question);

// The runner leaves a question: single choice, multiple choice and fill in the blanks score and
// keep their answer now; the interactive kinds keep theirs when their own window closes.
void leaveQuestion(clsQuestion& question);

}  // namespace quarnell
