/*
 * Reads and writes the candidate's exam choices as "1" or "0" texts in the settings store.
 */
#include "testing/AttemptSettings.h"

namespace quarnell {

namespace {

constexpr std::string_view kOn = "1";
constexpr std::string_view kOff = "0";

}  // namespace

bool AttemptSettings::studyMode() const {
    return settings_.value(kStudySection, kStudyModeKey, kOff) == kOn;
}

void AttemptSettings::setStudyMode(bool on) {
    settings_.setValue(kStudySection, kStudyModeKey, on ? kOn : kOff);
}

bool AttemptSettings::shuffles(std::string_view kindKey) const {
    // A missing key reads as on only for the Practice kind; any stored value other than "1" reads
    // as off.
    const std::string_view fallback = kindKey == kShuffledByDefault ? kOn : kOff;
    return settings_.value(kShuffleSection, kindKey, fallback) == kOn;
}

void AttemptSettings::setShuffles(std::string_view kindKey, bool on) {
    settings_.setValue(kShuffleSection, kindKey, on ? kOn : kOff);
}

}  // namespace quarnell
