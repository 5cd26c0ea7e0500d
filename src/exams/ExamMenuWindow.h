#pragma once

#include <array>
#include <vector>

#include "core/DeferredSwitch.h"
#include "platform/ChoiceLook.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "problems/ExamFormat.h"

namespace zorvella {

class ApplicationData;

// The mock grade exams: the League's abacus papers, the Federation's and its mental paper, each
// level a button. The chosen level shows its sections, time and pass rule, the ready mark where
// the estimate of passing reaches it, and its latest sittings; Start sits it. A paper that needs
// multiplication or division opens once its lessons are passed: until then it names them, and
// has no Start. Opens on the level of the latest sitting, else the first.
// Shown and hidden by the deferred switch.
class ExamMenuWindow : public Component {
 public:
  static constexpr int kLeagueLevels = 10;
  static constexpr int kFederationLevels = 8;
  static constexpr int kMentalLevels = 4;
  static constexpr int kLevels = kLeagueLevels + kFederationLevels + kMentalLevels;
  static constexpr int kHistoryLines = 2;  // the room above the board holds two

  // Set in the scene.
  SceneObject* ThisWindow = nullptr;
  SceneObject* AppData = nullptr;
  SceneObject* Sitting = nullptr;  // carries ExamSittingWindow
  std::array<SceneObject*, kLevels> LevelButtons{};
  SceneObject* DetailText = nullptr;
  SceneObject* RuleText = nullptr;
  SceneObject* HistoryText = nullptr;
  SceneObject* StartButton = nullptr;
  ChoiceLook LevelLook;  // the chosen level's button and the others'

  // The papers offered, in the order of the buttons: the League's from 15級 to 6級, the
  // Federation's from 10級, then the mental paper's from 10級.
  static std::vector<const exams::ExamFormat*> OfferedFormats();

  void Start() override;
  void Update(float dt) override;

  void EnableWindow();
  void DisableWindow();
  void OnClickLevel(int level);
  void OnClickStart();

  const exams::ExamFormat& chosen() const { return *offered_[chosen_]; }
  // Whether the learner has passed every lesson the chosen paper asks for.
  bool ChosenOpens() const;

 private:
  ApplicationData& Store() const;
  void Refresh();

  DeferredSwitch switch_;
  std::vector<const exams::ExamFormat*> offered_ = OfferedFormats();
  int chosen_ = 0;
};

}  // namespace zorvella
