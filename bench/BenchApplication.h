#pragma once

#include <QApplication>

namespace quarnell::bench {

// The application a measurement's windows need, for the measurement's length: on the offscreen
// platform unless one is chosen.
class BenchApplication {
  public:
    BenchApplication();
    BenchApplication(const BenchApplication&) = delete;
    BenchApplication& operator=(const BenchApplication&) = delete;

    QApplication& qt() { return application_; }

  private:
    static bool choosePlatform();

    bool platformChosen_ = choosePlatform();
    int argc_ = 1;
    char name_[15] = "quarnell_bench";
    char* argv_[2] = {name_, nullptr};
    QApplication application_;
};

}  // namespace quarnell::bench
