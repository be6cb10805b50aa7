#pragma once

#include <string_view>

#include "platform/SettingsStore.h"

namespace quarnell {

// How the candidate chose to take exams, remembered between runs in the settings: study mode
// (section "Study", key "StudyMode") and shuffled attempts (section "Shuffle", one key per kind
// of exam: "Trial", "Diagnostic", "Practice", "Final"; practice exams shuffle unless turned
// off, the others only when turned on). "1" is on, "0" off.
class AttemptSettings {
  public:
    explicit AttemptSettings(SettingsStore& settings) : settings_(settings) {}

    bool studyMode() const;
    void setStudyMode(bool on);
    // Whether each attempt of this kind (its key) takes a fresh order.
    bool shuffles(std::string_view kindKey) const;
    void setShuffles(std::string_view kindKey, bool on);

    static constexpr std::string_view kStudySection = "Study";
    static constexpr std::string_view kStudyModeKey = "StudyMode";
    static constexpr std::string_view kShuffleSection = "Shuffle";
    static constexpr std::string_view kShuffledByDefault = "Practice";

  private:
    SettingsStore& settings_;
};

}  // namespace quarnell
