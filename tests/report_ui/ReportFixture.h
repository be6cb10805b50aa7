#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/AppState.h"
#include "support/RecordingScreenshots.h"
#include "support/ScriptedPlatform.h"
#include "support/TempAppFolder.h"

class QDialog;
class QTreeWidget;

namespace quarnell::test {

// One answer of a result document, written as the question objects write their fragments.
struct Answer {
    std::string topic;
    std::string level;
    std::string type;
    std::string maxMarks;
    std::string myMarks;
    std::string state;
};
std::string answerXml(int qid, const Answer& answer);
// A practice exam as a candidate might finish it: the six objectives of the exam, every kind of
// question and every outcome.
extern const std::vector<Answer> kPracticeExam;

// Earlier results of the candidate, oldest first: type, maximum and own marks.
struct Earlier {
    const char* type;
    size_t questions;  // the first questions of the practice exam stand in for its questions
    const char* maxMarks;
    const char* myMarks;
};
extern const std::vector<Earlier> kEarlierResults;

// A result document of the given type with the answers and totals.
std::string resultXml(std::string_view type, const std::vector<Answer>& answers,
                      std::string_view maxMarks, std::string_view myMarks);
// A result document with answers whose marks add up to the totals it states.
std::string resultXml(std::string_view type, const std::vector<Answer>& answers);

// Answers the modal dialogs a window opens while the test waits in it: the Yes/No prompts
// from a queue of replies (No when the queue is empty), any other dialog by handing it to
// examine and then closing it. Every prompt text is recorded.
class ModalResponder : public QObject {
  public:
    ModalResponder();
    ~ModalResponder() override;

    void queueReply(int reply) { replies_.push_back(reply); }
    std::function<void(QDialog&)> examine;
    std::vector<std::string> prompts;
    int otherDialogs = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void respond(QDialog& dialog);

    std::deque<int> replies_;
};

// An application folder with the sample System file (messages and captions), the passing
// percentage 70 and scripted desktop services.
class ReportWindowTest : public ::testing::Test {
  protected:
    ReportWindowTest();

    std::string message(std::string_view code) const { return app.system.message(code); }
    // The saved results of the report store, oldest first: their types.
    std::vector<std::string> storedTypes() const;
    void saveToStore(const std::string& result) const;
    // The earlier results saved into the report store, oldest first.
    void saveEarlierResults() const;
    // The sample's header pictures in the windows, as the pictures of the windows show them.
    void useSampleHeaderPictures();

    // The texts of a list's column, top to bottom.
    static std::vector<std::string> columnTexts(const QTreeWidget& list, int column);

    QApplication& application = qtApplication();  // before any window or event filter
    TempAppFolder folder;
    AppState app{folder.folder()};
    ScriptedPlatform services;
    ModalResponder modals;
};

}  // namespace quarnell::test
