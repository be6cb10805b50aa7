#pragma once

#include <QDialog>
#include <vector>

#include "platform/Platform.h"
#include "simulation/AnswerStep.h"

namespace quarnell {

class HtmlView;

// "Cisco Terminal": the expected command track of a simulation, read-only, for the answer
// review. Done closes it.
class frmCiscoTerminal : public QDialog {
    Q_OBJECT

  public:
    frmCiscoTerminal(Platform& platform, QWidget* parent = nullptr);

    // Shows each step's prompt and command, and the router's output below it.
    void populate_answer(const std::vector<AnswerStep>& steps);

    HtmlView* web() const { return WebBrowser1_; }

  private:
    HtmlView* WebBrowser1_;
};

}  // namespace quarnell
