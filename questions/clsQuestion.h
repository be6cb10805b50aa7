#pragma once

#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "content/AnswerState.h"
#include "questions/QuestionMode.h"

namespace quarnell {

struct AppState;

// What every question kind answers, whatever window shows it. A model never touches widgets: the
// window asks it what to show (question text, options, pictures, pieces) and forwards what the
// candidate does through the kind's own operations, after a type test. Scoring, the response
// fragment and restoring a saved answer live here.
class clsQuestion {
  public:
    explicit clsQuestion(const AppState& app, QuestionMode mode = {}) : app_(app), mode_(mode) {}
    virtual ~clsQuestion() = default;
    clsQuestion(const clsQuestion&) = delete;
    clsQuestion& operator=(const clsQuestion&) = delete;

    // How a restore of the saved answer went when the question was shown.
    enum class Shown { Ok, SavedAnswerUnreadable /* the window shows message "re2" */ };

    // Non-empty: keeps tempXML as the saved fragment. Empty: clears marks and answer state
    // (maxMarks 0, myMarks 0, Unattempted, isCorrect None) and keeps the saved fragment.
    virtual void setCurrentXml(std::string_view tempXML);

    // Reads one `item` element's XML. A text that is not well-formed leaves the object empty;
    // returns whether the item was read.
    virtual bool initializeQuestion(std::string_view xmlQuestion) = 0;

    // The question is being shown (setParam / setParam1): prepares what the window shows and
    // restores the previous answer from currentXML when there is one.
    virtual Shown show() = 0;

    // The candidate leaves the question: scores it and keeps the fragment (currentXML = getXML()).
    virtual void EraseForm();

    // Scores the current answer and returns the response fragment.
    virtual std::string getXML() = 0;

    // currentXML when non-empty, otherwise the empty-response fragment of the current state.
    // Never scores.
    virtual std::string getFinalResponse() const;

    // The fragment that leaving the question now would keep, taken while it may still be on
    // show, which it stays; "" for a question neither answered in its own window nor left.
    virtual std::string responseSoFar() { return currentXML; }

    // A fragment kept from an unfinished run of the same exam: the question holds it as if it had
    // been left with it, with its marks, its state and the verdict it was left with.
    void restoreKept(std::string_view fragment, AnswerState verdict);

    int16_t getMaxMarks() const { return maxMarks_; }
    int16_t getMyMarks() const { return myMarks_; }

    // Clears the candidate's answer and the answer state.
    virtual void Reset() = 0;

    // Review mode: the answer can no longer be changed.
    virtual void DisableResponse() {}

    // File name of the picture showing the correct answer ("" for kinds without one).
    virtual std::string getImage() const { return {}; }

    // The question text to show: the stem with entities decoded and a leading line feed dropped.
    const std::string& myQuestion() const { return myQuestion_; }
    const std::string& qid() const { return qid_; }
    QuestionMode mode() const { return mode_; }

    std::string topic;
    std::string level;
    std::string qqtype;
    AnswerState isAttempted = AnswerState::Unattempted;
    AnswerState isCorrect = AnswerState::None;
    bool isMarked = false;
    std::string currentXML;
    std::string showPicture;
    std::string myExplanation;
    // The order its item's options, selections or pieces were laid out in when not the bank's
    // (an attempt of its own order), "" when they stand as in the bank.
    std::string shownOrder;

protected:
    // Takes the identifier, topic, level and type from the item's attributes.
    void readItemAttributes(pugi::xml_node item);
    // The envelope every kind writes: ident, settings, marks, state, then its responses.
    std::string responseFragment(std::string_view responses) const;
    // The same pieces with empty responses placed right after the settings.
    std::string emptyResponseFragment() const;

    const AppState& app_;
    const QuestionMode mode_;
    std::string qid_;
    std::string myQuestion_;
    int16_t maxMarks_ = 0;
    int16_t myMarks_ = 0;
};

}  // namespace quarnell
