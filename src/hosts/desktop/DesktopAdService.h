#pragma once

#include "platform/AdService.h"

namespace zorvella {

class Log;

// Adverts are off on the desktop: nothing is created (every handle is 0, which the other calls
// ignore), and a request is only logged.
class DesktopAdService : public AdService {
 public:
  explicit DesktopAdService(Log& log) : log_(log) {}

  void Initialize(std::function<void()> onInitialized) override;
  AdHandle CreateBanner(const std::string& unitId, BannerSize size,
                        BannerPosition position) override;
  AdHandle CreateInterstitial(const std::string& unitId) override;
  void Subscribe(AdHandle, AdListener) override {}
  void Load(AdHandle) override {}
  void Show(AdHandle) override {}
  void Destroy(AdHandle) override {}

 private:
  Log& log_;
};

}  // namespace zorvella
