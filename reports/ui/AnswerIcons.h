#pragma once

#include <QIcon>
#include <QString>

#include "reports/ExamReport.h"

namespace quarnell {

// The outcome pictures of the exam-wise list: a green tick for a correct answer, a red cross for
// one attempted but not correct, a grey ring for a question left unattempted.
QIcon answerIcon(AnswerIcon outcome);
// What the picture stands for, as its tooltip says.
QString answerIconText(AnswerIcon outcome);

}  // namespace quarnell
