#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <string_view>

#include "content/AppState.h"
#include "platform/HelpViewer.h"
#include "platform/Shell.h"

class QListWidget;
class QPushButton;

namespace quarnell {

class HtmlView;

// Our own help viewer: a small window beside the program that browses the HTML help pages under
// "Help/" of the application folder, with Back, Home and the contents of "Help/index.html".
// A page that is not there is reported inside the window.
class HelpWindow : public QWidget, public HelpViewer {
    Q_OBJECT

  public:
    HelpWindow(AppState& app, Shell& shell, QWidget* parent = nullptr);

    // Shows the window at a topic below "Help/" ("html\test_instruct.htm"), in front.
    void showTopic(std::string_view topic) override;

    HtmlView* webHelp() const { return page_; }

    static constexpr std::string_view kHelpFolder = "Help";
    static constexpr std::string_view kContentsPage = "index.html";

  private:
    struct ContentsEntry {
        QString title;
        QString page;  // the file the entry opens
    };

    void open(const QString& page);
    void goBack();
    void pageShown();
    void fillContents();
    QString helpPage(std::string_view relative) const;

    AppState& app_;
    HtmlView* page_;
    QPushButton* back_;
    QPushButton* home_;
    QListWidget* contents_;
    QList<ContentsEntry> entries_;
    QStringList history_;
};

}  // namespace quarnell
