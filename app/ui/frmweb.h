#pragma once

#include <QWidget>
#include <string_view>

#include "content/AppState.h"
#include "platform/Platform.h"

class QPushButton;

namespace quarnell {

class HtmlView;

// The quick revision notes: the scrambled notes page unscrambled in memory and shown with the
// application folder put in for its placeholder, so the pictures beside the program show.
// A child window of the main window; OK closes it. On close the plain copy of the notes is
// removed from disk and closed() tells the main window to bring the start page back.
class frmweb : public QWidget {
    Q_OBJECT

  public:
    frmweb(AppState& app, Platform& platform, QWidget* parent = nullptr);

    HtmlView* WebBrowser1() const { return page_; }
    QPushButton* cmdOk() const { return ok_; }

    static constexpr std::string_view kNotesPath = "\\Database\\Tips.qdt";
    static constexpr std::string_view kPlainNotesPath = "\\Database\\Tips.html";
    static constexpr std::string_view kFolderPlaceholder = "|#|$#|";

  signals:
    void closed();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void showNotes();

    AppState& app_;
    Platform& platform_;
    HtmlView* page_;
    QPushButton* ok_;
};

}  // namespace quarnell
