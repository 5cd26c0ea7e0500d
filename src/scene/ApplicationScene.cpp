#include "scene/ApplicationScene.h"

#include "anzan/AnzanLadderWindow.h"
#include "exams/ExamMenuWindow.h"
#include "lessons/LessonMenu.h"
#include "lessons/LessonWindow.h"
#include "lessons/TitleWindow.h"
#include "platform/Scene.h"
#include "progress/ProgressWindow.h"
#include "scene/AdvertBuilder.h"
#include "scene/AnzanBuilder.h"
#include "scene/BoardBuilder.h"
#include "scene/CoachBuilder.h"
#include "scene/CoreObjects.h"
#include "scene/ExamBuilder.h"
#include "scene/LessonBuilder.h"
#include "scene/LessonTopics.h"
#include "scene/LessonWindowsBuilder.h"
#include "scene/ProgressBuilder.h"
#include "scene/RateDialogBuilder.h"
#include "scene/SceneContext.h"
#include "scene/SettingsBuilder.h"
#include "scene/TimeAttackBuilder.h"
#include "scene/TitleBuilder.h"
#include "scene/UiKit.h"
#include "settings/SettingWindow.h"
#include "timeattack/TimeAttackWindow.h"

namespace zorvella {
namespace {

// A lesson's way in from the title and out again, and its practice and test, opened from its
// menu and leading back to it.
void BindLesson(const TitleObjects& title, int lesson, const LessonObjects& objects,
                const DrillObjects& practice, const DrillObjects& test) {
  TitleWindow& titleWindow = *title.title;
  LessonWindow& window = *objects.window;
  LessonMenu& menu = *objects.menu;
  ui::OnClick(*title.lessonButtons[lesson], [&titleWindow, &window] {
    titleWindow.DisableWindow();
    window.EnableWindow();
  });
  ui::OnClick(*objects.backButton, [&titleWindow, &window] {
    window.DisableWindow();
    titleWindow.EnableWindow();
  });
  for (const DrillObjects* drill : {&practice, &test}) {
    LabelButton& opener = drill == &practice ? *objects.practiceButton : *objects.testButton;
    ui::OnClick(opener, [&menu, open = drill->open] {
      menu.DisableWindow();
      open();
    });
    // After the window's own Exit: the menu comes back with its marks refreshed.
    ui::OnClick(*drill->finishButton, [&menu] { menu.EnableWindow(); });
  }
  // After the practice's own leaving: straight on to the test.
  if (practice.takeTestButton != nullptr) {
    ui::OnClick(*practice.takeTestButton, [openTest = test.open] { openTest(); });
  }
}

// The time attack and the settings, opened from the title and leading back to it.
void BindTimeAttackAndSettings(const TitleObjects& title, const TimeAttackObjects& timeAttack,
                               const SettingsObjects& settings) {
  TitleWindow& titleWindow = *title.title;
  TimeAttackWindow& attack = *timeAttack.window;
  SettingWindow& setting = *settings.window;
  ui::OnClick(*title.timeAttackButton, [&titleWindow, &attack] {
    titleWindow.DisableWindow();
    attack.EnableWindow();
  });
  ui::OnClick(*timeAttack.exitButton, [&titleWindow] { titleWindow.EnableWindow(); });
  ui::OnClick(*title.settingsButton, [&titleWindow, &setting] {
    titleWindow.DisableWindow();
    setting.EnableWindow();
  });
  for (LabelButton* exit : {settings.saveExitButton, settings.exitButton}) {
    ui::OnClick(*exit, [&titleWindow] { titleWindow.EnableWindow(); });
  }
}

// The review, opened from the title and leading back to it.
void BindReview(const TitleObjects& title, const DrillObjects& review) {
  TitleWindow& titleWindow = *title.title;
  ui::OnClick(*title.reviewButton, [&titleWindow, open = review.open] {
    titleWindow.DisableWindow();
    open();
  });
  ui::OnClick(*review.finishButton, [&titleWindow] { titleWindow.EnableWindow(); });
}

// The learner's progress, opened from the title and leading back to it.
void BindProgress(const TitleObjects& title, const ProgressObjects& progress) {
  TitleWindow& titleWindow = *title.title;
  ProgressWindow& window = *progress.window;
  ui::OnClick(*title.progressButton, [&titleWindow, &window] {
    titleWindow.DisableWindow();
    window.EnableWindow();
  });
  ui::OnClick(*progress.backButton, [&titleWindow] { titleWindow.EnableWindow(); });
}

// Mental arithmetic's ladder, opened from the title and leading back to it; hidden beads, opened
// from the ladder and leading back to it.
void BindAnzan(const TitleObjects& title, const AnzanObjects& anzan,
               const DrillObjects& hiddenBeads) {
  TitleWindow& titleWindow = *title.title;
  AnzanLadderWindow& ladder = *anzan.ladder;
  ui::OnClick(*title.anzanButton, [&titleWindow, &ladder] {
    titleWindow.DisableWindow();
    ladder.EnableWindow();
  });
  ui::OnClick(*anzan.backButton, [&titleWindow] { titleWindow.EnableWindow(); });
  ui::OnClick(*anzan.hiddenBeadsButton, [&ladder, open = hiddenBeads.open] {
    ladder.DisableWindow();
    open();
  });
  ui::OnClick(*hiddenBeads.finishButton, [&ladder] { ladder.EnableWindow(); });
}

// The grade exams' menu, opened from the title and from the progress's exams page, and leading
// back to the title.
void BindExams(const TitleObjects& title, const ProgressObjects& progress,
               const ExamObjects& exams) {
  TitleWindow& titleWindow = *title.title;
  ExamMenuWindow& menu = *exams.menu;
  ui::OnClick(*title.examButton, [&titleWindow, &menu] {
    titleWindow.DisableWindow();
    menu.EnableWindow();
  });
  ui::OnClick(*progress.examsButton, [&window = *progress.window, &menu] {
    window.DisableWindow();
    menu.EnableWindow();
  });
  ui::OnClick(*exams.backButton, [&titleWindow] { titleWindow.EnableWindow(); });
}

}  // namespace

void BuildApplicationScene(Scene& scene) {
  ApplicationSceneBuilder builder(scene);
  builder.BuildFirstScreen();
  builder.BuildRest();
}

void ApplicationSceneBuilder::BuildFirstScreen() {
  SceneObject& root = scene_.root();
  BuildCoreObjects(root);
  context_.appData = root.Find("AppData");
  context_.admob = &BuildAdverts(root);
  const BoardObjects board = BuildBoard(root);
  BuildBoardCue(board);
  context_.soroban = board.board;
  context_.boardMaterial = board.material;
  title_ = BuildTitle(root, context_);
  context_.titleWindow = &title_.title->gameObject();
  const int aboveFrom = root.childCount();
  settings_ = BuildSettings(root, context_);
  title_.title->RateWindow = &BuildRateDialog(root, context_).gameObject();
  for (int i = aboveFrom; i < root.childCount(); ++i) above_.push_back(root.child(i));
}

void ApplicationSceneBuilder::BuildRest() {
  // Drawing order, back to front: the title, the lesson windows, the practices, tests and the
  // review, the hint bubbles over them, the progress, the time attack, the settings, and the
  // review dialog over everything.
  SceneObject& root = scene_.root();
  SceneObject& lessons = root.AddChild("Lessons");
  SceneObject& drills = root.AddChild("Drills");
  SceneObject& numberHint = BuildHintBubble(root, HintPlace::UnderNumber);
  SceneObject& rowsHint = BuildHintBubble(root, HintPlace::BesideRows);
  LessonWindow* previousWindow = nullptr;
  LabelButton* previousNext = nullptr;
  for (int lesson = 0; lesson < kLessonCount; ++lesson) {
    const LessonObjects objects = BuildLesson(lessons, context_, lesson);
    const DrillObjects practice =
        BuildPractice(drills, context_, lesson, lesson == 0 ? numberHint : rowsHint);
    const DrillObjects test = BuildTest(drills, context_, lesson);
    BindLesson(title_, lesson, objects, practice, test);
    // After the test's own leaving: the lesson passed gives way to this one's menu.
    if (previousNext != nullptr) {
      ui::OnClick(*previousNext, [previousWindow, &window = *objects.window] {
        previousWindow->DisableWindow();
        window.EnableWindow();
      });
    }
    previousWindow = objects.window;
    previousNext = test.nextLessonButton;
  }
  BindReview(title_, BuildReview(drills, context_, rowsHint));
  const DrillObjects hiddenBeads = BuildHiddenBeads(drills, context_, rowsHint);
  const ProgressObjects progress = BuildProgress(root);
  BindProgress(title_, progress);
  BindAnzan(title_, BuildAnzan(root, context_), hiddenBeads);
  BindExams(title_, progress, BuildExams(root, context_));
  const TimeAttackObjects timeAttack = BuildTimeAttack(root, context_);
  BindTimeAttackAndSettings(title_, timeAttack, settings_);
  for (SceneObject* object : above_) object->SetParent(root);
  above_.clear();
}

}  // namespace zorvella
