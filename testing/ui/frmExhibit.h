#pragma once

#include <QDialog>
#include <string>
#include <string_view>

#include "content/AppState.h"
#include "platform/Platform.h"

namespace quarnell {

class HtmlView;

// Shows what does not fit into a question screen: a full question, a question with its
// explanation, an explanation, or instructions, with a picture below when one is added. The
// caller fills it, gives it a caption and shows it; OK closes it.
//
// The page follows what the caller set, whatever order the view reports its notifications in:
// the Question/Explanation page when myExplanation is set; otherwise the markup given to
// showString (with the picture); otherwise myQuestion as plain text.
class frmExhibit : public QDialog {
    Q_OBJECT

  public:
    frmExhibit(AppState& app, Platform& platform, QWidget* parent = nullptr);

    // Shows markup; a picture added before is dropped.
    void showString(std::string_view mystr);
    // Adds the picture file (a full path) below the shown markup.
    void addPicture(std::string_view temppic);
    // Builds the page again from myQuestion and myExplanation.
    void showPage();

    HtmlView* web() const { return web_; }

    // Plain text as markup that keeps its line breaks and spaces, every tab as five spaces.
    static QString plainTextMarkup(std::string_view text);
    // The Question heading over the question, and the Explanation heading over the explanation
    // when there is one; both texts shown as they are written.
    static QString questionPage(std::string_view question, std::string_view explanation);

    std::string myQuestion;
    std::string myExplanation;

  private:
    void web_DocumentComplete();

    HtmlView* web_;
    std::string shownString_;
    std::string picturePath_;
};

}  // namespace quarnell
