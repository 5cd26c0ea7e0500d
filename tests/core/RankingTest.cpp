/*
 * Checks the time-attack ranking of the store: lower times are better, equal times share a rank,
 * and ranks are dense, so the next distinct time gets the next number. An entry stays on the board
 * while its rank is five or better, which means that ties can make the list longer than five. The
 * tests compare the rank announced for a time with the one given on registration, and read the
 * board back after a restart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "core/ApplicationData.h"

namespace zorvella {
namespace {

using Store = ApplicationData;

// An entry without its name, which keeps the expected boards short. The defaulted comparison lets
// whole vectors be compared.
struct Ranked {
  int time;
  int rank;
  bool operator==(const Ranked&) const = default;
};

std::vector<Ranked> TimesAndRanks(const std::vector<Store::TimeAttackResult>& list) {
  std::vector<Ranked> ranked;
  for (const auto& entry : list) ranked.push_back({entry.time, entry.rank});
  return ranked;
}

class RankingTest : public StoreTest {
 protected:
  // A first start, then the runs of `times` registered in category kCat.
  Store& StartWith(const std::vector<int>& times) {
    // Removes the data of the case before, so the next Start() finds an empty board.
    std::filesystem::remove_all(app_.dataFolder);
    Store& store = Start();
    for (int time : times) store.AddRanking(kCat, "p" + std::to_string(time), time);
    return store;
  }
  static constexpr int kCat = 1;
  // Five distinct times fill the ranks 1 to 5, so a slower run finds no place.
  const std::vector<int> kFive = {1000, 1200, 1500, 1800, 2000};
};

TEST_F(RankingTest, RankOfARunBeforeItIsRegistered) {
  struct Case {
    std::vector<int> times;
    int time;
    int rank;
  };
  // A run's rank is one more than the number of distinct better times. With two runs of 1000, a
  // time of 1001 is therefore second, not third. Five distinct better times would make it sixth,
  // which is reported as -1, while a short board ranks even a very slow run.
  const std::vector<Case> cases = {
      {{}, 1, 1},
      {{}, 99999, 1},
      {kFive, 900, 1},
      {kFive, 1000, 1},
      {kFive, 1100, 2},
      {kFive, 1200, 2},
      {kFive, 2000, 5},
      {kFive, 2100, -1},
      {{1000, 1000}, 1000, 1},
      {{1000, 1000}, 1001, 2},
      {{1000, 1000, 1200, 1300, 1400, 1500}, 1600, -1},
      {{1000, 1200}, 5000, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StartWith(c.times).GetRankingByTime(kCat, c.time), c.rank) << c.time;
  }
}

TEST_F(RankingTest, RegisteringReRanksDenselyAndKeepsEveryEntryOfRankFiveOrBetter) {
  struct Case {
    std::vector<int> times;
    int added;
    std::vector<Ranked> expected;
  };
  // Adding 1100 to the full board pushes 2000 to rank 6 and off the list. Adding another 2000 ties
  // at rank 5 and both stay, making six entries. Six equal times all hold rank 1.
  const std::vector<Case> cases = {
      {{}, 1500, {{1500, 1}}},
      {kFive, 1100, {{1000, 1}, {1100, 2}, {1200, 3}, {1500, 4}, {1800, 5}}},
      {kFive, 2000, {{1000, 1}, {1200, 2}, {1500, 3}, {1800, 4}, {2000, 5}, {2000, 5}}},
      {kFive, 2100, {{1000, 1}, {1200, 2}, {1500, 3}, {1800, 4}, {2000, 5}}},
      {kFive, 900, {{900, 1}, {1000, 2}, {1200, 3}, {1500, 4}, {1800, 5}}},
      {{1000, 1000, 1200, 1300, 1400},
       1500,
       {{1000, 1}, {1000, 1}, {1200, 2}, {1300, 3}, {1400, 4}, {1500, 5}}},
      {{1000, 1000, 1000, 1000, 1000}, 1000, std::vector<Ranked>(6, {1000, 1})},
  };
  for (const Case& c : cases) {
    Store& store = StartWith(c.times);
    const int writes = files_.replaceCount(PathOf(Store::RANKING_FILE));
    store.AddRanking(kCat, "new", c.added);
    EXPECT_EQ(TimesAndRanks(store.GetRankingList(kCat)), c.expected) << c.added;
    EXPECT_EQ(files_.replaceCount(PathOf(Store::RANKING_FILE)), writes + 1)
        << "the file is written even when the run is not ranked";
    // Start() destroys the store behind `store`, so the check below goes through store_, which
    // holds the new one.
    EXPECT_EQ(TimesAndRanks(Start().GetRankingList(kCat)), c.expected) << "after a restart";
    // Category 0 stays empty, so the runs did not spill into another category.
    EXPECT_TRUE(store_->GetRankingList(0).empty());
  }
}

TEST_F(RankingTest, ARunThatTiesIsListedAfterTheEarlierOnes) {
  Store& store = StartWith({1000, 1200});
  store.AddRanking(kCat, "later", 1200);
  const auto list = store.GetRankingList(kCat);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1].name, "p1200");
  EXPECT_EQ(list[2].name, "later");
  // Positions are zero-based, so position 2 is the third entry, although its rank is 2.
  EXPECT_EQ(store.GetTimeByRanking(kCat, 2), 1200);
}

// Whatever the board holds, the rank announced before a registration is the one it gets.
TEST_F(RankingTest, AnnouncedRankIsTheRankRegistered) {
  // A fixed seed gives the same 200 runs each time, so a failure can be repeated.
  std::mt19937 random(99);
  Store& store = Start();
  for (int run = 0; run < 200; ++run) {
    // Twelve possible times from 900 to 1450 in steps of 50 compete for five ranks, so the runs
    // include ties as well as times that find no place.
    const int time = 900 + static_cast<int>(random() % 12) * 50;
    const int announced = store.GetRankingByTime(kCat, time);
    const std::string name = "run" + std::to_string(run);
    store.AddRanking(kCat, name, time);
    // Stays -1 when the run is not on the board, the same value that the query announces for that
    // case.
    int registered = -1;
    for (const auto& entry : store.GetRankingList(kCat)) {
      if (entry.name == name) registered = entry.rank;
    }
    ASSERT_EQ(announced, registered) << "run " << run << " of " << time;
  }
}

TEST_F(RankingTest, AnyNameReadsBackAtTheNextStart) {
  // Pairs a name with what is read back. Markup, Japanese text and outer spaces survive unchanged,
  // while control characters and invalid UTF-8 bytes each turn into the replacement character. The
  // length 9 is given because the name holds a zero byte, at which a plain literal would end.
  const std::vector<std::pair<std::string, std::string>> names = {
      {"<b>&amp;\"'", "<b>&amp;\"'"},
      {"たろう", "たろう"},
      {"  padded  ", "  padded  "},
      {std::string("nul\0bell\x07", 9),
       "nul\xEF\xBF\xBD"
       "bell\xEF\xBF\xBD"},
      {"bad \xFF\xC0 bytes", "bad \xEF\xBF\xBD\xEF\xBF\xBD bytes"},
  };
  Store& store = Start();
  int time = 1000;
  // Each name gets a slower time than the one before, so the list comes back in the order of
  // `names`, and five entries just fit the five ranks.
  for (const auto& [name, read] : names) store.AddRanking(0, name, time++);
  Store& again = Start();
  EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 0);
  const auto list = again.GetRankingList(0);
  ASSERT_EQ(list.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(list[i].name, names[i].second);
}

}  // namespace
}  // namespace zorvella
