#include <gtest/gtest.h>

#include "coach/ProgressBook.h"
#include "problems/GenerationRule.h"

namespace zorvella::coach {
namespace {

using T = TechniqueId;

// The rows must be ones PlaceRows accepts, because its optional result is dereferenced directly.
ProblemTags TagsOf(std::vector<int32_t> values) {
  return TagsOfRows(*LessonProblem::GenerationRule::PlaceRows(values, 2));
}

TEST(ProgressBook, AnAnswerCountsForTheDayAndEachTechniqueItTook) {
  ProgressBook book;
  book.RecordAnswer(TagsOf({3, 4}), true, false, 12.4, 100);
  book.RecordAnswer(TagsOf({3, 4}), false, true, 20.0, 100);
  book.RecordAnswer(TagsOf({9, 1}), true, false, 1e9, 101);
  const Progress& record = book.record();
  ASSERT_EQ(record.days.size(), 2u);
  const DayProgress& first = record.days[0];
  EXPECT_EQ(first.day, 100);
  EXPECT_EQ(first.problems, 2);
  EXPECT_EQ(first.right, 1);
  // 12.4 and 20.0 seconds make 32 whole seconds.
  EXPECT_EQ(first.seconds, 32);
  // The text lists key, tries and right answers. Setting 3 is direct and adding 4 uses the 5, so
  // each of the two answers counts once for both techniques, and one was right.
  EXPECT_EQ(first.techniques, "direct 2 1,five+4 2 1");
  EXPECT_EQ(record.days[1].seconds, 300) << "an answer left for hours counts five minutes";
  EXPECT_EQ(record.answers, 3);
  EXPECT_EQ(record.mastery.size(), static_cast<size_t>(kTechniqueCount));
  EXPECT_EQ(record.mastery[IndexOf(T::FivePlus4)].tried, 2);
  EXPECT_EQ(record.mastery[IndexOf(T::TenPlus1)].right, 1);
}

TEST(ProgressBook, TheModelSurvivesTheRecordAndUnknownKeysAreKeptAsTheyWereRead) {
  ProgressBook book;
  for (int i = 0; i < 5; ++i) book.RecordAnswer(TagsOf({6, 7}), true, false, 5.0, 7);
  Progress stored = book.record();
  stored.mastery.push_back({"a technique of a later version", 0.5f, 3, 3, 2});
  const ProgressBook read(stored);
  for (const Technique& technique : Techniques()) {
    const TechniqueMastery& a = book.model().Of(technique.id);
    const TechniqueMastery& b = read.model().Of(technique.id);
    EXPECT_NEAR(a.known, b.known, 1e-6) << technique.key;
    EXPECT_EQ(a.attempts, b.attempts);
    EXPECT_EQ(a.lastSeen, b.lastSeen);
  }
  EXPECT_EQ(read.model().AnswerCount(), 5);
  // A technique of a later version survives an answer of this one, as it was read.
  ProgressBook answered(stored);
  answered.RecordAnswer(TagsOf({6, 7}), true, false, 5.0, 8);
  ASSERT_EQ(answered.record().mastery.size(), static_cast<size_t>(kTechniqueCount) + 1);
  EXPECT_EQ(answered.record().mastery.back(), stored.mastery.back());
}

TEST(ProgressBook, AReloadChangesNothing) {
  // Enough right answers to press an estimate against the top of its interval, a wrong one to
  // bring it down, spread over days so that forgetting has a day to count from.
  ProgressBook book;
  for (int i = 0; i < 40; ++i) book.RecordAnswer(TagsOf({3, 4}), true, false, 5.0, 20000 + i / 10);
  book.RecordAnswer(TagsOf({3, 4}), false, false, 5.0, 20004);
  const ProgressBook reloaded(book.record());
  EXPECT_EQ(reloaded.record(), book.record());
  // The next answer lands the same with or without the reload.
  ProgressBook kept = book;
  ProgressBook again = reloaded;
  kept.RecordAnswer(TagsOf({6, 7}), false, false, 5.0, 20010);
  again.RecordAnswer(TagsOf({6, 7}), false, false, 5.0, 20010);
  EXPECT_EQ(kept.record(), again.record());
}

TEST(ProgressBook, ARecordKeptBeforeTheBarsHadTheirOwnEstimateReadsTheOldOne) {
  Progress old;
  old.answers = 9;
  TechniqueProgress direct;
  direct.key = "direct";
  direct.known = 0.9f;
  direct.tried = 9;
  direct.right = 9;
  direct.lastSeen = 9;
  old.mastery.push_back(direct);
  const ProgressBook book(old);
  EXPECT_FLOAT_EQ(book.model().Of(T::Direct).shown, 0.9f);
  EXPECT_DOUBLE_EQ(book.model().KnownOn(IndexOf(T::Direct), 30000), 0.9f)
      << "without the day it was practised, nothing is forgotten";
}

TEST(ProgressBook, DaysStayInOrderAndTwoYearsAtMost) {
  ProgressBook book;
  for (int day = 0; day < Progress::kMostDays + 5; ++day) {
    book.RecordAnswer(TagsOf({1}), true, false, 3.0, 1000 + day);
  }
  const std::vector<DayProgress>& days = book.record().days;
  ASSERT_EQ(days.size(), static_cast<size_t>(Progress::kMostDays));
  EXPECT_EQ(days.front().day, 1005);
  // A clock set back far: that day is the learner's today, and an older one makes room for it.
  book.RecordAnswer(TagsOf({1}), true, false, 3.0, 900);
  EXPECT_EQ(book.record().days.front().day, 900);
  EXPECT_EQ(book.record().days.front().problems, 1);
  EXPECT_EQ(book.record().days[1].day, 1006);
  EXPECT_EQ(book.record().days.back().problems, 1);
  EXPECT_EQ(book.record().days.size(), static_cast<size_t>(Progress::kMostDays));
}

// Every answer goes to the day it was given on, whatever the days before it were: a clock that
// was once ahead, set back, or a time zone crossed.
TEST(ProgressBook, AnAnswerGoesToItsOwnDayWhateverOrderTheDaysComeIn) {
  constexpr int32_t kToday = 20800;
  struct Case {
    const char* what;
    std::vector<int32_t> days;                        // of the answers, in the order they are given
    std::vector<std::pair<int32_t, int32_t>> stored;  // day and problems, oldest first
  };
  const Case cases[] = {
      {"one answer ten years ahead, then three today",
       {kToday + 3652, kToday, kToday, kToday},
       {{kToday, 3}, {kToday + 3652, 1}}},
      {"from UTC+14 to UTC-11: tomorrow's date, then today's",
       {kToday + 1, kToday, kToday},
       {{kToday, 2}, {kToday + 1, 1}}},
      {"a clock set back between two days",
       {kToday, kToday - 5, kToday},
       {{kToday - 5, 1}, {kToday, 2}}},
  };
  for (const Case& c : cases) {
    ProgressBook book;
    for (const int32_t day : c.days) book.RecordAnswer(TagsOf({1}), true, false, 3.0, day);
    std::vector<std::pair<int32_t, int32_t>> stored;
    for (const DayProgress& day : book.record().days) stored.emplace_back(day.day, day.problems);
    EXPECT_EQ(stored, c.stored) << c.what;
  }
}

TEST(ProgressBook, ADaysBestTimeAttackRunIsItsFastest) {
  ProgressBook book;
  book.RecordTimeAttack(2, 4500, 30);
  book.RecordTimeAttack(2, 3900, 30);
  book.RecordTimeAttack(2, 4100, 30);
  book.RecordTimeAttack(3, 9000, 30);
  // A time of 0 leaves the day's best at 0, while the slower 4100 above does not replace 3900.
  book.RecordTimeAttack(1, 0, 30);
  const DayProgress& day = book.record().days.back();
  EXPECT_EQ(day.best1, 0);
  EXPECT_EQ(day.best2, 3900);
  EXPECT_EQ(day.best3, 9000);
  EXPECT_EQ(day.problems, 0) << "a run's answers count one by one, not here";
  EXPECT_THROW(book.RecordTimeAttack(4, 100, 30), std::out_of_range);
}

}  // namespace
}  // namespace zorvella::coach
