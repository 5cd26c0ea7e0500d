/*
 * Turns the steps of a planned multiplication or division into Japanese or English text. Step
 * words a single step and is the shared base: Hints runs it over the whole plan, and Move puts it
 * above the phrase for the digit being entered. Nothing is kept between calls, so the text depends
 * only on the plan, the cue and the language passed in.
 */
#include "coach/ProductPhrases.h"

#include <array>

#include "coach/CoachPhrases.h"

namespace zorvella::coach {
namespace {

// Row a - 1, column b - 1: a × b as the 九九 is chanted, with its sound changes.
constexpr std::array<std::array<const char*, 9>, 9> kKuku = {{
    {"いんいち", "いんに", "いんさん", "いんし", "いんご", "いんろく", "いんしち", "いんはち",
     "いんく"},
    {"にいち", "ににん", "にさん", "にし", "にご", "にろく", "にしち", "にはち", "にく"},
    {"さんいち", "さんに", "さざん", "さんし", "さんご", "さぶろく", "さんしち", "さんぱ",
     "さんく"},
    {"しいち", "しに", "しさん", "しし", "しご", "しろく", "ししち", "しは", "しく"},
    {"ごいち", "ごに", "ごさん", "ごし", "ごご", "ごろく", "ごしち", "ごは", "ごっく"},
    {"ろくいち", "ろくに", "ろくさん", "ろくし", "ろくご", "ろくろく", "ろくしち", "ろくは",
     "ろっく"},
    {"しちいち", "しちに", "しちさん", "しちし", "しちご", "しちろく", "しちしち", "しちは",
     "しちく"},
    {"はちいち", "はちに", "はちさん", "はちし", "はちご", "はちろく", "はちしち", "はっぱ",
     "はっく"},
    {"くいち", "くに", "くさん", "くし", "くご", "くろく", "くしち", "くは", "くく"},
}};

// The product as the two digits it stands on: 6 is "06".
std::string TwoDigits(int product) {
  // Holds for 0 to 99, which covers products of two digits, at most 81.
  return std::string(1, static_cast<char>('0' + product / 10)) +
         static_cast<char>('0' + product % 10);
}

}  // namespace

const char* ProductPhrases::Kuku(int first, int second) {
  // The table starts at 1 × 1, so a factor of 0 must be turned away before 1 is subtracted for the
  // index.
  if (first < 1 || first > 9 || second < 1 || second > 9) return "";
  return kKuku[static_cast<size_t>(first - 1)][static_cast<size_t>(second - 1)];
}

std::string ProductPhrases::Step(const ProductStep& step, bool japanese) {
  const std::string product = TwoDigits(step.Product());
  switch (step.kind) {
    case ProductStepKind::AddProduct:
      if (japanese)
        return std::string(Kuku(step.first, step.second)) + "\u200b" + product + "をたす";
      return std::to_string(step.first) + " × " + std::to_string(step.second) + ": add " + product +
             ".";
    case ProductStepKind::TakeProduct:
      if (japanese)
        return std::string(Kuku(step.first, step.second)) + "\u200b" + product + "をひく";
      return std::to_string(step.first) + " × " + std::to_string(step.second) + ": take away " +
             product + ".";
    case ProductStepKind::SetQuotient:
      if (japanese) return std::to_string(step.first) + "をたてる";
      return "Set " + std::to_string(step.first) + " in the answer.";
  }
  return {};
}

std::vector<std::string> ProductPhrases::Hints(const ProductPlan& plan, bool japanese) {
  std::vector<std::string> hints;
  if (plan.start != 0) {
    const std::string dividend = std::to_string(plan.start);
    hints.push_back(japanese ? "まず\u200b" + dividend + "を\u200bおく"
                             : "First set " + dividend + ".");
  }
  // Keeps the order of ProductPlan::Rows, so hint i belongs to row i. For 12 ÷ 3 the English hints
  // are "First set 12.", "Set 4 in the answer." and "4 × 3: take away 12."
  for (const ProductStep& step : plan.Steps()) hints.push_back(Step(step, japanese));
  return hints;
}

std::string ProductPhrases::Move(const ProductPlan& plan, const CoachCue& cue, bool japanese) {
  if (cue.kind != CoachCue::Kind::Move || cue.step == nullptr) return {};
  const std::string digit = CoachPhrases::Step(*cue.step, cue.role, japanese);
  // The cue must come from a path laid with this plan's rows, since its row number is what selects
  // the step. In a division row 0 sets the dividend and has no step.
  const ProductStep* step = plan.StepOfRow(cue.row);
  if (step == nullptr) return digit;
  return Step(*step, japanese) + "\n" + digit;
}

}  // namespace zorvella::coach
