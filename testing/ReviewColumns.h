#pragma once

namespace quarnell {

// The review list's columns, counted from 1 as the session and its view both name them: two
// hidden sort keys, then what the candidate sees. The icon columns sort by their hidden keys;
// "Q No" restores question order.
namespace review_column {

inline constexpr int kSortMark = 1;
inline constexpr int kSortAttempt = 2;
inline constexpr int kMarked = 3;
inline constexpr int kQuestionNo = 4;
inline constexpr int kTopic = 5;
inline constexpr int kAttempted = 6;
inline constexpr int kType = 7;
inline constexpr int kCount = 7;

}  // namespace review_column

}  // namespace quarnell
