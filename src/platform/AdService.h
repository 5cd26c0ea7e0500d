#pragma once

#include <functional>
#include <string>

namespace zorvella {

// A banner or interstitial held by the advert service; 0 is none.
using AdHandle = int;

// The five notifications of an advert. The service delivers them on the main thread, between
// frame steps; any of them may be empty.
struct AdListener {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opened;
  std::function<void()> closed;
  std::function<void()> leftApplication;
};

// The banner size the service computes for the current orientation at the full screen width.
enum class BannerSize { AnchoredAdaptiveFullWidth };
enum class BannerPosition { Bottom, Top };

// A mobile advert service: initialise once, then create, load, show and destroy adverts by
// unit identifier. Banners show themselves once loaded; interstitials are shown when asked.
// Calls with a handle that is not held (destroyed, or never created) are ignored.
class AdService {
 public:
  virtual ~AdService() = default;
  virtual void Initialize(std::function<void()> onInitialized) = 0;
  virtual AdHandle CreateBanner(const std::string& unitId, BannerSize size,
                                BannerPosition position) = 0;
  virtual AdHandle CreateInterstitial(const std::string& unitId) = 0;
  // Replaces the advert's listener.
  virtual void Subscribe(AdHandle advert, AdListener listener) = 0;
  // Loads with a default request: no keywords, test devices or extras.
  virtual void Load(AdHandle advert) = 0;
  virtual void Show(AdHandle interstitial) = 0;
  virtual void Destroy(AdHandle advert) = 0;
};

}  // namespace zorvella
