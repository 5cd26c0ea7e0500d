#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ApplicationData.h"
#include "core/WindowLink.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/FadeGroup.h"
#include "scene/CoreObjects.h"
#include "scene/RateDialogBuilder.h"
#include "scene/SceneContext.h"
#include "scene/UiKit.h"
#include "services/RateDialogWindow.h"
#include "services/RateManager.h"

namespace zorvella {
namespace {

constexpr const char* kRateButton = "RateDialog/Card/RateButton";
constexpr const char* kBackButton = "RateDialog/Card/BackButton";
constexpr const char* kBeneath = "Title/Beneath";
constexpr const char* kNotSupported = "Request Store Review is not supported";

// Stands in for the title window: counts how often the dialog brings it back, and offers a
// button under the dialog's card to see whether touches pass through the dialog.
class TitleStandIn : public Component, public WindowLink {
 public:
  int enableCount = 0;
  int tapsBeneath = 0;
  void EnableWindow() override { ++enableCount; }
};

void BuildDialogScene(Scene& scene) {
  SceneObject& root = scene.root();
  BuildCoreObjects(root);
  SceneObject& title = ui::AddWindow(root, "Title");
  auto& standIn = title.AddComponent<TitleStandIn>();
  LabelButton& beneath = ui::AddButton(title, "Beneath", "", ui::Box(260, 600, 200, 92));
  ui::OnClick(beneath, [&standIn] { ++standIn.tapsBeneath; });
  SceneContext context;
  context.appData = root.Find("AppData");
  context.titleWindow = &title;
  BuildRateDialog(root, context);
}

class RateDialogTest : public ::testing::Test {
 protected:
  void Launch(RuntimePlatform platform, SystemLanguage language = SystemLanguage::English) {
    HeadlessHost::Options options;
    options.platform = platform;
    options.language = language;
    host_ = std::make_unique<HeadlessHost>(BuildDialogScene, options);
    host_->Step();
  }
  // The title's call, then the whole fade-in.
  void Open() {
    dialog().EnableWindow();
    // One frame of 0.3 seconds covers the whole fade, so tests that call Open start with the
    // dialog opaque and blocking touches.
    host_->Step(1, 0.3f);
  }

  HeadlessHost& host() { return *host_; }
  RateDialogWindow& dialog() {
    return *host_->Object("RateDialog").GetComponent<RateDialogWindow>();
  }
  RateManager& manager() {
    return *host_->Object("RateDialog/RateManager").GetComponent<RateManager>();
  }
  TitleStandIn& title() { return *host_->Object("Title").GetComponent<TitleStandIn>(); }
  ApplicationData& store() { return *host_->Object("AppData").GetComponent<ApplicationData>(); }
  FadeGroup& group(const char* path = "RateDialog") {
    return *host_->Object(path).GetComponent<FadeGroup>();
  }
  // True from the moment the fade-out starts, while the dialog may still be visible. Tests that
  // need it gone step on and check that alpha is 0.
  bool Closing() { return !dialog().fade().isWindowEnabled && !group().blocksInput; }
  // Compares whole messages, and each match adds 1 because a bool converts to 0 or 1.
  int LinesLogged(const std::string& message) {
    int count = 0;
    for (const LogEntry& entry : host_->log()) count += entry.message == message;
    return count;
  }
  // Fails on any entry above or beside Info, so a warning logged during launch counts as well.
  void ExpectCleanLog() {
    for (const LogEntry& entry : host_->log()) {
      EXPECT_EQ(entry.level, LogLevel::Info) << entry.message;
    }
  }

 private:
  std::unique_ptr<HeadlessHost> host_;
};

TEST_F(RateDialogTest, ItStartsHiddenWithTheTextsOfItsLanguage) {
  struct Case {
    SystemLanguage language;
    const char* shown[2];
    const char* hidden[2];
    const char* rateCaption;
    const char* backCaption;
  };
  const std::vector<Case> cases = {
      {SystemLanguage::Japanese,
       {"RateDialog/Card/TitleText", "RateDialog/Card/DialogText"},
       {"RateDialog/Card/TitleTextE", "RateDialog/Card/DialogTextE"},
       "{評価|ひょうか}する",
       "あとで"},
      {SystemLanguage::English,
       {"RateDialog/Card/TitleTextE", "RateDialog/Card/DialogTextE"},
       {"RateDialog/Card/TitleText", "RateDialog/Card/DialogText"},
       "Close",
       "Later"},
  };
  for (const Case& c : cases) {
    Launch(RuntimePlatform::Other, c.language);
    EXPECT_EQ(group().alpha, 0.0f);
    EXPECT_FALSE(group().blocksInput);
    // The texts of both languages exist in the scene and the language decides which have alpha 1.
    // These are the texts' own groups, so a text can be at 1 while the dialog around it is still
    // at 0.
    for (const char* path : c.shown) EXPECT_EQ(group(path).alpha, 1.0f) << path;
    for (const char* path : c.hidden) EXPECT_EQ(group(path).alpha, 0.0f) << path;
    // The raw caption is compared, including the braces and bar that carry the reading.
    EXPECT_EQ(host().Text(kRateButton), c.rateCaption);
    EXPECT_EQ(host().Text(kBackButton), c.backCaption);
    EXPECT_EQ(title().enableCount, 0);
    ExpectCleanLog();
  }
}

TEST_F(RateDialogTest, ItFadesOverThreeTenthsOfASecondAndBlocksTouchesOnlyOnceFullyIn) {
  Launch(RuntimePlatform::Other);
  dialog().EnableWindow();
  // Half of the 0.3 second fade gives alpha 0.5, with a small tolerance for float rounding.
  host().Step(1, 0.15f);
  EXPECT_NEAR(group().alpha, 0.5f, 1e-5f);
  EXPECT_FALSE(group().blocksInput);
  host().Tap(kBeneath);  // two short frames: still fading in
  EXPECT_EQ(title().tapsBeneath, 1) << "a tap during the fade-in reaches the window beneath";
  EXPECT_LT(group().alpha, 1.0f);

  // Together with the tap's two short frames this goes past 0.3 seconds, so an alpha of exactly 1
  // also shows that the fade stops at its end instead of overshooting.
  host().Step(1, 0.15f);
  EXPECT_EQ(group().alpha, 1.0f);
  EXPECT_TRUE(group().blocksInput);
  host().Tap(kBeneath);
  EXPECT_EQ(title().tapsBeneath, 1) << "the backdrop takes every touch while the dialog is in";

  host().Tap(kBackButton);
  EXPECT_FALSE(group().blocksInput);
  host().Tap(kBeneath);
  EXPECT_EQ(title().tapsBeneath, 2) << "touches pass the moment the fade-out begins";
  host().Step(1, 0.3f);
  EXPECT_EQ(group().alpha, 0.0f);
  EXPECT_FALSE(dialog().fade().isChanging);
}

TEST_F(RateDialogTest, OffThePhoneStoresBothButtonsCloseAtOnceAndOnlyRateRecordsTheReview) {
  struct Case {
    const char* button;
    bool rated;
    int notSupportedLines;
  };
  // The rate button stores the flag and logs one line that reviews are not supported, while the
  // back button does neither. No frame is stepped between the tap and the checks beyond those the
  // tap itself takes.
  for (const Case& c : {Case{kRateButton, true, 1}, Case{kBackButton, false, 0}}) {
    Launch(RuntimePlatform::Other);
    Open();
    host().Tap(c.button);
    EXPECT_EQ(store().GetRated(), c.rated) << c.button;
    EXPECT_EQ(LinesLogged(kNotSupported), c.notSupportedLines) << c.button;
    EXPECT_EQ(title().enableCount, 1) << c.button;
    EXPECT_TRUE(Closing()) << c.button;
    host().Step(1, 0.3f);
    EXPECT_EQ(group().alpha, 0.0f) << c.button;
    EXPECT_EQ(host().review().requestCount(), 0) << c.button;
    ExpectCleanLog();
  }
}

TEST_F(RateDialogTest, OnAndroidTheDialogClosesOnceTheReviewEndsWhateverItsOutcome) {
  enum class Outcome { RequestFails, LaunchFails, LaunchSucceeds };
  // Each outcome gets a fresh launch, because the rated flag, the request count and the log would
  // otherwise carry over within the host.
  for (Outcome outcome : {Outcome::RequestFails, Outcome::LaunchFails, Outcome::LaunchSucceeds}) {
    const int which = static_cast<int>(outcome);
    Launch(RuntimePlatform::Android);
    Open();
    host().Tap(kRateButton);
    EXPECT_TRUE(store().GetRated()) << which;
    EXPECT_EQ(host().review().requestCount(), 1) << which;
    // Ten frames without an answer must leave the dialog open and blocking, since the close hangs
    // on the review's end and not on time.
    host().Step(10);
    EXPECT_TRUE(dialog().fade().isWindowEnabled) << "open while the store answers " << which;
    EXPECT_TRUE(group().blocksInput) << which;

    if (outcome == Outcome::RequestFails) {
      host().review().FailRequest("no network");
    } else {
      // The token goes in with the request's answer and must come out in the launch, which proves
      // that the flow received is the one launched.
      host().review().SucceedRequest({"flow-7"});
      host().Step(3);
      ASSERT_EQ(host().review().launchCount(), 1) << which;
      EXPECT_EQ(host().review().launchedWith()[0].token, "flow-7") << which;
      EXPECT_TRUE(dialog().fade().isWindowEnabled) << "open while the review shows " << which;
      outcome == Outcome::LaunchFails ? host().review().FailLaunch("cancelled")
                                      : host().review().SucceedLaunch();
    }
    host().Step();
    EXPECT_TRUE(Closing()) << which;
    EXPECT_EQ(title().enableCount, 1) << which;
    // Sixty frames let the fade-out finish and give a repeated viewed event time to raise the
    // title's count to 2.
    host().Step(60);
    EXPECT_EQ(group().alpha, 0.0f) << which;
    EXPECT_EQ(title().enableCount, 1) << "the viewed event comes once " << which;
    // A failed request leaves nothing to launch, so the count stays 0 in that case.
    EXPECT_EQ(host().review().launchCount(), outcome == Outcome::RequestFails ? 0 : 1) << which;
    EXPECT_EQ(LinesLogged(kNotSupported), 0) << which;
    ExpectCleanLog();
  }
}

TEST_F(RateDialogTest, TheAndroidReviewRoutineTellsItsListenerExactlyOnce) {
  Launch(RuntimePlatform::Android);
  int viewed = 0;
  // Takes the place of any listener registered before, so the count comes from the manager's
  // routine alone and the dialog is never opened.
  manager().AddViewedCb([&viewed] { ++viewed; });
  manager().StartRate();
  host().Step(5);
  EXPECT_EQ(viewed, 0);
  host().review().SucceedRequest();
  host().Step(5);
  EXPECT_EQ(viewed, 0);
  host().review().SucceedLaunch();
  // Thirty frames after the launch ends, a routine that kept reporting would have pushed the count
  // above 1.
  host().Step(30);
  EXPECT_EQ(viewed, 1);
  EXPECT_EQ(host().review().requestCount(), 1);
}

TEST_F(RateDialogTest, AReviewThatEndsAfterTheBackButtonClosedTheDialogLeavesEverythingAlone) {
  Launch(RuntimePlatform::Android);
  Open();
  // This leaves the review waiting for the store, and the back button then closes the dialog. The
  // title's one call comes from that tap, so the late end of the review must not add a second.
  host().Tap(kRateButton);
  host().Tap(kBackButton);
  host().Step(1, 0.3f);
  EXPECT_EQ(title().enableCount, 1);
  host().review().SucceedRequest();
  host().Step();
  host().review().SucceedLaunch();
  host().Step();
  EXPECT_EQ(title().enableCount, 1) << "the title (or the lesson shown since) stays as it is";
  EXPECT_EQ(group().alpha, 0.0f) << "the closed dialog does not flash back";
  EXPECT_FALSE(dialog().fade().isChanging);
}

TEST_F(RateDialogTest, OnTheIPhoneTheRateButtonOnlyRecordsTheReviewAndTheDialogStaysOpen) {
  Launch(RuntimePlatform::IPhone);
  Open();
  host().Tap(kRateButton);
  // No viewed event arrives here even after sixty frames, so the dialog stays until the back
  // button is tapped.
  host().Step(60);
  EXPECT_TRUE(store().GetRated());
  EXPECT_EQ(group().alpha, 1.0f);
  EXPECT_TRUE(group().blocksInput);
  EXPECT_EQ(title().enableCount, 0);
  EXPECT_EQ(host().review().requestCount(), 0);
  EXPECT_EQ(LinesLogged(kNotSupported), 0);
  host().Tap(kBackButton);
  EXPECT_TRUE(Closing());
  EXPECT_EQ(title().enableCount, 1);
}

TEST_F(RateDialogTest, AddViewedCbLeavesOnlyTheLastCallbackListening) {
  Launch(RuntimePlatform::Other);
  std::vector<int> calls(2, 0);
  manager().AddViewedCb([&calls] { ++calls[0]; });
  manager().AddViewedCb([&calls] { ++calls[1]; });
  // Off the phone stores the callback runs inside StartRate, so no frame is needed before the
  // check. The second call shows that a callback stays registered after it has been told.
  manager().StartRate();
  EXPECT_EQ(calls, (std::vector<int>{0, 1}));
  manager().StartRate();
  EXPECT_EQ(calls, (std::vector<int>{0, 2})) << "told at once, once per request";
  EXPECT_EQ(LinesLogged(kNotSupported), 2);
}

}  // namespace
}  // namespace zorvella
