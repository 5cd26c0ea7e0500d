#pragma once

#include <string>
#include <vector>

#include "platform/AdService.h"
#include "platform/Component.h"

namespace zorvella {

// Everything about adverts, on one scene object: it starts the advert service, keeps the unit
// identifiers of the running platform and offers the windows a banner by unit index, a
// full-screen interstitial, and the removal of both. Adverts exist only on Android and the
// iPhone; elsewhere every operation does nothing. At most one banner and one interstitial are
// held at a time.
class Admob : public Component {
 public:
  bool IsTestAD = false;
  std::vector<std::string> AndroidUnitIDs;
  std::vector<std::string> AndroidUnitInterstitialIDs;
  std::vector<std::string> IphoneUnitIDs;
  std::vector<std::string> IphoneUnitInterstitialIDs;

  Admob();
  ~Admob() override;

  void Start() override;

  // Replaces any held banner by a new one of banner unit `id` and starts loading it; the
  // service shows a banner as soon as it has loaded. An `id` outside the units throws
  // std::out_of_range and leaves the held adverts as they are (also for ShowInterstitialAd).
  void ShowAd(int id);
  // Replaces any held interstitial by a new one of interstitial unit `id`; it is shown once
  // loaded.
  void ShowInterstitialAd(int id);
  // Removes the held banner and the held interstitial.
  void DestoryAd();
  // True when adverts are off here or no banner is held; otherwise whether no load is pending.
  bool IsLoaded() const;

  void HandleAdLoaded();
  void HandleAdFailedToLoad(const std::string& message);
  void HandleAdOpened();
  void HandleAdClosed();
  void HandleAdLeftApplication();

 private:
  AdListener Listener();
  void Release(AdHandle& advert);

  AdHandle _bannerView = 0;
  AdHandle interstitial = 0;
  bool _isLoaded = true;
  bool _isAdEnabled = false;
  std::vector<std::string> _unitids;
  std::vector<std::string> _unitInterstitialids;
  std::string _androidTestAd;
  std::string _androidTestInterstitialAd;
  std::string _iPhoneTestAd;
  std::string _iPhoneTestInterstitialAd;
};

}  // namespace zorvella
