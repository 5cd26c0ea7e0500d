/*
 * Logs each initialize or create call with the place it runs in and returns 0 as the handle, so
 * there is no advert state to track.
 */
#include "platform/OffStoreAdService.h"

#include "platform/Log.h"

namespace zorvella {

void OffStoreAdService::Initialize(std::function<void()>) {
  log_.Info("adverts are off " + place_);
}

AdHandle OffStoreAdService::CreateBanner(const std::string& unitId, BannerSize, BannerPosition) {
  log_.Info("no banner " + place_ + " for " + unitId);
  return 0;
}

AdHandle OffStoreAdService::CreateInterstitial(const std::string& unitId) {
  log_.Info("no interstitial " + place_ + " for " + unitId);
  return 0;
}

}  // namespace zorvella
