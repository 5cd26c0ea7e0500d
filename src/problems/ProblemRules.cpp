#include "problems/ProblemRules.h"

namespace zorvella::LessonProblem {
namespace {

using N = Number;

int Has(int32_t entry, int32_t flag) { return (entry & flag) != 0 ? 1 : 0; }

// Every digit is entered by moving beads directly.
bool NoComplement(int32_t entry, RuleCounters&) { return entry == N::NOSHIFT; }

// first: five-bead complements. A carry or borrow restarts.
bool FiveComplementsOnly(int32_t entry, RuleCounters& counters) {
  if (Has(entry, N::UPSHIFT_TO_10) || Has(entry, N::DOWNSHIFT_FROM_10)) return false;
  counters.first += Has(entry, N::UPSHIFT_TO_5) + Has(entry, N::DOWNSHIFT_FROM_5);
  return true;
}

// first: plain carries, second: plain borrows. A carry or borrow whose complement needs the
// five-bead restarts.
bool PlainCarriesAndBorrows(int32_t entry, RuleCounters& counters) {
  if (Has(entry, N::UPSHIFT_TO_10)) {
    if (Has(entry, N::DOWNSHIFT_FROM_5)) return false;
    ++counters.first;
  }
  if (Has(entry, N::DOWNSHIFT_FROM_10)) {
    if (Has(entry, N::UPSHIFT_TO_5)) return false;
    ++counters.second;
  }
  return true;
}

// first: carries and borrows combined with a five-bead complement. A rippling one restarts.
bool FiveBeadCarriesWithoutRipple(int32_t entry, RuleCounters& counters) {
  if (Has(entry, N::UPSHIFT_TO_OVER_10) || Has(entry, N::DOWNSHIFT_FROM_OVER_10)) return false;
  counters.first += Has(entry, N::UPSHIFT_TO_10) * Has(entry, N::DOWNSHIFT_FROM_5) +
                    Has(entry, N::DOWNSHIFT_FROM_10) * Has(entry, N::UPSHIFT_TO_5);
  return true;
}

// first: carries that need the five-bead, second: borrows that need it. A carry or borrow that
// disturbs the next column beyond one one-bead restarts.
bool FiveBeadCarriesAndBorrows(int32_t entry, RuleCounters& counters) {
  if (Has(entry, N::UPSHIFT_TO_10)) {
    if (Has(entry, N::UPSHIFT_TO_OVER_10) || Has(entry, N::UPSHIFT_TO_10_WITH_5)) return false;
    counters.first += Has(entry, N::DOWNSHIFT_FROM_5);
  }
  if (Has(entry, N::DOWNSHIFT_FROM_10)) {
    if (Has(entry, N::DOWNSHIFT_FROM_OVER_10) || Has(entry, N::DOWNSHIFT_FROM_10_WITH_5)) {
      return false;
    }
    counters.second += Has(entry, N::UPSHIFT_TO_5);
  }
  return true;
}

// first: carries onto a 4 and borrows from a 5, second: carries through a 9 and borrows
// through a 0. Nothing restarts.
bool NextColumnDisturbances(int32_t entry, RuleCounters& counters) {
  counters.first += Has(entry, N::UPSHIFT_TO_10_WITH_5) + Has(entry, N::DOWNSHIFT_FROM_10_WITH_5);
  counters.second += Has(entry, N::UPSHIFT_TO_OVER_10) + Has(entry, N::DOWNSHIFT_FROM_OVER_10);
  return true;
}

bool FirstIsOne(const RuleCounters& c) { return c.first == 1; }
bool FirstAtLeastOne(const RuleCounters& c) { return c.first >= 1; }
bool FirstAtLeastThree(const RuleCounters& c) { return c.first >= 3; }
bool SecondAtLeastOne(const RuleCounters& c) { return c.second >= 1; }
bool SecondAtLeastTwo(const RuleCounters& c) { return c.second >= 2; }
bool EachIsOne(const RuleCounters& c) { return c.first == 1 && c.second == 1; }
bool EachAtLeastOne(const RuleCounters& c) { return c.first >= 1 && c.second >= 1; }
bool SumAtLeastOne(const RuleCounters& c) { return c.first + c.second >= 1; }
bool SumAtLeastThree(const RuleCounters& c) { return c.first + c.second >= 3; }

GenerationRule Sized(int mindigit, int maxdigit, int rownum, GenerationRule::EntryCheck entryCheck,
                     GenerationRule::ProblemCheck problemCheck) {
  GenerationRule rule;
  rule.rows = rownum;
  rule.mindigit = mindigit;
  rule.maxdigit = maxdigit;
  rule.entryCheck = entryCheck;
  rule.problemCheck = problemCheck;
  return rule;
}

// The lessons' own generators: fixed sizes, and no row may undo another.
GenerationRule Fixed(int rows, int digits, GenerationRule::EntryCheck entryCheck,
                     GenerationRule::ProblemCheck problemCheck) {
  GenerationRule rule = Sized(digits, digits, rows, entryCheck, problemCheck);
  rule.cancelCheck = true;
  return rule;
}

GenerationRule Limited(int mindigit, int maxdigit, int rownum, int maxval, bool allAdded,
                       GenerationRule::EntryCheck entryCheck,
                       GenerationRule::ProblemCheck problemCheck) {
  GenerationRule rule = Sized(mindigit, maxdigit, rownum, entryCheck, problemCheck);
  rule.allAdded = allAdded;
  rule.maxval = maxval;
  return rule;
}

}  // namespace

GenerationRule ProblemRules::Lesson2() { return Fixed(3, 1, NoComplement, nullptr); }
GenerationRule ProblemRules::Lesson3() { return Fixed(3, 1, FiveComplementsOnly, FirstIsOne); }
GenerationRule ProblemRules::Lesson4() { return Fixed(3, 2, FiveComplementsOnly, FirstIsOne); }
GenerationRule ProblemRules::Lesson5() { return Fixed(3, 1, PlainCarriesAndBorrows, EachIsOne); }
GenerationRule ProblemRules::Lesson6() { return Fixed(3, 1, FiveBeadCarriesAndBorrows, EachIsOne); }
GenerationRule ProblemRules::Lesson7() {
  return Fixed(5, 2, NextColumnDisturbances, EachAtLeastOne);
}
GenerationRule ProblemRules::TimeAtack(int digit) { return Fixed(5, digit, nullptr, nullptr); }

GenerationRule ProblemRules::Lv2__(int mindigit, int maxdigit, int rownum) {
  return Sized(mindigit, maxdigit, rownum, FiveComplementsOnly, FirstAtLeastThree);
}
GenerationRule ProblemRules::Lv3(int mindigit, int maxdigit, int rownum) {
  return Sized(mindigit, maxdigit, rownum, PlainCarriesAndBorrows, SumAtLeastThree);
}
GenerationRule ProblemRules::Lv4(int mindigit, int maxdigit, int rownum) {
  return Sized(mindigit, maxdigit, rownum, FiveBeadCarriesWithoutRipple, FirstAtLeastThree);
}
GenerationRule ProblemRules::Lv5(int mindigit, int maxdigit, int rownum) {
  return Sized(mindigit, maxdigit, rownum, NextColumnDisturbances, SecondAtLeastTwo);
}

GenerationRule ProblemRules::Lesson5_1(int mindigit, int maxdigit, int rownum, int maxval) {
  return Limited(mindigit, maxdigit, rownum, maxval, true, PlainCarriesAndBorrows, SumAtLeastOne);
}
// Plain carries pass uncounted; only the borrows count.
GenerationRule ProblemRules::Lesson5_2(int mindigit, int maxdigit, int rownum, int maxval) {
  return Limited(mindigit, maxdigit, rownum, maxval, false, PlainCarriesAndBorrows,
                 SecondAtLeastOne);
}
// Its rows are all added, so only the carries can count.
GenerationRule ProblemRules::Lesson6_0(int mindigit, int maxdigit, int rownum, int maxval) {
  return Limited(mindigit, maxdigit, rownum, maxval, true, FiveBeadCarriesAndBorrows,
                 FirstAtLeastOne);
}
GenerationRule ProblemRules::Lesson6_1(int mindigit, int maxdigit, int rownum, int maxval) {
  return Limited(mindigit, maxdigit, rownum, maxval, false, FiveBeadCarriesAndBorrows,
                 EachAtLeastOne);
}
GenerationRule ProblemRules::Lesson7(int mindigit, int maxdigit, int rownum, int maxval) {
  return Limited(mindigit, maxdigit, rownum, maxval, false, nullptr, nullptr);
}

}  // namespace zorvella::LessonProblem
