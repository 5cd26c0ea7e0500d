/*
 * Takes HeadlessHost through construction, restart and destruction and checks what survives: files
 * in the data folder do, while the scene and the fake services start afresh. StartCounter makes
 * this visible by keeping a number on disk that goes up whenever the scene is built. Further tests
 * cover the host's options, the mapping of touches to screen pixels, and the fake advert and
 * review services, whose results come only when a test triggers them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "hosts/headless/HeadlessHost.h"

namespace zorvella {
namespace {

// Counts the application's starts in a file of its data folder, as the data store keeps state.
class StartCounter : public Component {
 public:
  int starts = 0;
  // Reads the old count before writing the new one. With no file the count goes from 0 to 1 and
  // "1" is stored; the next start reads that and stores "2".
  void Awake() override {
    FileSystem& files = *services().files;
    const std::string path = services().app->persistentDataPath() + "/starts.txt";
    std::string text;
    // The existence check comes first, so a first start counts from 0 without trying to read a
    // missing file.
    if (files.FileExists(path) && files.ReadFile(path, text)) starts = std::stoi(text);
    ++starts;
    files.ReplaceFile(path, std::to_string(starts));
  }
};

// Passed to the host as its scene builder; Restart runs it again, which creates a new StartCounter
// and so a new Awake.
void BuildCounter(Scene& scene) { scene.root().AddChild("Counter").AddComponent<StartCounter>(); }

// Looks the component up afresh on each call, because a restart replaces the scene and a pointer
// kept from before would dangle.
int Starts(HeadlessHost& host) {
  return host.Object("Counter").GetComponent<StartCounter>()->starts;
}

TEST(HeadlessHostTest, ARestartRebuildsTheSceneOnTheSameDataFolder) {
  // Declared outside the block so that the path is still known after the host is gone.
  std::string folder;
  {
    HeadlessHost host(BuildCounter);
    folder = host.dataDir();
    EXPECT_EQ(host.app().persistentDataPath(), folder);
    EXPECT_EQ(host.app().dataPath(), folder);
    EXPECT_EQ(Starts(host), 1);
    // Gives the ad service something to hold, so that the empty list after the restart proves it
    // was reset.
    host.ads().CreateBanner("unit", BannerSize::AnchoredAdaptiveFullWidth, BannerPosition::Bottom);
    host.Restart();
    EXPECT_EQ(Starts(host), 2);
    EXPECT_TRUE(host.ads().adverts().empty()) << "a new start finds the services fresh";
  }
  EXPECT_FALSE(std::filesystem::exists(folder)) << "the temporary folder goes with the host";
}

// The scope was opened on the scene that Restart frees. Afterwards no scene may count as active,
// and Input reports no touches instead of reading the freed one.
TEST(HeadlessHostTest, AScopeThatOutlivesARestartNamesNoFreedScene) {
  HeadlessHost host(BuildCounter);
  Scene::ActiveScope scope(host.scene());
  host.Restart();
  EXPECT_EQ(Scene::Active(), nullptr);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST(HeadlessHostTest, AGivenDataFolderIsUsedAndKept) {
  // The process id in the name keeps test programs running at the same time out of each other's
  // folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zorvella-kept-" + std::to_string(::getpid()));
  HeadlessHost::Options options;
  options.dataDir = folder.string();
  options.platform = RuntimePlatform::Android;
  options.language = SystemLanguage::Japanese;
  { HeadlessHost first(BuildCounter, options); }
  {
    HeadlessHost second(BuildCounter, options);
    // The first host is destroyed before this one starts, so a count of 2 shows that its file
    // outlived it.
    EXPECT_EQ(Starts(second), 2);
    EXPECT_EQ(second.app().platform(), RuntimePlatform::Android);
    EXPECT_EQ(second.app().systemLanguage(), SystemLanguage::Japanese);
  }
  EXPECT_TRUE(std::filesystem::exists(folder / "starts.txt"));
  // The host keeps a folder it was given, so the test has to remove it.
  std::filesystem::remove_all(folder);
}

// The bars leave 1080 − 2 × 180 = 720 pixels of width, one pixel per reference unit. A touch at x
// 100 therefore lands at 180 + 100 = 280, and y stays 200. Input reports screen pixels, while the
// host takes reference units.
TEST(HeadlessHostTest, TouchesAreGivenInReferenceUnitsWhateverTheScreen) {
  HeadlessHost::Options options;
  options.screenSize = {1080, 1280};  // letterboxed: 180 pixels of bar at each side
  HeadlessHost host([](Scene&) {}, options);
  host.TouchDown(0, {100, 200});
  host.Step();
  // Input reads from the active scene, so the queries below need this scope.
  Scene::ActiveScope scope(host.scene());
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{280, 200}));
  EXPECT_EQ(Input::mousePosition(), (Vector2{280, 200}));
  EXPECT_THROW(host.Tap("Nowhere"), std::out_of_range);
}

TEST(FakeServicesTest, AdvertsAndReviewsCompleteOnlyWhenTheTestSaysSo) {
  FakeAdService ads;
  std::vector<std::string> heard;
  const AdHandle banner =
      ads.CreateBanner("banner-7", BannerSize::AnchoredAdaptiveFullWidth, BannerPosition::Bottom);
  // The first two listeners are for loaded and failed; the other three are left empty.
  ads.Subscribe(banner, {[&] { heard.push_back("loaded"); },
                         [&](const std::string& why) { heard.push_back("failed " + why); },
                         {},
                         {},
                         {}});
  ads.Load(banner);
  ads.FinishLoad(banner);
  ads.FailLoad(banner, "no fill");
  ads.Open(banner);  // no listener for it: nothing heard
  ads.Destroy(banner);
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "failed no fill"}));
  // Once destroyed, the handle is refused with an exception, so a test cannot complete an advert
  // that no longer exists.
  EXPECT_THROW(ads.FinishLoad(banner), std::logic_error);
  EXPECT_TRUE(ads.Held(FakeAdService::Kind::Banner).empty());
  // Only calls made through the service are recorded, with the banner's handle as 1. FinishLoad,
  // FailLoad and Open are the test's own triggers and leave no entry.
  EXPECT_EQ(ads.calls(), (std::vector<std::string>{"CreateBanner banner-7", "Subscribe 1", "Load 1",
                                                   "Destroy 1"}));

  FakeReviewService review;
  auto request = review.RequestReviewFlow();
  EXPECT_FALSE(request->isDone());
  review.FailRequest("");
  EXPECT_TRUE(request->isDone());
  EXPECT_FALSE(request->succeeded());
  EXPECT_FALSE(request->error().empty()) << "a failure always says something";
  // No launch has been asked for yet, so there is nothing to complete.
  EXPECT_THROW(review.SucceedLaunch(), std::logic_error);
  auto launch = review.LaunchReviewFlow({"flow"});
  review.SucceedLaunch();
  EXPECT_TRUE(launch->succeeded());
  EXPECT_EQ(review.launchedWith().at(0).token, "flow");
}

}  // namespace
}  // namespace zorvella
