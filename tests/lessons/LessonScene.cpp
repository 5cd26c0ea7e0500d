/*
 * Builds the scene the lesson tests run in, using the lessons' own window, problem and result
 * components. Build first makes the objects the windows share, then stamps out a practice and a
 * test for each lesson from templates, because each lesson is a type of its own. AddSeriesWindow
 * lays out what both kinds have in common and hands back the window and result components, to
 * which AddPractice and AddTest add what only their kind has. Control comes back later through the
 * button callbacks, which call straight into those components, so the components must live as long
 * as their buttons.
 */
#include "LessonScene.h"

#include <utility>

#include "lessons/HintShow.h"
#include "lessons/PracticeLesson.h"
#include "lessons/PracticeResult.h"
#include "lessons/ResultMaruBatsu.h"
#include "lessons/TestLesson.h"
#include "lessons/TestResult.h"
#include "platform/FadeGroup.h"
#include "platform/Scene.h"
#include "products/ProductLessonTable.h"
#include "scene/BoardBuilder.h"
#include "scene/CoreObjects.h"
#include "scene/UiKit.h"
#include "services/Admob.h"

namespace zorvella {
namespace {

using ui::Box;

// The practice whose panels all carry SameTextProblem.
class SameTextPractice final : public PracticeWindow {
 public:
  using Problem = SameTextProblem;
  // The type given to FindProblem must be the one named by Problem: AddSeriesWindow puts a Problem
  // component on each panel, and the window looks for it there through this function.
  SameTextPractice() : PracticeWindow(kLessonTable[0], &FindProblem<SameTextProblem>) {}
};

// Objects made once by Build and held here without ownership. The windows get the same board and
// store, so what one of them leaves there is met by the next.
struct Shared {
  SceneObject* appData;
  SceneObject* board;
  SceneObject* admob;
};

// Unlike a plain ui::AddLabel, the label gets a fade group of its own, so it can be faded apart
// from its parent.
SceneObject& AddShownLabel(SceneObject& parent, std::string name, std::string_view text,
                           const Rect& box) {
  SceneObject& object = ui::AddLabel(parent, std::move(name), text, box).gameObject();
  ui::AddGroup(object);
  return object;
}

// The panels of a window lie in the same box, one over the other, so they are told apart by the
// index in their name and not by place.
template <class Problem>
SceneObject* AddPanel(SceneObject& window, int index) {
  SceneObject& panel =
      ui::AddObject(window, "Problem" + std::to_string(index), Box(200, 700, 320, 300));
  ui::AddGroup(panel);
  Problem& problem = panel.AddComponent<Problem>();
  problem.ProblemText =
      &ui::AddLabel(panel, "ProblemText", "", Box(200, 800, 320, 200)).gameObject();
  problem.TitleText =
      &ui::AddLabel(panel, "TitleText", "下の問題を計算しよう", Box(200, 1000, 320, 60))
           .gameObject();
  // Decided at compile time: a problem class without an AnswerText member skips the label and
  // still compiles.
  if constexpr (requires { problem.AnswerText; }) {
    problem.AnswerText =
        &ui::AddLabel(panel, "AnswerText", "", Box(200, 720, 320, 60)).gameObject();
  }
  return &panel;
}

template <class Fn>
SceneObject* AddBoundButton(SceneObject& window, std::string name, std::string_view caption,
                            const Rect& box, Fn&& onClick) {
  LabelButton& button = ui::AddButton(window, std::move(name), caption, box);
  ui::OnClick(button, std::forward<Fn>(onClick));
  return &button.gameObject();
}

// One mark per slot: a red ring in Japanese, a tick in English, a cross when wrong.
SceneObject* AddSlot(SceneObject& result, int index) {
  // Slots are 120 wide with a gap of 10, so slot 0 starts at 40 and slot 4 at 560, ending at 680
  // like the window's other full-width boxes.
  const float left = 40.0f + 130.0f * static_cast<float>(index);
  SceneObject& slot =
      ui::AddObject(result, "Slot" + std::to_string(index), Box(left, 560, 120, 120));
  auto& mark = slot.AddComponent<ResultMaruBatsu>();
  // A mark starts with nothing filled and fully transparent, so a slot looks empty until its
  // result is revealed. The three marks share one box.
  auto addMark = [&](const char* name, ImageShape shape, Color color) {
    Image& image = ui::AddImage(slot, name, Box(left, 560, 120, 120), shape, color);
    image.fillAmount = 0.0f;
    ui::AddGroup(image.gameObject()).alpha = 0.0f;
    return &image.gameObject();
  };
  mark.MaruImage = addMark("Maru", ImageShape::Ring, ui::kCorrect);
  mark.MaruImageE = addMark("MaruE", ImageShape::Check, ui::kCorrect);
  mark.BatsuImage = addMark("Batsu", ImageShape::Cross, ui::kWrong);
  return &slot;
}

// What a practice and a test have alike: the window, its titles, its panels, its result
// window with its title, note and slots, and the four series buttons, bound.
template <class Window, class Result>
std::pair<Window*, Result*> AddSeriesWindow(SceneObject& root, const std::string& name,
                                            const Shared& shared, int panels,
                                            const char* englishTitle) {
  SceneObject& window = ui::AddWindow(root, name);
  auto& w = window.AddComponent<Window>();
  w.ThisWindow = &window;
  w.Soroban = shared.board;
  w.Admob = shared.admob;
  w.TitleText = &AddShownLabel(window, "TitleText", "れんしゅう", Box(40, 1200, 640, 60));
  w.TitleTextE = &AddShownLabel(window, "TitleTextE", englishTitle, Box(40, 1200, 640, 60));
  for (int i = 0; i < panels; ++i) {
    // The order of this list is the panel number: the panel at position 1 is "Problem1".
    w.Problems.push_back(AddPanel<typename Window::Problem>(window, i));
  }

  SceneObject& resultWindow = ui::AddWindow(window, "Result");
  auto& result = resultWindow.AddComponent<Result>();
  w.ResultWindow = &resultWindow;
  result.AppData = shared.appData;
  result.TitleText =
      &ui::AddLabel(resultWindow, "Title", "けっか", Box(40, 1100, 640, 60)).gameObject();
  result.NoticeText =
      &ui::AddLabel(resultWindow, "Notice", "", Box(40, 620, 640, 100)).gameObject();
  // There are more slots than panels (5 against 3 or 4), so the slots beyond the series asked have
  // no result to show.
  for (int i = 0; i < LessonScene::kSlots; ++i) {
    result.ResultImage.push_back(AddSlot(resultWindow, i));
  }

  // The capture refers to the component itself and not to a local of this function, so it still
  // holds after the return.
  w.StartButton = AddBoundButton(window, "Start", "はじめる", Box(40, 1050, 300, 92),
                                 [&w] { w.OnClickStartButton(); });
  w.FinishButton = AddBoundButton(window, "Finish", "おわる", Box(380, 1050, 300, 92),
                                  [&w] { w.OnClickFinishButton(); });
  w.AnswerButton = AddBoundButton(window, "Answer", "こたえる", Box(40, 500, 300, 92),
                                  [&w] { w.OnClickAnswerButton(); });
  // Asking a new series goes through the same handler as Start.
  w.RetryNewButton = AddBoundButton(window, "RetryNew", "もういちど", Box(260, 950, 200, 92),
                                    [&w] { w.OnClickStartButton(); });
  // Window and result point to the same button objects. These are children of the window, so their
  // paths have no "Result" in them.
  result.RetryNewButton = w.RetryNewButton;
  result.FinishButton = w.FinishButton;
  return {&w, &result};
}

template <class Practice>
void AddPractice(SceneObject& root, const std::string& name, const Shared& shared) {
  auto [practice, result] = AddSeriesWindow<Practice, PracticeResult>(
      root, name, shared, LessonScene::kPracticePanels, "Practice");
  SceneObject& window = *practice->ThisWindow;
  practice->PracticeTitleWindow =
      &AddShownLabel(window, "TitlePanel", "れんしゅう", Box(40, 900, 640, 200));
  for (int i = 0; i < LessonScene::kSlots; ++i) {
    // Captions count from 1 while names count from 0: "Caption0" reads "1". Each has its slot's
    // left edge and begins at 680, where the slot's box (560 + 120) ends.
    result->ResultTitleImage.push_back(
        &ui::AddLabel(*practice->ResultWindow, "Caption" + std::to_string(i), std::to_string(i + 1),
                      Box(40.0f + 130.0f * static_cast<float>(i), 680, 120, 40))
             .gameObject());
  }
  // The pointer is copied into the callback, because the name it was bound to ends with this
  // function.
  practice->HintButton = AddBoundButton(window, "Hint", "ヒント", Box(380, 500, 300, 92),
                                        [practice = practice] { practice->OnClickHintButton(); });
  practice->RetryWrongButton =
      AddBoundButton(window, "RetryWrong", "まちがい", Box(40, 950, 200, 92),
                     [practice = practice] { practice->OnClickWrongProblemButton(); });
  result->RetryWrongButton = practice->RetryWrongButton;

  // The bubble on top of everything of the window, its whole face a touch target.
  SceneObject& bubble = ui::AddObject(window, "Bubble", Box(40, 620, 640, 300));
  // Transparent and letting touches through, or the unseen bubble would take taps meant for what
  // lies beneath it.
  FadeGroup& group = ui::AddGroup(bubble);
  group.alpha = 0.0f;
  group.blocksInput = false;
  auto& hint = bubble.AddComponent<HintShow>();
  hint.HintImage = &bubble;
  hint.HintText = &ui::AddLabel(bubble, "Text", "", Box(40, 620, 640, 300)).gameObject();
  Button& tap = ui::AddObject(bubble, "Tap", Box(40, 620, 640, 300)).AddComponent<Button>();
  tap.size = {640, 300};
  tap.color = ui::kCard;
  ui::OnClick(tap, [&hint] { hint.OnClick(); });
  practice->HintImage = &bubble;
}

template <class Test>
void AddTest(SceneObject& root, const std::string& name, const Shared& shared, bool lastLesson) {
  auto [test, result] = AddSeriesWindow<Test, TestResult>(
      root, name, shared, LessonScene::kTestPanels, "Promotion Exam.");
  test->TestTitleWindow =
      &AddShownLabel(*test->ThisWindow, "TitlePanel", "テスト", Box(40, 900, 640, 200));
  result->isLastLesson = lastLesson;
}

}  // namespace

// Text and answer are the same on each call, so a series cannot get a different problem by drawing
// again. ProblemText must be set before the call, as AddPanel does.
std::string SameTextProblem::Create() {
  ExpectedAnswerValue = 7;
  AnswerValue = 0;
  ProblemText->GetComponent<TextLabel>()->SetText("7\n");
  return "7\n";
}

void LessonScene::Build(Scene& scene) {
  SceneObject& root = scene.root();
  BuildCoreObjects(root);
  // BuildCoreObjects has to run first, since "AppData" is looked up by name. The members are
  // filled from left to right, so the board is built before the advert object is added.
  Shared shared{root.Find("AppData"), BuildBoard(root).board, &root.AddChild("Admob")};
  auto& admob = shared.admob->AddComponent<Admob>();
  // Both platforms get the same unit names, so a test can expect the same names on either.
  for (int unit = 0; unit < 8; ++unit) {
    admob.AndroidUnitIDs.push_back("banner-" + std::to_string(unit));
    admob.IphoneUnitIDs.push_back("banner-" + std::to_string(unit));
  }
  admob.AndroidUnitInterstitialIDs = {"interstitial-0"};
  admob.IphoneUnitInterstitialIDs = {"interstitial-0"};

  // The lesson number is a template argument, so a run-time loop could not supply it. Index 0
  // gives lesson 1, the practices are added before the tests, and only lesson 7 is flagged as
  // last.
  [&]<int... Index>(std::integer_sequence<int, Index...>) {
    (AddPractice<PracticeLesson<Index + 1>>(root, Practice(Index + 1), shared), ...);
    (AddTest<TestLesson<Index + 1>>(root, Test(Index + 1), shared, Index + 1 == 7), ...);
  }
  (std::make_integer_sequence<int, 7>{});
  // Here the pack holds the lesson numbers themselves, so nothing is added to them.
  [&]<int... Lesson>(std::integer_sequence<int, Lesson...>) {
    (AddPractice<ProductPractice<Lesson>>(root, Practice(Lesson), shared), ...);
    (AddTest<ProductTest<Lesson>>(root, Test(Lesson), shared, Lesson == kLastProductLesson), ...);
  }
  (std::integer_sequence<int, 8, 9, 10, 11, 12, 13, 14>{});
  AddPractice<SameTextPractice>(root, "PracticeSame", shared);
}

}  // namespace zorvella
