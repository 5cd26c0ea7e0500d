#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace zorvella {

// The result window of a time-attack run (not the ranking entry of the same name nested in
// ApplicationData). The run hands it the answers, the category and the time; it draws one mark
// per answer, then shows the time and a notice, and either Retry and Exit or, for a ranked time,
// the name input and the Set button. The ranking is written only when Set is pressed.
//
//   state         after                          shown
//   drawing       SetEnableWindow                marks; no time, no notice, no buttons
//   no record     mark 0 drawn, a wrong answer   "No record", notice, Retry, Exit
//   not ranked    mark 0 drawn, all right        time, notice, Retry, Exit
//   name entry    mark 0 drawn, ranked           time(RankN), empty input, Set (off), notice
//   registered    Set with a name                time(RankN), Retry, Exit
class TimeAttackResult : public Component {
 public:
  // Every mark draws itself over this time, all at once.
  static constexpr float kMarkSeconds = 0.7f;

  SceneObject* NoticeText = nullptr;
  SceneObject* RetryNewButton = nullptr;
  SceneObject* FinishButton = nullptr;
  SceneObject* TimeText = nullptr;
  SceneObject* RegisterButton = nullptr;
  SceneObject* NameInput = nullptr;
  std::vector<SceneObject*> ResultImage;  // one ResultMaruBatsu per problem, in problem order
  SceneObject* AppData = nullptr;
  SceneObject* ResultText = nullptr;
  SceneObject* NoteText1Text = nullptr;
  SceneObject* NoteText2Text = nullptr;
  std::vector<bool> Results;

  void ClearResult();
  void SetResult(bool result) { Results.push_back(result); }
  void SetTime(int time) { _time = time; }
  void SetCategory(int cat) { _category = cat; }
  void SetEnableWindow();
  void SetDisabelWindow();
  void OnClickRegisterButton();
  void OnNameEdited();

  bool IsPreparingResult() const { return isPreparingResult; }
  int32_t NewRank() const { return _newRank; }

  void Start() override;
  void Update(float dt) override;

 private:
  void setLocality();
  void ShowResult();

  bool isPreparingResult = false;
  int32_t _time = 0;
  int32_t _category = 0;
  bool _isResultOK = false;
  int32_t _newRank = -1;
  std::string _rankinStr = "ランクイン！名前を登録しよう！";
  std::string _rankinStrE = "Ranked in! Register your name!";
  std::string _outOfRankStr = "5位以内を目指してがんばろう!";
  std::string _outOfRankStrE = "No ranked..";
  std::string _resultNGStr = "計算を間違えないように\n注意しよう！";
  std::string _resultNGStrE = "Be careful not to make\n a mistake.";
  std::string _timeResultStr = "記録なし";
  std::string _timeResultStrE = "No record";
};

}  // namespace zorvella
