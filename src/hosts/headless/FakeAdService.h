#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/AdService.h"

namespace zorvella {

// An advert service that a test drives: it records every call, and delivers the notifications
// of an advert only when the test says so (FinishLoad, FailLoad, ...).
class FakeAdService : public AdService {
 public:
  enum class Kind { Banner, Interstitial };

  struct Advert {
    AdHandle handle = 0;
    Kind kind = Kind::Banner;
    std::string unitId;
    BannerSize size = BannerSize::AnchoredAdaptiveFullWidth;
    BannerPosition position = BannerPosition::Bottom;
    AdListener listener;
    int loadCount = 0;
    int showCount = 0;
    bool destroyed = false;
  };

  void Initialize(std::function<void()> onInitialized) override;
  AdHandle CreateBanner(const std::string& unitId, BannerSize size,
                        BannerPosition position) override;
  AdHandle CreateInterstitial(const std::string& unitId) override;
  void Subscribe(AdHandle advert, AdListener listener) override;
  void Load(AdHandle advert) override;
  void Show(AdHandle interstitial) override;
  void Destroy(AdHandle advert) override;

  int initializeCount() const { return initializeCount_; }
  // Runs the completion callback of the last Initialize.
  void CompleteInitialization();

  // Every call in order, one line each: "Initialize", "CreateBanner <unit>",
  // "CreateInterstitial <unit>", "Subscribe <h>", "Load <h>", "Show <h>", "Destroy <h>".
  const std::vector<std::string>& calls() const { return calls_; }
  // Every advert ever created, destroyed ones included, in creation order.
  const std::vector<Advert>& adverts() const { return adverts_; }
  // The advert `handle`; throws std::out_of_range for a handle never created.
  const Advert& advert(AdHandle handle) const;
  // The adverts of `kind` not yet destroyed.
  std::vector<const Advert*> Held(Kind kind) const;

  // Deliver a notification of a held advert; throw std::logic_error for a destroyed one.
  void FinishLoad(AdHandle handle);
  void FailLoad(AdHandle handle, const std::string& message);
  void Open(AdHandle handle);
  void Close(AdHandle handle);
  void LeaveApplication(AdHandle handle);

  // Forgets every advert and call, as a fresh start of the application finds the service.
  void Reset();

 private:
  Advert* Live(AdHandle handle);
  AdHandle Create(Kind kind, const std::string& unitId, const char* call);
  Advert& Notified(AdHandle handle);
  void Deliver(AdHandle handle, std::function<void()> AdListener::*notification);

  int initializeCount_ = 0;
  std::function<void()> onInitialized_;
  std::vector<std::string> calls_;
  std::vector<Advert> adverts_;
};

}  // namespace zorvella
