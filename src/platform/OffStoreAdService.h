#pragma once

#include <string>
#include <string_view>

#include "platform/AdService.h"

namespace zorvella {

class Log;

// Adverts are off the phone stores (the desktop, the browser): nothing is created (every handle
// is 0, which the other calls ignore), and a request is only logged.
class OffStoreAdService : public AdService {
 public:
  // `place` completes the log lines: "on the desktop", "in the browser".
  OffStoreAdService(Log& log, std::string_view place) : log_(log), place_(place) {}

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
  std::string place_;
};

}  // namespace zorvella
