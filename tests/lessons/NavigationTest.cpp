/*
 * Drives the lesson menu, the explanation pages and the title window in a headless host, then
 * reads back what is shown, faded or enabled. The page and menu tests use a small scene wired by
 * hand, while the title tests build the whole application scene. ApplicationData links the
 * windows: finishing or opening an explanation is recorded there, and the menu and title take
 * their buttons from it when enabled. Some effects are checked right after the call and others
 * after a step, so the place of each Step matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ApplicationData.h"
#include "hosts/headless/HeadlessHost.h"
#include "lessons/LessonMenu.h"
#include "lessons/LessonPages.h"
#include "lessons/TitleWindow.h"
#include "platform/FadeGroup.h"
#include "platform/Image.h"
#include "platform/LabelButton.h"
#include "scene/ApplicationScene.h"
#include "scene/CoreObjects.h"
#include "scene/UiKit.h"

namespace zorvella {
namespace {

// A lesson menu and explanation pages of a chosen length, wired as the application wires them.
void BuildMenuAndPages(Scene& scene, int pages) {
  SceneObject& root = scene.root();
  // Has to come before the windows, because both look up AppData under the root while they are
  // being wired.
  BuildCoreObjects(root);
  SceneObject& menuWindow = ui::AddWindow(root, "Menu");
  auto& menu = menuWindow.AddComponent<LessonMenu>();
  menu.ThisWindow = &menuWindow;
  menu.AppData = root.Find("AppData");
  // The helpers return the scene object rather than the component, which is what the menu and page
  // fields hold.
  auto button = [&](SceneObject& parent, const char* name) {
    return &ui::AddButton(parent, name, name, ui::Box(0, 0, 10, 10)).gameObject();
  };
  auto image = [&](SceneObject& parent, std::string name) {
    return &ui::AddImage(parent, std::move(name), ui::Box(0, 0, 10, 10), ImageShape::Circle, {})
                .gameObject();
  };
  menu.LessonButton = button(menuWindow, "Explain");
  menu.PracticeButton = button(menuWindow, "Practice");
  menu.TestButton = button(menuWindow, "Test");
  menu.BackButton = button(menuWindow, "Back");
  menu.ExplainCheckImage = image(menuWindow, "ExplainCheck");
  menu.TestCheckImage = image(menuWindow, "TestCheck");
  // The order of this list is the order in which the marks light up, from Mark0 on.
  for (int i = 0; i < 5; ++i)
    menu.PracticeCount.push_back(image(menuWindow, "Mark" + std::to_string(i)));

  SceneObject& pagesWindow = ui::AddWindow(root, "Pages");
  auto& explanation = pagesWindow.AddComponent<LessonPages>();
  explanation.ThisWindow = &pagesWindow;
  explanation.MenueWindow = &menuWindow;
  explanation.AppData = root.Find("AppData");
  // The address opened by the web button as long as no WebPageAddress function is set.
  explanation.URL = "https://example.invalid/lesson";
  explanation.NextButton = button(pagesWindow, "Next");
  explanation.BackButton = button(pagesWindow, "Back");
  explanation.FinButton = button(pagesWindow, "Fin");
  for (int i = 0; i < pages; ++i) {
    SceneObject& page = pagesWindow.AddChild("Page" + std::to_string(i));
    // Each page needs its own fade group: its alpha is how State() tells which page is visible.
    ui::AddGroup(page);
    explanation.Pages.push_back(&page);
  }
}

class PagesTest : public ::testing::TestWithParam<int> {
 protected:
  // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can be used
  // while the scene is built. One frame runs before any test body.
  PagesTest() : host_([](Scene& scene) { BuildMenuAndPages(scene, GetParam()); }) { host_.Step(); }

  LessonPages& pages() { return *host_.Object("Pages").GetComponent<LessonPages>(); }
  ApplicationData& store() { return *host_.Object("AppData").GetComponent<ApplicationData>(); }
  bool Usable(const std::string& path) {
    return host_.Object(path).GetComponent<Button>()->interactable;
  }
  // Which page is shown, and which of Next and Finish.
  std::string State() {
    // Gives the whole visible state as one string, such as "page 1 next back", so that a single
    // comparison covers the page and its buttons.
    std::string state = "page " + std::to_string(pages().page());
    for (int i = 0; i < GetParam(); ++i) {
      const float alpha =
          host_.Object("Pages/Page" + std::to_string(i)).GetComponent<FadeGroup>()->alpha;
      // Adds a "!" for each page whose visibility disagrees with the page number. If page 1 is
      // current but Page0 is still opaque, the result starts with "page 1!", which matches no
      // expected state.
      if ((alpha == 1.0f) != (i == pages().page())) state += "!";
    }
    state += host_.Object("Pages/Fin").GetComponent<FadeGroup>()->alpha == 1.0f ? " fin" : " next";
    state += Usable("Pages/Back") ? " back" : "";
    return state;
  }

  HeadlessHost host_;
};

TEST_P(PagesTest, NextAndBackStepThroughThePagesAndTheLastNextFinishes) {
  pages().EnableWindow();
  host_.Step();
  EXPECT_TRUE(host_.IsShown("Pages"));
  // What each tap leads to, from the first page.
  struct Step {
    bool next;
    std::string state;
  };
  const int count = GetParam();
  std::vector<Step> steps;
  // With three pages the steps are Next to "page 1 next back", Next to "page 2 fin back", Back to
  // "page 1 next back" and Back to "page 0 next". With one page both loops are empty, as the first
  // page is also the last.
  for (int page = 1; page < count; ++page) {
    steps.push_back(
        {true, "page " + std::to_string(page) + (page + 1 == count ? " fin" : " next") + " back"});
  }
  for (int page = count - 2; page >= 0; --page) {
    steps.push_back({false, "page " + std::to_string(page) + " next" + (page > 0 ? " back" : "")});
  }
  for (const Step& step : steps) {
    step.next ? pages().OnClickNextButton() : pages().OnClickBackButton();
    host_.Step();
    EXPECT_EQ(State(), step.state) << (step.next ? "after Next" : "after Back");
  }
  // The steps above ended on the first page, so this walks to the last one again without
  // finishing.
  for (int page = 1; page < count; ++page) {
    pages().OnClickNextButton();
    host_.Step();
  }
  // Reaching the last page is not enough to count as read; it takes one more Next, which acts as
  // Finish.
  EXPECT_FALSE(store().GetExplainFinished(0));
  pages().OnClickNextButton();
  // No frame is stepped before these checks: the progress is stored and the menu is shown with
  // Practice enabled within the call itself. The pages are checked as hidden after one more step.
  EXPECT_TRUE(store().GetExplainFinished(0));
  EXPECT_TRUE(host_.IsShown("Menu"));
  EXPECT_TRUE(Usable("Menu/Practice"));
  host_.Step();
  EXPECT_FALSE(host_.IsShown("Pages"));
  EXPECT_EQ(State(), "page 0 next");  // the next opening starts on the first page
}

TEST_P(PagesTest, OpeningTheWebPageCountsAsReading) {
  pages().OnClickToWebButton();
  EXPECT_TRUE(store().GetExplainFinished(0));
  EXPECT_EQ(host_.app().openedUrls, std::vector<std::string>{"https://example.invalid/lesson"});
}

TEST_P(PagesTest, AWebPageThatCannotBeMadeStillCountsAsReadAndIsLogged) {
  // An empty address opens nothing, even though URL is still set: there is no falling back to it.
  pages().WebPageAddress = [] { return std::string(); };  // as when the page cannot be written
  pages().OnClickToWebButton();
  EXPECT_TRUE(store().GetExplainFinished(0));
  EXPECT_TRUE(host_.app().openedUrls.empty());
  bool warned = false;
  for (const LogEntry& entry : host_.log()) warned = warned || entry.level == LogLevel::Warning;
  EXPECT_TRUE(warned);
}

// One page makes the first page the last as well; three and five have pages in between where both
// Next and Back apply.
INSTANTIATE_TEST_SUITE_P(PageCounts, PagesTest, ::testing::Values(1, 3, 5));

TEST(LessonMenuTest, MarksAndButtonsFollowTheStoredProgress) {
  struct Case {
    int practiceCount;
    bool explained;
    bool passed;
  };
  // Counts 4 and 5 lie on either side of what enables Test. The two cases with 4 differ in reading
  // alone, which decides Practice, and the last case shows that a passed test by itself enables
  // neither button.
  for (const Case c : {Case{0, false, false}, Case{4, false, false}, Case{4, true, false},
                       Case{5, true, true}, Case{2, false, true}}) {
    // A new host for each case, so that the progress of one does not add to the next.
    HeadlessHost host([](Scene& scene) { BuildMenuAndPages(scene, 1); });
    auto& store = *host.Object("AppData").GetComponent<ApplicationData>();
    for (int i = 0; i < c.practiceCount; ++i) store.IncLessonPracticeCnt(0);
    if (c.explained) store.SetExplainFinished(0);
    if (c.passed) store.SetTestFinished(0);
    // The progress is stored first and the window enabled afterwards, and no frame is stepped
    // before the checks, so the marks have to be refreshed within this call.
    host.Object("Menu").GetComponent<LessonMenu>()->EnableWindow();
    const std::string name = std::to_string(c.practiceCount) + (c.explained ? " read" : "") +
                             (c.passed ? " passed" : "");
    auto tint = [&](const std::string& path) {
      return host.Object(path).GetComponent<Image>()->color;
    };
    // The marks fill from the first on: with a count of 4, Mark0 to Mark3 are on and Mark4 is off.
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(tint("Menu/Mark" + std::to_string(i)),
                i < c.practiceCount ? LessonMenu::kMarkOn : LessonMenu::kMarkOff)
          << name;
    }
    EXPECT_EQ(tint("Menu/ExplainCheck"), c.explained ? LessonMenu::kMarkOn : LessonMenu::kMarkOff);
    EXPECT_EQ(tint("Menu/TestCheck"), c.passed ? LessonMenu::kMarkOn : LessonMenu::kMarkOff);
    EXPECT_EQ(host.Object("Menu/Practice").GetComponent<Button>()->interactable, c.explained)
        << name;
    EXPECT_EQ(host.Object("Menu/Test").GetComponent<Button>()->interactable, c.practiceCount == 5)
        << name;
  }
}

TEST(TitleWindowTest, APendingReviewAtStartCrossFadesTheTitleIntoTheDialogOnce) {
  HeadlessHost host(BuildApplicationScene);
  // Set before the restart, so the request has to survive in the stored data to be seen at the
  // next start.
  host.Object("AppData").GetComponent<ApplicationData>()->SetRateReqFlg();
  host.Restart();
  host.Step();
  // The request is used up in the first frame, which is what makes the dialog appear once.
  EXPECT_FALSE(host.Object("AppData").GetComponent<ApplicationData>()->GetRateReqFlg());
  const FadeGroup& title = *host.Object("Title").GetComponent<FadeGroup>();
  const FadeGroup& dialog = *host.Object("RateDialog").GetComponent<FadeGroup>();
  // The title stops taking input as soon as the fade begins, while it is still visible.
  EXPECT_FALSE(title.blocksInput);
  host.Step(8);
  EXPECT_GT(title.alpha, 0.0f);
  EXPECT_LT(title.alpha, 1.0f);
  // Both fades run over the same time in opposite directions, so the two alphas add up to about 1
  // at any moment between.
  EXPECT_NEAR(title.alpha + dialog.alpha, 1.0f, 0.05f);
  host.Step(12);
  EXPECT_EQ(title.alpha, 0.0f);
  EXPECT_EQ(dialog.alpha, 1.0f);

  // With the request gone, the same start now has to end on the title.
  host.Restart();
  host.Step(20);
  EXPECT_EQ(host.Object("Title").GetComponent<FadeGroup>()->alpha, 1.0f);
  EXPECT_EQ(host.Object("RateDialog").GetComponent<FadeGroup>()->alpha, 0.0f);
}

TEST(TitleWindowTest, EnableWindowCbFadesInWithoutRefreshOrReviewCheck) {
  HeadlessHost host(BuildApplicationScene);
  host.Step();
  auto& title = *host.Object("Title").GetComponent<TitleWindow>();
  auto& store = *host.Object("AppData").GetComponent<ApplicationData>();
  title.DisableWindow();
  host.Step(20);
  // Both changes are made while the title is closed. Passing the first test should unlock
  // LessonButton1, so that button shows whether the title has re-read the progress.
  store.SetTestFinished(0);
  store.SetRateReqFlg();
  title.EnableWindowCb();
  host.Step(20);
  EXPECT_EQ(host.Object("Title").GetComponent<FadeGroup>()->alpha, 1.0f);
  EXPECT_FALSE(host.Object("Title/LessonButton1").GetComponent<Button>()->interactable);
  EXPECT_TRUE(store.GetRateReqFlg());
  EXPECT_EQ(host.Object("RateDialog").GetComponent<FadeGroup>()->alpha, 0.0f);

  // The full opening refreshes the buttons and uses up the request within the call, so no step is
  // needed before the checks.
  title.EnableWindow();
  EXPECT_TRUE(host.Object("Title/LessonButton1").GetComponent<Button>()->interactable);
  EXPECT_FALSE(store.GetRateReqFlg());
}

TEST(TitleWindowTest, ExitAppQuits) {
  HeadlessHost host(BuildApplicationScene);
  host.Step();
  // A tap rather than a direct call, so the button's wiring in the application scene is tested
  // too.
  host.Tap("Title/FinishAppButton");
  EXPECT_TRUE(host.app().quitRequested);
}

}  // namespace
}  // namespace zorvella
