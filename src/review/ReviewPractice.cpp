#include "review/ReviewPractice.h"

#include "coach/Mastery.h"
#include "core/SceneTexts.h"
#include "progress/LearnerProgress.h"

namespace zorvella {

std::string TrainedTechniquesText(const coach::TechniqueSet& trained, bool japanese) {
  if (trained.none()) return {};
  std::string text = japanese ? "ふくしゅうした わざ：" : "You practised:";
  for (const coach::TechniqueGroupInfo& group : coach::TechniqueGroups()) {
    std::string line;
    for (const coach::Technique& technique : coach::Techniques()) {
      if (technique.group != group.group || !trained[coach::IndexOf(technique.id)]) continue;
      line += line.empty() ? (japanese ? "：" : ": ") : (japanese ? "、" : ", ");
      line += japanese ? technique.labelJ : technique.labelE;
    }
    if (line.empty()) continue;
    text += "\n";
    text += japanese ? group.nameJ : group.nameE;
    // The group of one technique is named by the group alone.
    if (group.group != coach::TechniqueGroup::Direct) text += line;
  }
  return text;
}

std::string FlashSuggestion(bool japanese) {
  return japanese ? "レッスンの わざは ぜんぶ {身|み}に ついたね。\n"
                    "「あんざん」の フラッシュに ちょうせんしよう！"
                  : "Every lesson technique is known:\ntry flash anzan in Mental math!";
}

std::string ReviewPractice::ResultAddendum() const {
  const bool japanese = TextsAreJapanese(scene());
  // With nothing left to learn on the beads, the next step is in the head: the suggestion
  // takes the place of the list of what was trained, which would name every technique.
  if (LearnerProgress* progress = series().progress;
      progress != nullptr &&
      coach::KnowsEveryLessonTechnique(progress->Book().model(), progress->today())) {
    return FlashSuggestion(japanese);
  }
  coach::TechniqueSet trained;
  for (SceneObject* panel : series().ExecuteProblems) {
    if (const ReviewProblem* problem = panel->GetComponent<ReviewProblem>()) {
      trained |= problem->Trained();
    }
  }
  return TrainedTechniquesText(trained, japanese);
}

}  // namespace zorvella
