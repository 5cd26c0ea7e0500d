#pragma once

#include <cstdint>
#include <vector>

#include "coach/EntryWatch.h"
#include "coach/Mastery.h"
#include "problems/Number.h"

namespace zorvella::coach {

// What one answered problem shows of its techniques, row by row.
struct ProblemEvidence {
  std::vector<Observation> observations;
  TechniqueSet techniques;  // every technique the problem took
};

// The evidence of an answered problem whose entry `watch` followed. A row made by its own moves
// is evidence for its techniques: strong when unlit, weak when the coach lit it move by move,
// weak too when its total was set without the moves. A wrong move set back is evidence against
// the techniques of its step alone, not the whole problem's. The rows that the board did not
// show one by one are judged by the answer, together, as an answer-only trainer would.
// `rows` are the problem's placed rows, none for a number set on the board (`expected`).
ProblemEvidence EvidenceOf(const EntryWatch& watch, const std::vector<LessonProblem::Number>& rows,
                           int32_t expected, bool right, bool hintUsed, bool slow);

}  // namespace zorvella::coach
