#include "review/ReviewPractice.h"

#include "core/SceneTexts.h"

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

std::string ReviewPractice::ResultAddendum() const {
  coach::TechniqueSet trained;
  for (SceneObject* panel : series().ExecuteProblems) {
    if (const ReviewProblem* problem = panel->GetComponent<ReviewProblem>()) {
      trained |= problem->Trained();
    }
  }
  return TrainedTechniquesText(trained, TextsAreJapanese(scene()));
}

}  // namespace zorvella
