#include <gtest/gtest.h>

#include "coach/ProgressBook.h"
#include "problems/GenerationRule.h"

namespace zorvella::coach {
namespace {

using T = TechniqueId;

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
  EXPECT_EQ(first.seconds, 32);
  EXPECT_EQ(first.techniques, "direct 2 1,five+4 2 1");
  EXPECT_EQ(record.days[1].seconds, 300) << "an answer left for hours counts five minutes";
  EXPECT_EQ(record.answers, 3);
  EXPECT_EQ(record.mastery.size(), static_cast<size_t>(kTechniqueCount));
  EXPECT_EQ(record.mastery[IndexOf(T::FivePlus4)].tried, 2);
  EXPECT_EQ(record.mastery[IndexOf(T::TenPlus1)].right, 1);
}

TEST(ProgressBook, TheModelSurvivesTheRecordAndUnknownKeysAreSkipped) {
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
  EXPECT_EQ(read.record().mastery.size(), static_cast<size_t>(kTechniqueCount));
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
  // A clock set back writes into the last day rather than out of order.
  book.RecordAnswer(TagsOf({1}), true, false, 3.0, 900);
  EXPECT_EQ(book.record().days.back().problems, 2);
  EXPECT_EQ(book.record().days.size(), static_cast<size_t>(Progress::kMostDays));
}

TEST(ProgressBook, ADaysBestTimeAttackRunIsItsFastest) {
  ProgressBook book;
  book.RecordTimeAttack(2, 4500, 30);
  book.RecordTimeAttack(2, 3900, 30);
  book.RecordTimeAttack(2, 4100, 30);
  book.RecordTimeAttack(3, 9000, 30);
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
