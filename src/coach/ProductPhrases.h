#pragma once

#include <string>
#include <vector>

#include "coach/ProductPlan.h"

namespace zorvella::coach {

// What the coach says for a step of a multiplication or a division, in the words a class says
// aloud: the 九九 as it is chanted and the product as the two digits it puts on the board
// (「さんしち 21を たす」, 「3を たてる」).
class ProductPhrases {
 public:
  static std::string Step(const ProductStep& step, bool japanese);
  // What the coach says for a Move cue on the path of `plan`: the step's 九九 over the digit's
  // own phrase; the digit's phrase alone while the dividend is set.
  static std::string Move(const ProductPlan& plan, const CoachCue& cue, bool japanese);
  // The hints of the problem `plan` works, one a step: setting the dividend first (a
  // division), then each step's phrase.
  static std::vector<std::string> Hints(const ProductPlan& plan, bool japanese);
  // The chanted name of first × second, 1 to 9 each (「ににん」, 「さぶろく」); empty otherwise.
  static const char* Kuku(int first, int second);
};

}  // namespace zorvella::coach
