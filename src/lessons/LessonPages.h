#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/DeferredSwitch.h"
#include "platform/Component.h"

namespace zorvella {

// A lesson's explanation pages in one language, flipped one at a time. Reading to the end, or
// opening the lesson's web page, marks the explanation as read, which opens the practice. The
// pages always open on the first page: they are reset when they open, when they close and at
// the finish. Page steps and the window's show and hide wait for its next frame step.
//
//   on page            Next                           Back
//   0 of 3             to 1, Back usable              (not usable)
//   1 of 3             to 2, Finish instead of Next   to 0, Back unusable
//   2 of 3 (last)      Finish: read, menu refreshed   to 1, Next instead of Finish
class LessonPages : public Component {
 public:
  SceneObject* ThisWindow = nullptr;
  SceneObject* MenueWindow = nullptr;
  std::vector<SceneObject*> Pages;
  SceneObject* NextButton = nullptr;
  SceneObject* BackButton = nullptr;
  SceneObject* FinButton = nullptr;
  SceneObject* AppData = nullptr;
  std::string URL;
  // Gives the address of the lesson's web page when the web button is tapped, for pages that
  // write their web page on demand; URL serves when it is unset.
  std::function<std::string()> WebPageAddress;

  void SetLessonIndex(int index) { _lessonID = index; }
  void EnableWindow();
  void DisableWindow();
  void Reset();
  // Next and Finish are both bound here: on the last page it is the finish.
  void OnClickNextButton();
  void OnClickBackButton();
  void OnClickToWebButton();

  int page() const { return nowPage; }

  void Start() override;
  void Update(float dt) override;

 private:
  DeferredSwitch switch_;
  int _lessonID = 0;
  int nowPage = 0;
  bool isPageChanging = false;
  bool toNextPage = false;
};

}  // namespace zorvella
