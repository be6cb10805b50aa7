/*
 * Maps each time allowance to the text that is shown, stored in settings and written into results,
 * and parses that text back. It also scales a standard time by the allowance's percentage and
 * builds the clock-strip and report suffix texts. Every reader goes through allowanceFrom, so an
 * unknown or missing text gives Standard.
 */
#include "content/TimeAllowance.h"

#include <algorithm>
#include <limits>

#include "platform/SettingsStore.h"

namespace quarnell {

namespace {

// Per cent of the standard time.
int percentOf(TimeAllowance allowance) {
    // Standard and Untimed both fall to 100; allowedTime returns before asking for Untimed.
    switch (allowance) {
        case TimeAllowance::Plus25:
            return 125;
        case TimeAllowance::Plus50:
            return 150;
        case TimeAllowance::Plus100:
            return 200;
        default:
            return 100;
    }
}

}  // namespace

std::string_view allowanceText(TimeAllowance allowance) {
    switch (allowance) {
        case TimeAllowance::Standard:
            return "Standard";
        case TimeAllowance::Plus25:
            return "+25 %";
        case TimeAllowance::Plus50:
            return "+50 %";
        case TimeAllowance::Plus100:
            return "+100 %";
        case TimeAllowance::Untimed:
            return "Untimed";
    }
    // Reached only for a value outside the five enumerators, such as an integer cast to the enum.
    return "Standard";
}

TimeAllowance allowanceFrom(std::string_view text) {
    // An exact, case-sensitive match against the five texts, so "+25%" without the blank names
    // nothing and gives Standard.
    const auto found = std::find_if(kTimeAllowances.begin(), kTimeAllowances.end(),
                                    [text](TimeAllowance a) { return allowanceText(a) == text; });
    return found == kTimeAllowances.end() ? TimeAllowance::Standard : *found;
}

std::optional<int16_t> allowedTime(int16_t standardTime, TimeAllowance allowance) {
    if (allowance == TimeAllowance::Untimed) return std::nullopt;
    // Adding 99 before the integer division rounds up. For example, 90 s at +25 % is (90 * 125 +
    // 99) / 100 = 11349 / 100 = 113, not 112. The 64-bit product cannot overflow even at 32767 *
    // 200.
    const int64_t scaled = (static_cast<int64_t>(standardTime) * percentOf(allowance) + 99) / 100;
    // For example, 32767 s at +100 % scales to 65534 and is held at 32767.
    return static_cast<int16_t>(std::min<int64_t>(scaled, std::numeric_limits<int16_t>::max()));
}

std::string clockStripText(TimeAllowance allowance, std::string_view clock) {
    // An untimed clock says so itself.
    if (allowance == TimeAllowance::Standard || allowance == TimeAllowance::Untimed) {
        return std::string(clock);
    }
    // For example, "Time allowance +50 %    12:34".
    return "Time allowance " + std::string(allowanceText(allowance)) + "    " + std::string(clock);
}

std::string allowanceSuffix(TimeAllowance allowance) {
    // Untimed is not Standard, so it gives " (time Untimed)".
    if (allowance == TimeAllowance::Standard) return {};
    return " (time " + std::string(allowanceText(allowance)) + ")";
}

TimeAllowance allowanceOfResult(pugi::xml_node testResponse) {
    // A result without the attribute reads as "", which names no allowance, so Standard.
    return allowanceFrom(testResponse.attribute("TimeAllowance").value());
}

TimeAllowance readTimeAllowance(const SettingsStore& settings) {
    // An unset key reads as "Standard"; any stored text that names no allowance also gives
    // Standard.
    return allowanceFrom(settings.value(kAllowanceSection, kAllowanceKey, "Standard"));
}

void writeTimeAllowance(SettingsStore& settings, TimeAllowance allowance) {
    // The text form is stored so that readTimeAllowance parses it back unchanged.
    settings.setValue(kAllowanceSection, kAllowanceKey, allowanceText(allowance));
}

}  // namespace quarnell
