/*
 * Composes hint sentences from fixed word tables and the numbers of finished rows. The Append
 * functions skip row 0 and push onto the caller's vector without clearing it. Bead hints need just
 * a row's value, while friend and next-column hints follow the flags in digitOperations, so
 * UpdateSum must have run on those rows first. NumberHint stands apart: it takes a bare number and
 * returns its text.
 */
#include "problems/HintTexts.h"

#include <cstdlib>
#include <string_view>
#include <utility>

namespace zorvella::LessonProblem {
namespace {

void AppendPiece(std::string& text, std::string_view piece) { text.append(piece); }
void AppendPiece(std::string& text, int number) { text.append(std::to_string(number)); }

// The two AppendPiece overloads let text and integers mix in one call, and the comma fold appends
// them strictly from left to right. No separators are added, so the pieces carry their own spaces
// and line breaks.
template <class... Pieces>
std::string Compose(const Pieces&... pieces) {
  std::string text;
  (AppendPiece(text, pieces), ...);
  return text;
}

// The lesson 1 pieces of one language.
struct BeadWords {
  std::string_view is, oneAndFive, one, onlyFive, tensOnlyFive, onesOnlyFive;
};
constexpr BeadWords kBeadWordsE{" is ",
                                " 1bead and 5bead",
                                " 1bead",
                                "use only 5bead",
                                "The Tens digit uses only 5bead",
                                "The Ones digit uses only 5bead"};
constexpr BeadWords kBeadWordsJ{"は、一珠",     "こと、五珠です",         "こです",
                                "五珠だけです", "十の位は、五珠だけです", "一の位は、五珠だけです"};

// One digit shown with one-beads, with the five-bead added from 6 up.
std::string DigitClause(int digit, const BeadWords& w) {
  // For 7 this gives "7 is 2 1bead and 5bead", as the five-bead covers 5 of it. A 5 would fall
  // through to the one-bead wording below, so NumberHint handles that digit itself.
  if (digit >= 6) return Compose(digit, w.is, digit - 5, w.oneAndFive);
  return Compose(digit, w.is, digit, w.one);
}

// The lessons 3 to 6 pieces that differ between the two complements.
struct FriendWords {
  std::string_view addTailE, subMiddleE, addTailJ, subMiddleJ;
};
// The tails follow the digit directly, which is why the English ones open with "'s friend)" and
// close the bracket opened in the hint functions.
constexpr FriendWords kFiveFriend{"'s friend)\nand adding a 5bead.", "subtracting a 5bead and\n",
                                  "五珠を足そう！", "五珠を引いて\n"};
constexpr FriendWords kTenFriend{"'s friend) and\nadding a 1bead in the next digit.",
                                 "subtracting a 1bead in the \nnext digit and\n",
                                 "上の桁を1足そう！", "上の桁を1引いて\n"};

// n is the digit being entered and f its complement. With n = 4, f = 1 and the five-bead words,
// the English text reads "When adding 4, subtracting 1(4's friend) and adding a 5bead."
std::string FriendAddingHint(int n, int f, const FriendWords& w, bool japanese) {
  if (japanese) return Compose(n, "を足す時は", n, "の友達の\n", f, "を引いて", w.addTailJ);
  return Compose("When adding ", n, ",\n", "subtracting ", f, "(", n, w.addTailE);
}

// The five-bead or next-column step comes before the friend here, the reverse of the adding hint,
// so the words sit in the middle of the sentence and not at its tail.
std::string FriendSubtractingHint(int n, int f, const FriendWords& w, bool japanese) {
  if (japanese) return Compose(n, "を引くときは", w.subMiddleJ, n, "の友達、", f, "を足そう！");
  return Compose("When subtracting ", n, ",\n", w.subMiddleE, "adding ", f, "(", n,
                 "'s friend).\n");
}

// How a carry or borrow disturbs the next column, in the order a digit is tested for it.
enum class Disturbance { ThroughNine, OntoFour, ThroughZero, FromFive, None };

Disturbance DisturbanceOf(int32_t entry) {
  // Both bits must be present. A plain carry has UPSHIFT_TO_10 alone and ends as None, since the
  // next column then just takes one more.
  const auto has = [entry](int32_t flags) { return (entry & flags) == flags; };
  if (has(Number::UPSHIFT_TO_10 | Number::UPSHIFT_TO_OVER_10)) return Disturbance::ThroughNine;
  if (has(Number::UPSHIFT_TO_10 | Number::UPSHIFT_TO_10_WITH_5)) return Disturbance::OntoFour;
  if (has(Number::DOWNSHIFT_FROM_10 | Number::DOWNSHIFT_FROM_OVER_10)) {
    return Disturbance::ThroughZero;
  }
  if (has(Number::DOWNSHIFT_FROM_10 | Number::DOWNSHIFT_FROM_10_WITH_5)) {
    return Disturbance::FromFive;
  }
  return Disturbance::None;
}

// m is the row's magnitude, d its digit at the disturbing position and f = 10 - d.
std::string NextColumnHintE(Disturbance kind, int m, int d, int f) {
  constexpr std::string_view inOnes = "'s friend) \nin the Ones digit\n";
  switch (kind) {
    case Disturbance::ThroughNine:
      // For 95 + 7, d is 7 and f is 3: the ones column loses 3, the 9 in the tens is cleared and
      // the hundreds gain 1, giving 102.
      return Compose("When adding ", m, ",\n", "subtracting ", f, "(", d, inOnes,
                     "and clearing the Tens digit \nand adding 1 to the next digit.");
    case Disturbance::OntoFour:
      // For 45 + 7 the carry turns the 4 in the tens into a 5, giving 52.
      return Compose("When adding ", m, ",\n", "subtracting ", f, "(", d, inOnes,
                     "and setting 5 \nin the Tens digit");
    case Disturbance::ThroughZero:
      // For 102 - 7 the tens column is empty, so the 1 comes from the hundreds, the tens become 9
      // and the ones gain 3, giving 95.
      return Compose("When subtracting ", d, " of ", m, ",\n",
                     "subtracting 1 from the Hundreds digit and setting 9 to the Tens digit\n",
                     "and adding ", f, "(", d, inOnes);
    case Disturbance::FromFive:
      // For 52 - 7 the borrow turns the 5 in the tens into a 4 and the ones gain 3, giving 45.
      return Compose("When subtracting ", d, " of ", m, ",\n", "setting 4 in the Tens digit and\n",
                     "and adding ", f, "(", d, inOnes);
    case Disturbance::None:
      break;
  }
  return {};
}

std::string NextColumnHintJ(Disturbance kind, int m, int d, int f) {
  switch (kind) {
    case Disturbance::ThroughNine:
      return Compose(m, "を足す時は一の位は", d, "の友達の", f, "を引いて",
                     "十の位は0にして百の位に繰り上がろう！");
    case Disturbance::OntoFour:
      return Compose(m, "を足す時は一の位は", d, "の友達の", f, "を引いて",
                     "十の桁は5にして繰り上がろう！");
    case Disturbance::ThroughZero:
      return Compose(m, "の一の位の", d, "を引くときは", "百の桁を1引いて十の位は9にして一の位は",
                     d, "の友達、", f, "を足そう！");
    case Disturbance::FromFive:
      return Compose(m, "の一の位の", d, "を引くときは", "十の桁を4にして一の位は", d, "の友達、",
                     f, "を足そう！");
    case Disturbance::None:
      break;
  }
  return {};
}

}  // namespace

std::string HintTexts::NumberHint(int val, bool japanese) {
  const BeadWords& w = japanese ? kBeadWordsJ : kBeadWordsE;
  const int tens = val / 10;
  const int ones = val % 10;
  // Equal digits share one clause, so 77 explains 7 once. Within this branch the range test below
  // can match only 55.
  if (tens == ones) {
    if (val >= 50 && val < 60) return std::string(w.onlyFive);
    return DigitClause(tens, w);
  }
  const std::string tensClause =
      val >= 50 && val < 60 ? std::string(w.tensOnlyFive) : DigitClause(tens, w);
  // The ones digit is tested for 5 separately from the tens, so 35 gets a one-bead clause followed
  // by the five-bead sentence.
  const std::string onesClause = ones == 5 ? std::string(w.onesOnlyFive) : DigitClause(ones, w);
  return Compose(tensClause, "\n", onesClause);
}

void HintTexts::AppendBeadHints(const std::vector<Number>& rows, bool japanese,
                                std::vector<std::string>& hints) {
  for (size_t j = 1; j < rows.size(); ++j) {
    const bool adding = rows[j].value > 0;
    const int n = std::abs(rows[j].value);
    // The split treats n as a single digit: 7 is one five-bead and 2 one-beads, while 5 leaves a
    // rest of 0 and the five-bead phrase must end the sentence itself. Below 5 the five-bead
    // phrase is left out.
    const int rest = n % 5;
    std::string hint;
    if (japanese) {
      hint = Compose(n, adding ? "を足すときは" : "を引くときは");
      if (n >= 5)
        hint += Compose(adding ? "五珠を下げ" : "五珠を上げ", rest == 0 ? "よう！" : "て");
      if (rest != 0) hint += Compose("一珠を", rest, adding ? "こ上げよう！" : "こ下げよう！");
    } else {
      hint = Compose(adding ? "When adding " : "When subtracting ", n, ",\n");
      if (n >= 5) {
        hint += Compose(adding ? "pulling down a 5bead" : "pulling up a 5bead",
                        rest == 0 ? " !" : " and\n");
      }
      if (rest != 0) hint += Compose(adding ? "pulling up " : "pulling down ", rest, " 1bead !");
    }
    hints.push_back(std::move(hint));
  }
}

void HintTexts::AppendFriendHints(const std::vector<Number>& rows, Friend kind, bool japanese,
                                  std::vector<std::string>& hints) {
  const bool five = kind == Friend::Five;
  const FriendWords& words = five ? kFiveFriend : kTenFriend;
  // Friend::Five presumes digits that neither carry nor borrow. Inside a carry or borrow UpdateSum
  // sets the five flags for 10 - n, not for n, and base - n would not match them.
  const int32_t addingFlag = five ? Number::UPSHIFT_TO_5 : Number::UPSHIFT_TO_10;
  const int32_t subtractingFlag = five ? Number::DOWNSHIFT_FROM_5 : Number::DOWNSHIFT_FROM_10;
  const int base = five ? 5 : 10;
  for (size_t j = 1; j < rows.size(); ++j) {
    const Number& row = rows[j];
    // Flags are only ever set on the row's own digits.
    for (size_t p = 0; p < row.digitOperations.size() && p < row.valDigit.size(); ++p) {
      const int32_t entry = row.digitOperations[p];
      const int n = row.valDigit[p];
      if (entry & addingFlag) hints.push_back(FriendAddingHint(n, base - n, words, japanese));
      if (entry & subtractingFlag) {
        hints.push_back(FriendSubtractingHint(n, base - n, words, japanese));
      }
    }
  }
}

void HintTexts::AppendNextColumnHints(const std::vector<Number>& rows, bool japanese,
                                      std::vector<std::string>& hints) {
  for (size_t j = 1; j < rows.size(); ++j) {
    const Number& row = rows[j];
    for (size_t p = 0; p < row.digitOperations.size() && p < row.valDigit.size(); ++p) {
      const Disturbance kind = DisturbanceOf(row.digitOperations[p]);
      if (kind == Disturbance::None) continue;
      const int m = std::abs(row.value);
      // A disturbing digit carries or borrows, which a 0 cannot do, so d is 1 to 9 and its friend
      // 10 - d stays in that range too.
      const int d = row.valDigit[p];
      hints.push_back(japanese ? NextColumnHintJ(kind, m, d, 10 - d)
                               : NextColumnHintE(kind, m, d, 10 - d));
      break;  // one hint per row, from its lowest disturbing digit
    }
  }
}

}  // namespace zorvella::LessonProblem
