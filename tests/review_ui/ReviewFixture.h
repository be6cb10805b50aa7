#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/AppState.h"
#include "support/ScriptedPlatform.h"
#include "support/TempAppFolder.h"
#include "testing/ui/frmResponse.h"

namespace quarnell {

class clsQuestion;

namespace test {

// What a candidate does to one question of an exam, through its model as the runner does.
using Answering = std::function<void(clsQuestion&)>;

// The sample content loaded as start-up does, and an answer review on it.
class ReviewTest : public ::testing::Test {
  protected:
    ReviewTest();
    ~ReviewTest() override;

    // The result document of the assessment titled `title`, taken as exam type `type`, with
    // every question answered by `answer` and left as the runner leaves it.
    std::string takeExam(std::string_view title, std::string_view type, const Answering& answer);
    // The quiz of every objective (the quiz bank loaded as a quiz start does), answered the
    // same way.
    std::string takeQuiz(const Answering& answer);

    // The question bank without the explanation of item `ident`, loaded again.
    void dropExplanation(std::string_view ident);

    // Loads a new review window on the result at question `id`, as the report window does.
    void open(const std::string& result, int id, bool caseStudyView = false);

    template <class Widget = QWidget>
    Widget* control(const QString& name) const {
        auto* found = window->findChild<Widget*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    void click(const QString& name) const;
    // Types into the question-number box and presses Enter.
    void go(const QString& typed) const;
    QString shownNumber() const;
    QString pageText() const;
    QString panelTitle() const;
    bool enabled(const QString& name) const;
    bool shown(const QString& name) const;

    TempAppFolder folder;
    std::unique_ptr<AppState> app;
    ScriptedPlatform services;
    std::unique_ptr<frmResponse> window;
};

// Answers a single-choice question with the option of that caption, a multiple-choice question
// with the options of those captions and a fill-in question with the text; leaves the
// interactive kinds unanswered.
Answering answerWith(std::string single, std::vector<std::string> multiple, std::string typed);

}  // namespace test
}  // namespace quarnell
