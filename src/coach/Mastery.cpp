#include "coach/Mastery.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorvella::coach {

namespace {

using P = MasteryParameters;

int32_t Incremented(int32_t n) { return n < std::numeric_limits<int32_t>::max() ? n + 1 : n; }

// What one problem did to a technique, gathered over its observations.
struct Touch {
  bool touched = false;
  bool wrong = false;    // an observation of the problem went wrong for it
  bool unaided = false;  // its own moves were made unaided at least once
  double weight = 0.0;   // the strongest observation
  double estimate = 0.0;
};

// Moves the estimates of `touches` named by `observation` by Bayes' rule, each from the
// estimates before the observation.
void Observe(const Observation& observation, std::array<Touch, kTechniqueCount>& touches) {
  double allKnown = 1.0;
  for (int i = 0; i < kTechniqueCount; ++i) {
    if (observation.techniques[i]) allKnown *= touches[i].estimate;
  }
  const double weight = std::clamp(observation.weight, 0.0, 1.0);
  std::array<double, kTechniqueCount> posterior{};
  for (int i = 0; i < kTechniqueCount; ++i) {
    if (!observation.techniques[i]) continue;
    const double known = touches[i].estimate;
    // The others' product; every estimate stays above 0, so the division is sound.
    const double others = allKnown / known;
    // P(observation | this one known) and P(observation | this one unknown).
    const double rightIfKnown = (1.0 - P::kSlip) * others + P::kGuess * (1.0 - others);
    const double rightIfUnknown = P::kGuess;
    const double ifKnown = observation.right ? rightIfKnown : 1.0 - rightIfKnown;
    const double ifUnknown = observation.right ? rightIfUnknown : 1.0 - rightIfUnknown;
    const double updated = known * ifKnown / (known * ifKnown + (1.0 - known) * ifUnknown);
    posterior[i] = known + weight * (updated - known);
  }
  for (int i = 0; i < kTechniqueCount; ++i) {
    if (!observation.techniques[i]) continue;
    Touch& touch = touches[i];
    touch.estimate = WithinInterval(posterior[i]);
    touch.touched = true;
    touch.wrong = touch.wrong || !observation.right;
    touch.unaided = touch.unaided || observation.unaided || !observation.right;
    touch.weight = std::max(touch.weight, weight);
  }
}

}  // namespace

double WithinInterval(double value) {
  if (std::isnan(value)) return P::kInitialKnown;
  return std::clamp(value, P::kLeast, P::kMost);
}

Observation ObservationOf(const Answer& answer) {
  Observation observation{answer.techniques, answer.right, 1.0, true};
  if (answer.right && answer.hintUsed)
    observation.weight = std::min(observation.weight, P::kHintWeight);
  if (answer.right && answer.slow)
    observation.weight = std::min(observation.weight, P::kSlowWeight);
  return observation;
}

bool IsSlowAnswer(double seconds, int entries) {
  return seconds > P::kReadingSeconds + P::kSlowSecondsPerEntry * std::max(entries, 1);
}

double MasteryModel::Forgotten(const TechniqueMastery& technique, double estimate,
                               int32_t day) const {
  // The first estimate is a prior, not a memory; a clock set back forgets nothing.
  // A day of 0 is one the save file did not keep: nothing is forgotten until the next practice.
  if (technique.attempts == 0 || technique.lastDay <= 0 || day <= technique.lastDay) {
    return estimate;
  }
  const double days = static_cast<double>(day) - technique.lastDay;
  return WithinInterval(estimate * std::pow(1.0 - P::kForgetPerDay, days));
}

double MasteryModel::KnownOn(int index, int32_t day) const {
  const TechniqueMastery& technique = At(index);
  return Forgotten(technique, technique.known, day);
}

double MasteryModel::ShownOn(int index, int32_t day) const {
  const TechniqueMastery& technique = At(index);
  return Forgotten(technique, technique.shown, day);
}

void MasteryModel::Update(const Answer& answer, int32_t day) {
  const Observation observation = ObservationOf(answer);
  Update(std::span<const Observation>(&observation, 1), day);
}

void MasteryModel::Update(std::span<const Observation> observations, int32_t day) {
  std::array<Touch, kTechniqueCount> touches{};
  for (int i = 0; i < kTechniqueCount; ++i) touches[i].estimate = KnownOn(i, day);
  bool any = false;
  for (const Observation& observation : observations) {
    if (observation.techniques.none()) continue;
    Observe(observation, touches);
    any = true;
  }
  if (!any) return;
  answers_ = Incremented(answers_);
  for (int i = 0; i < kTechniqueCount; ++i) {
    const Touch& touch = touches[i];
    if (!touch.touched) continue;
    TechniqueMastery& technique = techniques_[i];
    const double knownBefore = KnownOn(i, day);
    const double shownBefore = ShownOn(i, day);
    double shown = touch.wrong ? std::min(touch.estimate, shownBefore) : touch.estimate;
    double known = touch.estimate + (1.0 - touch.estimate) * P::kLearn * touch.weight;
    if (!touch.unaided) {
      known = std::min(known, std::max(knownBefore, P::kUnshownCeiling));
      shown = std::min(shown, std::max(shownBefore, P::kUnshownCeiling));
    }
    technique.known = static_cast<float>(WithinInterval(known));
    technique.shown = static_cast<float>(WithinInterval(shown));
    technique.attempts = Incremented(technique.attempts);
    if (!touch.wrong) technique.right = Incremented(technique.right);
    technique.lastSeen = answers_;
    technique.lastDay = day;
  }
}

bool KnowsEveryLessonTechnique(const MasteryModel& model, int32_t day) {
  return std::all_of(Techniques().begin(), Techniques().end(),
                     [&](const Technique& technique) { return model.Mastered(technique.id, day); });
}

}  // namespace zorvella::coach
