// How each row of a problem was entered, read from the board's changes, and what that tells
// the mastery model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coach/AnswerLogLines.h"
#include "coach/EntryWatch.h"
#include "coach/MoveEvidence.h"
#include "problems/GenerationRule.h"

namespace zorvella::coach {
namespace {

using P = MasteryParameters;
using T = TechniqueId;
using Way = RowEntry::Way;

// 13 + 24: the tens move directly, the ones add 4 with the 5's friend (the five-bead in, then
// one out, in either order). On the board: 10, 13, then 33, then 38 or 32, then 37.
const std::vector<int32_t> kRows = {13, 24};

// One change as the watch sees it: the value of the whole board afterwards, not the amount moved,
// and whether the move was lit at the time.
struct Change {
  int32_t board;
  bool lit = false;
};

// Lays the rows before any change is reported, because the changes are read against them. Lay is
// checked with EXPECT since ASSERT cannot be used in a function that returns a value.
EntryWatch Watched(const std::vector<Change>& changes, int32_t startBoard = 0) {
  EntryWatch watch;
  EXPECT_TRUE(watch.Lay(kRows, startBoard));
  for (const Change& change : changes) watch.Watch(change.board, change.lit);
  return watch;
}

TEST(EntryWatch, TellsHowEachRowWasEntered) {
  struct Case {
    const char* who;
    std::vector<Change> changes;
    Way first, second;
    // The share of the second row's moves made on the light. That row has three moves, to 33, 38
    // and 37; with only the last two lit the share is 2/3.
    double secondLit;
    int secondFaults;
    // What the board shows when the rows are laid. With 50 left over, the change to 0 is clearing
    // up and counts neither as a fault nor as a move of the first row.
    int32_t startBoard = 0;
  };
  // The same board can mean different things depending on what follows. From 33, a 34 that goes
  // back to 33 is a fault, but a 34 that goes on to 39 and 37 is another route to the total. A
  // total reached with planned boards skipped is Jumped, and when no row boundary was seen, both
  // rows are Unseen.
  const std::vector<Case> cases = {
      {"its own moves", {{10}, {13}, {33}, {38}, {37}}, Way::OwnMoves, Way::OwnMoves, 0.0, 0},
      {"the pair in the other order",
       {{10}, {13}, {33}, {32}, {37}},
       Way::OwnMoves,
       Way::OwnMoves,
       0.0,
       0},
      {"the lit moves",
       {{10, true}, {13, true}, {33, true}, {38, true}, {37, true}},
       Way::OwnMoves,
       Way::OwnMoves,
       1.0,
       0},
      {"lit for the ones only",
       {{10}, {13}, {33}, {38, true}, {37, true}},
       Way::OwnMoves,
       Way::OwnMoves,
       2.0 / 3.0,
       0},
      {"the second row's total in one go", {{10}, {13}, {37}}, Way::OwnMoves, Way::Jumped, 0.0, 0},
      {"the ones worked in the head", {{10}, {13}, {33}, {37}}, Way::OwnMoves, Way::Jumped, 0.0, 0},
      {"another way round the beads: 1 in, the 5 in, 2 out",
       {{10}, {13}, {33}, {34}, {39}, {37}},
       Way::OwnMoves,
       Way::OtherRoute,
       0.0,
       0},
      {"the total set in one go", {{37}}, Way::Unseen, Way::Unseen, 0.0, 0},
      {"a wrong bead in the ones, set back",
       {{10}, {13}, {33}, {34}, {33}, {38}, {37}},
       Way::OwnMoves,
       Way::OwnMoves,
       0.0,
       1},
      {"answered before the ones were made",
       {{10}, {13}, {33}},
       Way::OwnMoves,
       Way::Unfinished,
       0.0,
       0},
      {"a board left from before, cleared first",
       {{0}, {10}, {13}, {33}, {38}, {37}},
       Way::OwnMoves,
       Way::OwnMoves,
       0.0,
       0,
       50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    const EntryWatch watch = Watched(c.changes, c.startBoard);
    EXPECT_EQ(watch.row(0).way(), c.first);
    EXPECT_EQ(watch.row(1).way(), c.second);
    EXPECT_NEAR(watch.row(1).LitShare(), c.secondLit, 1e-9);
    EXPECT_EQ(watch.row(0).faults, 0);
    EXPECT_EQ(watch.row(1).faults, c.secondFaults);
    // The rod is only looked at when there was a fault; in this table the fault is in the ones,
    // rod 0.
    if (c.secondFaults > 0) {
      EXPECT_EQ(watch.row(1).faultRod, 0);
    }
  }
}

TEST(EntryWatch, AWrongMoveIsChargedToTheStepItLeftFrom) {
  // 13 + 24 with the tens' step done wrong (a 1 in the hundreds), then the ones' (3 + 1).
  const EntryWatch watch = Watched({{10}, {13}, {113}, {13}, {33}, {34}, {33}, {38}, {37}});
  // 113 leaves from 13, where the tens were due, and 34 leaves from 33, where the ones were due.
  // Each is set back before the work goes on, so the row has two faults and still ends as its own
  // moves.
  EXPECT_EQ(watch.row(1).faults, 2);
  EXPECT_EQ(watch.row(1).faultRod, 1) << "the first fault's step: the tens";
  EXPECT_EQ(watch.row(1).way(), Way::OwnMoves);
}

TEST(EntryWatch, AnAnsweredTotalThatAnEarlierPointShowsFinishesTheProblem) {
  // 7 - 2 - 3 = 2, and 2 is also the ones' half of the first row: the board that shows 2 in one
  // go stands there until the answer says the problem is done.
  EntryWatch watch;
  const std::vector<int32_t> rows = {7, -2, -3};
  ASSERT_TRUE(watch.Lay(rows, 0));
  watch.Watch(2, false);
  // The watch alone cannot tell the final total from a point on the way through the first row, so
  // the rows stay open for now.
  EXPECT_EQ(watch.row(1).way(), Way::Unfinished);
  // The answer equals the total of the rows, which settles the doubt: the problem is done and none
  // of its rows was seen being made.
  watch.Finish(2);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(watch.row(row).way(), Way::Unseen) << row;
  // A board left short of the total stays unfinished.
  ASSERT_TRUE(watch.Lay(rows, 0));
  // Laying the rows again starts the watch afresh. 5 is the five-bead half of the 7 as well as the
  // total after 7 - 2, but not the final 2, so Finish does not close the rows.
  watch.Watch(5, false);
  watch.Finish(5);
  EXPECT_EQ(watch.row(0).way(), Way::Unfinished);
}

// The same two rows as kRows in the form EvidenceOf takes. The result is dereferenced unchecked,
// so kRows must stay rows that PlaceRows accepts.
std::vector<LessonProblem::Number> Placed() {
  return *LessonProblem::GenerationRule::PlaceRows(kRows, 2);
}

TechniqueSet SetOf(std::initializer_list<T> ids) {
  TechniqueSet set;
  for (const T id : ids) set.set(IndexOf(id));
  return set;
}

TEST(MoveEvidence, EachRowIsWeighedByHowItWasEntered) {
  struct Case {
    const char* who;
    std::vector<Change> changes;
    bool right;
    // In the order they are expected: row by row, with the observation of a fault ahead of the one
    // for the row it happened in.
    std::vector<Observation> expected;
  };
  const TechniqueSet first = SetOf({T::Direct});
  // 24 on top of 13 needs two techniques: the tens go 1 + 2 directly, and the ones go 3 + 4 as 5
  // in and 1 out.
  const TechniqueSet second = SetOf({T::Direct, T::FivePlus4});
  const std::vector<Case> cases = {
      {"its own moves, unlit",
       {{10}, {13}, {33}, {38}, {37}},
       true,
       {{first, true, 1.0, true}, {second, true, 1.0, true}}},
      {"on the light",
       {{10, true}, {13, true}, {33, true}, {38, true}, {37, true}},
       true,
       {{first, true, P::kLitWeight, false}, {second, true, P::kLitWeight, false}}},
      {"the ones worked in the head",
       {{10}, {13}, {33}, {37}},
       true,
       {{first, true, 1.0, true}, {second, true, P::kWithoutMovesWeight, false}}},
      {"a wrong move blames the ones' 5's friend alone",
       {{10}, {13}, {33}, {34}, {33}, {38}, {37}},
       true,
       {{first, true, 1.0, true},
        {SetOf({T::FivePlus4}), false, 1.0, true},
        {second, true, 1.0, true}}},
      {"the total set in one go: the answer judges it all",
       {{37}},
       false,
       {{second, false, 1.0, true}}},
      {"answered before the ones: the answer judges that row",
       {{10}, {13}, {33}},
       false,
       {{first, true, 1.0, true}, {second, false, 1.0, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    const EntryWatch watch = Watched(c.changes);
    const ProblemEvidence evidence = EvidenceOf(watch, Placed(), 37, c.right, false, false);
    EXPECT_EQ(evidence.techniques, second);
    // Stops the case when the counts differ, because the loop below indexes both lists with the
    // same i.
    ASSERT_EQ(evidence.observations.size(), c.expected.size());
    for (size_t i = 0; i < c.expected.size(); ++i) {
      SCOPED_TRACE(i);
      const Observation& got = evidence.observations[i];
      EXPECT_EQ(got.techniques, c.expected[i].techniques);
      EXPECT_EQ(got.right, c.expected[i].right);
      EXPECT_NEAR(got.weight, c.expected[i].weight, 1e-9);
      EXPECT_EQ(got.unaided, c.expected[i].unaided);
    }
  }
}

TEST(MoveEvidence, AWrongMoveLowersItsOwnTechniqueAndSparesTheOthers) {
  // The answer is given as right for both learners, so any difference between the two models comes
  // from the moves alone.
  const auto after = [](const std::vector<Change>& changes) {
    const ProblemEvidence evidence = EvidenceOf(Watched(changes), Placed(), 37, true, false, false);
    MasteryModel model;
    model.Update(evidence.observations, 0);
    return model;
  };
  const MasteryModel clean = after({{10}, {13}, {33}, {38}, {37}});
  // Only the detour over 34 and back to 33 is added to the clean entry.
  const MasteryModel slipped = after({{10}, {13}, {33}, {34}, {33}, {38}, {37}});
  EXPECT_LT(slipped.Of(T::FivePlus4).shown, clean.Of(T::FivePlus4).shown);
  // An answer-only trainer that saw the slip as a wrong problem would blame the direct moves
  // as much; here they keep the credit of the rows they made.
  MasteryModel byAnswer;
  // One wrong observation covering both techniques, which is how an answer alone would report it.
  // Direct falls below its starting value here, while the watched slip leaves it above.
  byAnswer.Update({SetOf({T::Direct, T::FivePlus4}), false});
  EXPECT_GT(slipped.Of(T::Direct).shown, P::kInitialKnown);
  EXPECT_LT(byAnswer.Of(T::Direct).shown, P::kInitialKnown);
}

TEST(MoveEvidence, WithoutAWatchTheAnswerJudgesTheProblem) {
  // Never laid, so it has no rows to judge and the whole problem becomes a single observation,
  // weighted here by the hint.
  const EntryWatch none;
  const ProblemEvidence evidence = EvidenceOf(none, Placed(), 37, true, true, false);
  ASSERT_EQ(evidence.observations.size(), 1u);
  EXPECT_EQ(evidence.observations[0].techniques, SetOf({T::Direct, T::FivePlus4}));
  EXPECT_NEAR(evidence.observations[0].weight, P::kHintWeight, 1e-9);
  // A number set on the board is one row of direct digits.
  const ProblemEvidence set = EvidenceOf(none, {}, 58, false, false, false);
  EXPECT_EQ(set.techniques, SetOf({T::Direct}));
}

TEST(AnswerLogLines, OneLinePerRowSaysHowItWasEntered) {
  const EntryWatch watch = Watched({{10, true}, {13, true}, {33}, {34}, {33}, {38}, {37}});
  // After the two numbers passed last come the row's index, its techniques, the way of entry,
  // faults, lit share, the two flags and the time, 12.345 cut to 12.3. Techniques are parted by a
  // space so that commas only separate fields. Row 0 had both moves lit, hence 1.00; row 1 had one
  // fault and no lit move.
  EXPECT_EQ(AnswerLogLines(watch, Placed(), 37, true, true, 12.345, 20441, 7),
            (std::vector<std::string>{"20441,7,0,direct,own,0,1.00,1,1,12.3",
                                      "20441,7,1,direct five+4,own,1,0.00,1,1,12.3"}));
  const EntryWatch none;
  // With no rows there is still one line, written as row 0 with the entry unseen.
  EXPECT_EQ(AnswerLogLines(none, {}, 58, false, false, 3.0, 20441, 8),
            (std::vector<std::string>{"20441,8,0,direct,unseen,0,0.00,0,0,3.0"}));
}

}  // namespace
}  // namespace zorvella::coach
