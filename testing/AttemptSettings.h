#pragma once

#include <string_view>

#include "platform/SettingsStore.h"

namespace quarnell {

// How the candidate chose to take exams, remembered between runs in the settings: study mode
// (section "Study", key "StudyMode", "1" on, anything else off).
class AttemptSettings {
  public:
    explicit AttemptSettings(SettingsStore& settings) : settings_(settings) {}

    bool studyMode() const;
    void setStudyMode(bool on);

    static constexpr std::string_view kStudySection = "Study";
    static constexpr std::string_view kStudyModeKey = "StudyMode";

  private:
    SettingsStore& settings_;
};

}  // namespace quarnell
