#include "services/Admob.h"

#include <stdexcept>

#include "platform/AppServices.h"
#include "platform/Log.h"
#include "platform/Services.h"

namespace zorvella {
namespace {

// The advert service's published test units: they always serve a test advert and never pay.
constexpr const char* kAndroidTestBanner = "ca-app-pub-3940256099942544/6300978111";
constexpr const char* kAndroidTestInterstitial = "ca-app-pub-3940256099942544/1033173712";
constexpr const char* kIphoneTestBanner = "ca-app-pub-3940256099942544/2934735716";
constexpr const char* kIphoneTestInterstitial = "ca-app-pub-3940256099942544/4411468910";

// The units in use: in test mode every index leads to the test unit, so the callers' indices
// stay valid.
std::vector<std::string> UnitsInUse(const std::vector<std::string>& real, bool test,
                                    const std::string& testUnit) {
  return test ? std::vector<std::string>(real.size(), testUnit) : real;
}

// The unit at `id`, checked before any held advert is touched: a caller's index outside the
// list changes nothing.
const std::string& UnitAt(const std::vector<std::string>& units, int id, const char* kind) {
  if (id < 0 || id >= static_cast<int>(units.size())) {
    throw std::out_of_range("Admob: no " + std::string(kind) + " unit " + std::to_string(id) +
                            " (" + std::to_string(units.size()) + " listed)");
  }
  return units[static_cast<size_t>(id)];
}

}  // namespace

Admob::Admob()
    : _androidTestAd(kAndroidTestBanner),
      _androidTestInterstitialAd(kAndroidTestInterstitial),
      _iPhoneTestAd(kIphoneTestBanner),
      _iPhoneTestInterstitialAd(kIphoneTestInterstitial) {}

// The service keeps calling the handlers of an advert it holds; none may reach a freed
// component.
Admob::~Admob() {
  if (!_isAdEnabled) return;
  Release(_bannerView);
  Release(interstitial);
}

void Admob::Start() {
  switch (services().app->platform()) {
    case RuntimePlatform::Android:
      _unitids = UnitsInUse(AndroidUnitIDs, IsTestAD, _androidTestAd);
      _unitInterstitialids =
          UnitsInUse(AndroidUnitInterstitialIDs, IsTestAD, _androidTestInterstitialAd);
      break;
    case RuntimePlatform::IPhone:
      _unitids = UnitsInUse(IphoneUnitIDs, IsTestAD, _iPhoneTestAd);
      _unitInterstitialids =
          UnitsInUse(IphoneUnitInterstitialIDs, IsTestAD, _iPhoneTestInterstitialAd);
      break;
    case RuntimePlatform::Other:
      _isAdEnabled = false;
      return;
  }
  _isAdEnabled = true;
  services().ads->Initialize([] {});
}

void Admob::ShowAd(int id) {
  if (!_isAdEnabled) return;
  const std::string& unit = UnitAt(_unitids, id, "banner");
  AdService& ads = *services().ads;
  Release(_bannerView);
  _bannerView =
      ads.CreateBanner(unit, BannerSize::AnchoredAdaptiveFullWidth, BannerPosition::Bottom);
  ads.Subscribe(_bannerView, Listener());
  _isLoaded = false;
  ads.Load(_bannerView);
}

void Admob::ShowInterstitialAd(int id) {
  if (!_isAdEnabled) return;
  const std::string& unit = UnitAt(_unitInterstitialids, id, "interstitial");
  AdService& ads = *services().ads;
  Release(interstitial);
  interstitial = ads.CreateInterstitial(unit);
  ads.Subscribe(interstitial, Listener());
  _isLoaded = false;
  ads.Load(interstitial);
}

void Admob::DestoryAd() {
  if (!_isAdEnabled) return;
  Release(_bannerView);
  Release(interstitial);
  _isLoaded = true;
}

bool Admob::IsLoaded() const {
  if (!_isAdEnabled || _bannerView == 0) return true;
  return _isLoaded;
}

void Admob::HandleAdLoaded() {
  _isLoaded = true;
  // Whichever advert has loaded, a held interstitial is asked to show.
  if (interstitial != 0) services().ads->Show(interstitial);
}

void Admob::HandleAdFailedToLoad(const std::string& message) {
  services().log->Warning("HandleFailedToReceiveAd event received with message: " + message);
  _isLoaded = true;
  Release(_bannerView);
  Release(interstitial);
}

void Admob::HandleAdOpened() { services().log->Info("HandleAdOpened event received"); }
void Admob::HandleAdClosed() { services().log->Info("HandleAdClosed event received"); }
void Admob::HandleAdLeftApplication() {
  services().log->Info("HandleAdLeftApplication event received");
}

AdListener Admob::Listener() {
  // The service notifies between frame steps; the handlers touch no scene object.
  return AdListener{
      [this] { HandleAdLoaded(); },
      [this](const std::string& message) { HandleAdFailedToLoad(message); },
      [this] { HandleAdOpened(); },
      [this] { HandleAdClosed(); },
      [this] { HandleAdLeftApplication(); },
  };
}

void Admob::Release(AdHandle& advert) {
  if (advert == 0) return;
  services().ads->Destroy(advert);
  advert = 0;
}

}  // namespace zorvella
