/*
 * Turns a watched entry into observations for MasteryModel, walking the problem's rows in order. A
 * row can add a fault against one step, then a verdict of its own. Rows without a verdict are
 * pooled and judged once by the answer after the loop.
 */
#include "coach/MoveEvidence.h"

#include <algorithm>

#include "coach/TechniqueTags.h"

namespace zorvella::coach {

namespace {

using P = MasteryParameters;
using Way = RowEntry::Way;

// The techniques of row `r`, and those of its step on `rod`.
struct RowTags {
  TechniqueSet row;
  TechniqueSet onRod;
};

RowTags TagsOf(const std::vector<LessonProblem::Number>& rows, int32_t expected, int r, int rod) {
  if (rows.empty()) {
    // With no rows `rod` is ignored, so a wrong move counts against the whole setting.
    const TechniqueSet set = TagsOfSetting(expected).Set();
    return {set, set};
  }
  const LessonProblem::Number& row = rows[static_cast<size_t>(r)];
  const RowDigitTags digits = TagsOfRowDigits(row);
  // A `faultRod` of -1 fails this test and leaves `onRod` empty.
  const bool onBoard = rod >= 0 && static_cast<size_t>(rod) < digits.size();
  return {TagsOfRow(row).Set(), onBoard ? digits[static_cast<size_t>(rod)] : TechniqueSet()};
}

// How far a row made by its own moves moves the estimates.
double OwnMovesWeight(const RowEntry& entry, bool hintUsed, bool slow) {
  const double lit = entry.LitShare();
  // Falls linearly with the lit share: 1.0 unlit, 0.55 half lit, 0.1 fully lit.
  double weight = 1.0 - (1.0 - P::kLitWeight) * lit;
  // A hint read without the light still told the row's steps.
  if (hintUsed && lit == 0.0) weight = std::min(weight, P::kHintWeight);
  if (slow) weight = std::min(weight, P::kSlowWeight);
  return weight;
}

}  // namespace

ProblemEvidence EvidenceOf(const EntryWatch& watch, const std::vector<LessonProblem::Number>& rows,
                           int32_t expected, bool right, bool hintUsed, bool slow) {
  ProblemEvidence evidence;
  const int count = rows.empty() ? 1 : static_cast<int>(rows.size());
  TechniqueSet byAnswer;
  // If the row counts differ, the watch is ignored and the answer judges every row.
  const bool watched = watch.laid() && watch.rowCount() == count;
  for (int r = 0; r < count; ++r) {
    const RowEntry none;
    const RowEntry& entry = watched ? watch.row(r) : none;
    const RowTags tags = TagsOf(rows, expected, r, entry.faultRod);
    evidence.techniques |= tags.row;
    // The row can still earn a right observation below; Update then keeps `shown` from rising for
    // the blamed techniques.
    if (entry.faults > 0 && tags.onRod.any()) {
      evidence.observations.push_back({tags.onRod, false, 1.0, true});
    }
    switch (watched ? entry.way() : Way::Unseen) {
      case Way::OwnMoves:
        // One unlit move is enough to count as unaided.
        evidence.observations.push_back(
            {tags.row, true, OwnMovesWeight(entry, hintUsed, slow), entry.LitShare() < 1.0});
        break;
      case Way::Jumped:
      case Way::OtherRoute:
        evidence.observations.push_back({tags.row, true, P::kWithoutMovesWeight, false});
        break;
      case Way::Unseen:
      case Way::Unfinished:
        byAnswer |= tags.row;
        break;
    }
  }
  if (byAnswer.any()) {
    evidence.observations.push_back(ObservationOf({byAnswer, right, hintUsed, slow}));
  }
  return evidence;
}

}  // namespace zorvella::coach
