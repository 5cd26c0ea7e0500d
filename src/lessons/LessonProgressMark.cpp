/*
 * Recolours a lesson's title button and switches its ring, lock and arrow from a single progress
 * value; a part left unset is passed over.
 */
#include "lessons/LessonProgressMark.h"

#include "core/SceneTexts.h"
#include "platform/Image.h"
#include "platform/LabelButton.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"

namespace zorvella {

void LessonProgressMark::Show(LessonProgress progress) {
  shown_ = progress;
  const bool next = progress == LessonProgress::Next;
  if (Button != nullptr) Button->color = next ? NextColor : OtherColor;
  if (Topic != nullptr) Topic->color = next ? NextInk : OtherInk;
  // The disc and its number swap accent and ink: on the next lesson the button itself takes the
  // accent, so a disc in NextColor would vanish into it.
  if (Disc != nullptr) Disc->color = next ? NextInk : NextColor;
  if (Number != nullptr) Number->color = next ? NextColor : NextInk;
  if (PassedRing != nullptr) PassedRing->gameObject().SetActive(progress == LessonProgress::Passed);
  if (Lock != nullptr) Lock->SetActive(progress == LessonProgress::Locked);
  if (NextArrow != nullptr) NextArrow->SetActive(next);
  // A locked lesson is greyed, which a reader says already.
  if (Button != nullptr) {
    Button->spokenState = SpokenState({.passed = progress == LessonProgress::Passed, .next = next},
                                      TextsAreJapanese(scene()));
  }
}

}  // namespace zorvella
