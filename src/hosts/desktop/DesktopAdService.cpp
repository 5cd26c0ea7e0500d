/*
 * Answers each advert request with a log line and the handle 0 instead of an error.
 */
#include "hosts/desktop/DesktopAdService.h"

#include "platform/Log.h"

namespace zorvella {

// The callback is neither kept nor called, so work placed in it does not run on the desktop.
void DesktopAdService::Initialize(std::function<void()>) {
  log_.Info("adverts are off on the desktop");
}

AdHandle DesktopAdService::CreateBanner(const std::string& unitId, BannerSize, BannerPosition) {
  log_.Info("no banner on the desktop for " + unitId);
  return 0;
}

AdHandle DesktopAdService::CreateInterstitial(const std::string& unitId) {
  log_.Info("no interstitial on the desktop for " + unitId);
  return 0;
}

}  // namespace zorvella
