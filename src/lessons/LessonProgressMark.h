#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace zorvella {

class Image;
class LabelButton;
class TextLabel;

// Where a learner stands with one lesson, as the title shows it on the lesson's button.
enum class LessonProgress { Locked, Open, Next, Passed };

// The marks on a title lesson button: a red ring round the number once the lesson's test is
// passed, a lock while the lesson is closed, and the accent colour and an arrow on the one
// lesson to do next, so a new learner's eye goes to lesson 1 first. Each state has a shape of
// its own (an open lesson has none), for an eye that tells the colours apart poorly.
class LessonProgressMark : public Component {
 public:
  LabelButton* Button = nullptr;
  TextLabel* Topic = nullptr;
  Image* Disc = nullptr;  // behind the number, in NextInk on the next lesson's accent
  TextLabel* Number = nullptr;
  Image* PassedRing = nullptr;
  SceneObject* Lock = nullptr;
  SceneObject* NextArrow = nullptr;
  Color NextColor;
  Color NextInk;
  Color OtherColor;
  Color OtherInk;

  // Shows the marks, and names them for a reader in the texts' language.
  void Show(LessonProgress progress);
  LessonProgress shown() const { return shown_; }

 private:
  LessonProgress shown_ = LessonProgress::Locked;
};

}  // namespace zorvella
