#include "coach/Mastery.h"

#include <algorithm>
#include <limits>

namespace zorvella::coach {

namespace {

using P = MasteryParameters;

int32_t Incremented(int32_t n) { return n < std::numeric_limits<int32_t>::max() ? n + 1 : n; }

// How much this answer moves the estimates, 0 to 1.
double WeightOf(const Answer& answer) {
  if (!answer.right) return 1.0;
  double weight = 1.0;
  if (answer.hintUsed) weight = std::min(weight, P::kHintWeight);
  if (answer.slow) weight = std::min(weight, P::kSlowWeight);
  return weight;
}

}  // namespace

bool IsSlowAnswer(double seconds, int entries) {
  return seconds > P::kReadingSeconds + P::kSlowSecondsPerEntry * std::max(entries, 1);
}

void MasteryModel::Update(const Answer& answer) {
  if (answer.techniques.none()) return;
  answers_ = Incremented(answers_);
  // The chance that every technique of the problem is known, and the same without one of them.
  double allKnown = 1.0;
  for (int i = 0; i < kTechniqueCount; ++i) {
    if (answer.techniques[i]) allKnown *= techniques_[i].known;
  }
  const double weight = WeightOf(answer);
  std::array<double, kTechniqueCount> posterior{};
  for (int i = 0; i < kTechniqueCount; ++i) {
    if (!answer.techniques[i]) continue;
    const double known = techniques_[i].known;
    // The others' product; a known of 0 cannot occur (learning keeps every estimate above 0).
    const double others = known > 0.0 ? allKnown / known : 0.0;
    // P(answer | this one known) and P(answer | this one unknown).
    const double rightIfKnown = (1.0 - P::kSlip) * others + P::kGuess * (1.0 - others);
    const double rightIfUnknown = P::kGuess;
    const double ifKnown = answer.right ? rightIfKnown : 1.0 - rightIfKnown;
    const double ifUnknown = answer.right ? rightIfUnknown : 1.0 - rightIfUnknown;
    const double evidence = known * ifKnown + (1.0 - known) * ifUnknown;
    const double updated = evidence > 0.0 ? known * ifKnown / evidence : known;
    posterior[i] = known + weight * (updated - known);
  }
  for (int i = 0; i < kTechniqueCount; ++i) {
    if (!answer.techniques[i]) continue;
    TechniqueMastery& technique = techniques_[i];
    technique.known = std::clamp(posterior[i] + (1.0 - posterior[i]) * P::kLearn, 0.0, 1.0);
    technique.attempts = Incremented(technique.attempts);
    if (answer.right) technique.right = Incremented(technique.right);
    technique.lastSeen = answers_;
  }
}

}  // namespace zorvella::coach
