/*
 * Runs an Admob component in a headless host against a fake ad service that records the calls it
 * gets and lets a test finish or fail a load by handle. A test launches a platform, calls the
 * component as a game would, then compares the recorded calls and adverts with what that platform
 * should cause. Launch has to come first, because the accessors dereference the host it creates.
 * The fake numbers adverts from 1 in order of creation, and the tests use those handles to say
 * whose load ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "hosts/headless/HeadlessHost.h"
#include "services/Admob.h"

namespace zorvella {
namespace {

using Kind = FakeAdService::Kind;

constexpr const char* kAndroidTestBanner = "ca-app-pub-3940256099942544/6300978111";
constexpr const char* kAndroidTestInterstitial = "ca-app-pub-3940256099942544/1033173712";
constexpr const char* kIphoneTestBanner = "ca-app-pub-3940256099942544/2934735716";
constexpr const char* kIphoneTestInterstitial = "ca-app-pub-3940256099942544/4411468910";
constexpr int kBannerUnits = 8;

// Units("android-banner-", 8) gives android-banner-0 to android-banner-7, so a requested unit id
// shows both the list and the index it came from.
std::vector<std::string> Units(const std::string& prefix, int count) {
  std::vector<std::string> units;
  for (int i = 0; i < count; ++i) units.push_back(prefix + std::to_string(i));
  return units;
}

// Both platforms' lists are filled whatever platform is launched, so a component that read the
// wrong list would show up by its prefix. With a single interstitial unit, index 1 is already out
// of range.
void BuildAdvertScene(Scene& scene, bool testMode) {
  auto& admob = scene.root().AddChild("Admob").AddComponent<Admob>();
  admob.IsTestAD = testMode;
  admob.AndroidUnitIDs = Units("android-banner-", kBannerUnits);
  admob.AndroidUnitInterstitialIDs = Units("android-interstitial-", 1);
  admob.IphoneUnitIDs = Units("iphone-banner-", kBannerUnits);
  admob.IphoneUnitInterstitialIDs = Units("iphone-interstitial-", 1);
}

class AdmobTest : public ::testing::Test {
 protected:
  // May be called again within a test. The new host replaces the old one, so references got
  // earlier from admob() or ads() must not be kept across it.
  void Launch(RuntimePlatform platform, bool testMode = false) {
    HeadlessHost::Options options;
    options.platform = platform;
    host_ = std::make_unique<HeadlessHost>(
        [testMode](Scene& scene) { BuildAdvertScene(scene, testMode); }, options);
    host_->Step();  // the component starts the service
  }
  HeadlessHost& host() { return *host_; }
  FakeAdService& ads() { return host_->ads(); }
  Admob& admob() { return *host_->Object("Admob").GetComponent<Admob>(); }
  // Needs at least one advert to have been created, as back() on an empty list is undefined.
  const FakeAdService::Advert& Last() { return ads().adverts().back(); }
  int Held(Kind kind) { return static_cast<int>(ads().Held(kind).size()); }

 private:
  std::unique_ptr<HeadlessHost> host_;
};

// Test mode is on here too, and still nothing is recorded, not even the Initialize that a phone
// platform logs on its first step.
TEST_F(AdmobTest, OffThePhonesNoCallReachesTheServiceAndAdvertsCountAsLoaded) {
  Launch(RuntimePlatform::Other, true);
  admob().ShowAd(7);
  admob().ShowInterstitialAd(0);
  admob().DestoryAd();
  admob().ShowAd(0);
  EXPECT_TRUE(ads().calls().empty());
  EXPECT_TRUE(admob().IsLoaded());
}

TEST_F(AdmobTest, EachPlatformUsesItsOwnUnitsOrInTestModeItsTestUnitAtEveryIndex) {
  struct Case {
    RuntimePlatform platform;
    bool testMode;
    const char* bannerTestUnit;  // null: the real units, by index
    const char* interstitialUnit;
    // Read only when bannerTestUnit is null, which is why the test-mode cases leave it empty.
    const char* realPrefix;
  };
  const std::vector<Case> cases = {
      {RuntimePlatform::Android, true, kAndroidTestBanner, kAndroidTestInterstitial, ""},
      {RuntimePlatform::Android, false, nullptr, "android-interstitial-0", "android-banner-"},
      {RuntimePlatform::IPhone, true, kIphoneTestBanner, kIphoneTestInterstitial, ""},
      {RuntimePlatform::IPhone, false, nullptr, "iphone-interstitial-0", "iphone-banner-"},
  };
  for (const Case& c : cases) {
    // The interstitial unit differs in all four cases, so it serves as the case's label in failure
    // messages.
    const std::string name = std::string(c.interstitialUnit);
    Launch(c.platform, c.testMode);
    EXPECT_EQ(ads().initializeCount(), 1) << name;
    for (int index = 0; index < kBannerUnits; ++index) {
      admob().ShowAd(index);
      // The real Android case at index 3 expects android-banner-3, while in test mode index 3
      // expects the same unit as index 0.
      const std::string expected =
          c.bannerTestUnit ? c.bannerTestUnit : c.realPrefix + std::to_string(index);
      EXPECT_EQ(Last().unitId, expected) << name << " banner " << index;
      EXPECT_EQ(Last().kind, Kind::Banner);
      EXPECT_EQ(Last().size, BannerSize::AnchoredAdaptiveFullWidth);
      EXPECT_EQ(Last().position, BannerPosition::Bottom);
      EXPECT_EQ(Last().loadCount, 1);
    }
    admob().ShowInterstitialAd(0);
    EXPECT_EQ(Last().unitId, c.interstitialUnit);
    EXPECT_EQ(Last().kind, Kind::Interstitial);
    EXPECT_EQ(Last().loadCount, 1);
  }
}

TEST_F(AdmobTest, ASecondBannerReplacesTheFirstWhichIsDestroyedBeforeTheSecondIsCreated) {
  Launch(RuntimePlatform::Android);
  admob().ShowAd(0);
  admob().ShowAd(6);
  // The complete call list is compared, so an extra call fails as well as a wrong order.
  // Destroying handle 1 before creating handle 2 means two banners are never held together.
  EXPECT_EQ(ads().calls(),
            (std::vector<std::string>{"Initialize", "CreateBanner android-banner-0", "Subscribe 1",
                                      "Load 1", "Destroy 1", "CreateBanner android-banner-6",
                                      "Subscribe 2", "Load 2"}));
  ASSERT_EQ(Held(Kind::Banner), 1);
  EXPECT_EQ(ads().Held(Kind::Banner)[0]->handle, 2);
  EXPECT_FALSE(admob().IsLoaded()) << "the second banner is still loading";
  ads().FinishLoad(2);
  EXPECT_TRUE(admob().IsLoaded());
}

TEST_F(AdmobTest, AFailedLoadIsLoggedAndReleasesTheBannerAndTheInterstitial) {
  Launch(RuntimePlatform::IPhone);
  // The interstitial is created first and gets handle 1, the banner handle 2. The failure below is
  // therefore the banner's, yet it releases the interstitial as well.
  admob().ShowInterstitialAd(0);
  admob().ShowAd(3);
  ads().FailLoad(2, "No fill");
  EXPECT_TRUE(
      host().memoryLog().Contains("HandleFailedToReceiveAd event received with message: No fill"));
  EXPECT_EQ(Held(Kind::Banner), 0);
  EXPECT_EQ(Held(Kind::Interstitial), 0);
  EXPECT_TRUE(admob().IsLoaded());
  const size_t callsBefore = ads().calls().size();
  admob().DestoryAd();
  EXPECT_EQ(ads().calls().size(), callsBefore) << "nothing is left to destroy";
}

TEST_F(AdmobTest, AHeldInterstitialIsShownWheneverAnAdvertFinishesLoading) {
  Launch(RuntimePlatform::Android);
  // With nothing held this creates no advert, so the interstitial below still gets handle 1.
  admob().DestoryAd();
  admob().ShowInterstitialAd(0);
  EXPECT_EQ(ads().advert(1).showCount, 0) << "not before it has loaded";
  ads().FinishLoad(1);
  EXPECT_EQ(ads().advert(1).showCount, 1);
  admob().ShowAd(1);
  ads().FinishLoad(2);
  EXPECT_EQ(ads().advert(1).showCount, 2) << "a banner's load shows the interstitial again";
  EXPECT_EQ(ads().advert(2).showCount, 0) << "a banner shows itself";
}

TEST_F(AdmobTest, DestoryAdReleasesTheBannerThenTheInterstitial) {
  Launch(RuntimePlatform::Android);
  admob().ShowAd(2);
  admob().ShowInterstitialAd(0);
  admob().DestoryAd();
  const std::vector<std::string>& calls = ads().calls();
  // The last two calls must be the banner, handle 1, and then the interstitial, handle 2. Earlier
  // entries hold the set-up calls and are left out.
  EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()),
            (std::vector<std::string>{"Destroy 1", "Destroy 2"}));
  EXPECT_EQ(Held(Kind::Banner) + Held(Kind::Interstitial), 0);
  EXPECT_TRUE(admob().IsLoaded());
}

TEST_F(AdmobTest, TheOtherNotificationsAreOnlyLogged) {
  Launch(RuntimePlatform::Android);
  admob().ShowAd(0);
  // No load is finished in this test, so IsLoaded() must still be false at the end, and Close must
  // not release the banner.
  ads().Open(1);
  ads().Close(1);
  ads().LeaveApplication(1);
  for (const char* line : {"HandleAdOpened event received", "HandleAdClosed event received",
                           "HandleAdLeftApplication event received"}) {
    EXPECT_TRUE(host().memoryLog().Contains(line)) << line;
  }
  EXPECT_EQ(Held(Kind::Banner), 1);
  EXPECT_FALSE(admob().IsLoaded());
}

TEST_F(AdmobTest, AUnitIndexOutsideTheListsThrowsAndKeepsTheHeldAdverts) {
  Launch(RuntimePlatform::Android);
  admob().ShowAd(0);
  admob().ShowInterstitialAd(0);
  // Valid indices are 0 to 7, so 8 and -1 are the nearest misses on either side. The index has to
  // be checked before the held advert is destroyed, or the counts below would drop to 0.
  EXPECT_THROW(admob().ShowAd(kBannerUnits), std::out_of_range);
  EXPECT_THROW(admob().ShowAd(-1), std::out_of_range);
  EXPECT_THROW(admob().ShowInterstitialAd(1), std::out_of_range);
  EXPECT_EQ(Held(Kind::Banner), 1);
  EXPECT_EQ(Held(Kind::Interstitial), 1);
}

TEST_F(AdmobTest, TheComponentReleasesItsAdvertsWhenItGoes) {
  Launch(RuntimePlatform::Android);
  admob().ShowAd(0);
  admob().ShowInterstitialAd(0);
  host().scene().Destroy(host().Object("Admob"));
  // The adverts are counted after one more frame, so the test does not depend on the object going
  // within the Destroy call itself.
  host().Step();
  EXPECT_EQ(Held(Kind::Banner) + Held(Kind::Interstitial), 0)
      << "no notification can reach a component that is gone";
}

}  // namespace
}  // namespace zorvella
