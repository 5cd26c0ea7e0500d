/*
 * Tests a claimed technique by running the example's sum through Number and reading the flags left
 * for each digit. Technique and direction choose two masks, and the example passes when one digit
 * carries the whole first mask and no digit carries a flag of the second.
 */
#include "pages/TechniqueCheck.h"

#include <cstdint>

#include "pages/LessonContentParser.h"
#include "problems/Number.h"

namespace zorvella {
namespace {

using LessonProblem::Number;

// The flags a digit must carry together for the technique, and the flags no digit may carry.
struct Requirement {
  // These flags must meet on a single digit; spread over two digits they do not count. Zero asks
  // for nothing.
  int32_t together = 0;
  int32_t forbidden = 0;
};

// A direct addition may show none of these on any digit, so a single flagged digit rules it out.
constexpr int32_t kAnyAdding = Number::UPSHIFT_TO_5 | Number::UPSHIFT_TO_10 |
                               Number::UPSHIFT_TO_OVER_10 | Number::UPSHIFT_TO_10_WITH_5 |
                               Number::DOWNSHIFT_FROM_5;
constexpr int32_t kAnySubtracting = Number::DOWNSHIFT_FROM_5 | Number::DOWNSHIFT_FROM_10 |
                                    Number::DOWNSHIFT_FROM_OVER_10 |
                                    Number::DOWNSHIFT_FROM_10_WITH_5 | Number::UPSHIFT_TO_5;

Requirement RequirementOf(Technique technique, bool adding) {
  switch (technique) {
    case Technique::Direct:
      return {0, adding ? kAnyAdding : kAnySubtracting};
    case Technique::FiveComplement:
      return adding ? Requirement{Number::UPSHIFT_TO_5, Number::UPSHIFT_TO_10}
                    : Requirement{Number::DOWNSHIFT_FROM_5, Number::DOWNSHIFT_FROM_10};
    case Technique::TenComplement:
      // Forbidding DOWNSHIFT_FROM_5 keeps this apart from TenWithFive, which requires that flag
      // beside UPSHIFT_TO_10.
      return adding ? Requirement{Number::UPSHIFT_TO_10, Number::DOWNSHIFT_FROM_5 |
                                                             Number::UPSHIFT_TO_OVER_10 |
                                                             Number::UPSHIFT_TO_10_WITH_5}
                    : Requirement{Number::DOWNSHIFT_FROM_10, Number::UPSHIFT_TO_5 |
                                                                 Number::DOWNSHIFT_FROM_OVER_10 |
                                                                 Number::DOWNSHIFT_FROM_10_WITH_5};
    case Technique::TenWithFive:
      return adding ? Requirement{Number::UPSHIFT_TO_10 | Number::DOWNSHIFT_FROM_5, 0}
                    : Requirement{Number::DOWNSHIFT_FROM_10 | Number::UPSHIFT_TO_5, 0};
    // From here on the direction is not consulted: two cases look for upshift flags and two for
    // downshift flags.
    case Technique::ThroughNine:
      return {Number::UPSHIFT_TO_10 | Number::UPSHIFT_TO_OVER_10, 0};
    case Technique::OntoFour:
      return {Number::UPSHIFT_TO_10 | Number::UPSHIFT_TO_10_WITH_5, 0};
    case Technique::ThroughZero:
      return {Number::DOWNSHIFT_FROM_10 | Number::DOWNSHIFT_FROM_OVER_10, 0};
    case Technique::FromFive:
      return {Number::DOWNSHIFT_FROM_10 | Number::DOWNSHIFT_FROM_10_WITH_5, 0};
  }
  return {};
}

}  // namespace

std::optional<std::string> CheckTechnique(const WorkedExample& example) {
  constexpr int kDigits = 3;  // every example stays below 1000
  Number row;
  row.SetValue(example.operand, kDigits);
  // The start serves as the total before this row; a refusal ends the check before any flags are
  // read.
  if (!row.UpdateSum(example.start)) return "the total would be below 0";
  const bool adding = example.operand > 0;
  const Requirement need = RequirementOf(example.technique, adding);
  bool found = need.together == 0;  // a direct example needs nothing, only forbids
  bool clean = true;
  for (const int32_t entry : row.digitOperations) {
    // Comparing with the whole mask demands every required flag, whereas one forbidden flag on any
    // digit is enough to fail.
    if (need.together != 0 && (entry & need.together) == need.together) found = true;
    if (entry & need.forbidden) clean = false;
  }
  if (found && clean) return std::nullopt;
  std::string flags;
  // The test reads p before lowering it, so the body sees size - 1 down to 0 and the unsigned
  // index is never used after wrapping.
  for (size_t p = row.digitOperations.size(); p-- > 0;) {
    flags += (flags.empty() ? "" : " ") + std::to_string(row.digitOperations[p]);
  }
  // The sign becomes the operator: start 12 with operand -7 reads "12 - 7".
  return std::to_string(example.start) + (adding ? " + " : " - ") +
         std::to_string(adding ? example.operand : -example.operand) + " does not need '" +
         std::string(TechniqueKeyword(example.technique)) +
         "' (digit operations, highest digit first: " + flags + ")";
}

}  // namespace zorvella
