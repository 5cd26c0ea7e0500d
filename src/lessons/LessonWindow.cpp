/*
 * Ties one lesson's menu and explanation pages to a window that fades. Awake hands the lesson
 * index down, Start settles which pages are used and hides the window, and the click handlers then
 * fade it or open the pages.
 */
#include "lessons/LessonWindow.h"

#include "core/SceneRefs.h"
#include "core/SceneTexts.h"
#include "lessons/LessonMenu.h"
#include "lessons/LessonPages.h"
#include "platform/Scene.h"

namespace zorvella {

void LessonWindow::Awake() {
  RequireComponent<LessonMenu>(MenuWindow, "LessonWindow.MenuWindow").SetLessonIndex(LessonIDIndex);
  for (SceneObject* pages : {ExplainWindow, ExplainWindowE, ExplainWindowJ}) {
    if (pages != nullptr) {
      RequireComponent<LessonPages>(pages, "LessonWindow explanation")
          .SetLessonIndex(LessonIDIndex);
    }
  }
}

void LessonWindow::Start() {
  // Every candidate already got the index in Awake, so the one picked here needs no second
  // hand-over.
  if (ExplainWindow == nullptr) {
    ExplainWindow = TextsAreJapanese(scene()) ? ExplainWindowJ : ExplainWindowE;
  }
  fade_.HideAtOnce(ThisWindow);
}

void LessonWindow::Update(float dt) { fade_.Step(ThisWindow, dt); }

void LessonWindow::EnableWindow() {
  fade_.FadeIn();
  RequireComponent<LessonMenu>(MenuWindow, "LessonWindow.MenuWindow").EnableWindow();
}

void LessonWindow::DisableWindow() { fade_.FadeOut(ThisWindow); }

void LessonWindow::OnClickExplainButton() {
  RequireComponent<LessonPages>(ExplainWindow, "LessonWindow.ExplainWindow").EnableWindow();
}

}  // namespace zorvella
