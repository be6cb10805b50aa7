#pragma once

#include <QDialog>
#include <string_view>

#include "content/AppState.h"
#include "platform/Platform.h"

class QLabel;
class QWidget;

namespace quarnell {

// The About box: product title, version, copyright, the maker's web site and support address,
// and the small header strip whose link regions open the product's pages.
class frmAbout : public QDialog {
    Q_OBJECT

  public:
    frmAbout(AppState& app, Platform& platform, QWidget* parent = nullptr);

    // The header picture's own coordinates, as the Product file gives its link edges.
    static float twipsAt(int pictureX) { return static_cast<float>(pictureX) * kTwipsPerPixel; }

    static constexpr std::string_view kVersion = "5.2.0";
    static constexpr std::string_view kInfoHeaderPath = "\\Images\\ProductImages\\info_header.gif";
    static constexpr std::string_view kWebsite = "https://quarnell.example/";
    static constexpr std::string_view kSupportAddress = "support@quarnell.example";
    static constexpr float kTwipsPerPixel = 15.0f;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* buildHeaderStrip();
    QWidget* buildDetails();
    void openHeaderLink(int pictureX);
    void updateHeaderPointer(int pictureX);

    AppState& app_;
    Platform& platform_;
    QWidget* strip_ = nullptr;
    QLabel* headerPicture_ = nullptr;
};

}  // namespace quarnell
