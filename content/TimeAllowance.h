#pragma once

#include <array>
#include <pugixml.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quarnell {

class SettingsStore;

// The extra time a candidate is entitled to, applied to every timed exam and to a quiz's seconds
// per question.
enum class TimeAllowance { Standard, Plus25, Plus50, Plus100, Untimed };

inline constexpr std::array<TimeAllowance, 5> kTimeAllowances = {
    TimeAllowance::Standard, TimeAllowance::Plus25, TimeAllowance::Plus50, TimeAllowance::Plus100,
    TimeAllowance::Untimed};

// "Standard", "+25 %", "+50 %", "+100 %", "Untimed": the choice as offered, stored and reported.
std::string_view allowanceText(TimeAllowance allowance);
// Standard for a text that names none, as in results saved before allowances were kept.
TimeAllowance allowanceFrom(std::string_view text);

// The time allowed with the allowance, rounded up so that no extra second is lost and held at the
// 16-bit limit; nothing when untimed.
std::optional<int16_t> allowedTime(int16_t standardTime, TimeAllowance allowance);

// The clock strip: the clock's text, after "Time allowance +25 %" and four blanks for the extra
// times (an untimed clock says so itself).
std::string clockStripText(TimeAllowance allowance, std::string_view clock);

// What a report's title and the history's exam type add: "" for Standard, else
// " (time +25 %)".
std::string allowanceSuffix(TimeAllowance allowance);
// The allowance a result document records; Standard for one that records none.
TimeAllowance allowanceOfResult(pugi::xml_node testResponse);

// The candidate's setting, per user.
inline constexpr std::string_view kAllowanceSection = "Accommodation";
inline constexpr std::string_view kAllowanceKey = "Time";
TimeAllowance readTimeAllowance(const SettingsStore& settings);
void writeTimeAllowance(SettingsStore& settings, TimeAllowance allowance);

}  // namespace quarnell
