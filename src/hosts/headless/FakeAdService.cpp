/*
 * Keeps adverts in a vector and hands out their position plus one as the handle, so a handle leads
 * straight back to its record. Calls from the application are logged first and then applied only
 * if the handle is still live, while the test's notifications insist on a live advert and throw
 * otherwise. Destroying only marks a record, which keeps later handles valid and lets a test
 * inspect it afterwards.
 */
#include "hosts/headless/FakeAdService.h"

#include <stdexcept>

namespace zorvella {

void FakeAdService::Initialize(std::function<void()> onInitialized) {
  ++initializeCount_;
  onInitialized_ = std::move(onInitialized);
  calls_.push_back("Initialize");
}

void FakeAdService::CompleteInitialization() {
  // The callback stays stored, so each call runs it again; before any Initialize this does
  // nothing.
  if (onInitialized_) onInitialized_();
}

AdHandle FakeAdService::Create(Kind kind, const std::string& unitId, const char* call) {
  Advert advert;
  // The first advert gets 1, which leaves 0, the default of Advert::handle, meaning no created
  // advert.
  advert.handle = static_cast<AdHandle>(adverts_.size()) + 1;
  advert.kind = kind;
  advert.unitId = unitId;
  adverts_.push_back(std::move(advert));
  calls_.push_back(std::string(call) + " " + unitId);
  return adverts_.back().handle;
}

AdHandle FakeAdService::CreateBanner(const std::string& unitId, BannerSize size,
                                     BannerPosition position) {
  const AdHandle handle = Create(Kind::Banner, unitId, "CreateBanner");
  // Create has just appended this advert, so it is the last element.
  adverts_.back().size = size;
  adverts_.back().position = position;
  return handle;
}

AdHandle FakeAdService::CreateInterstitial(const std::string& unitId) {
  return Create(Kind::Interstitial, unitId, "CreateInterstitial");
}

void FakeAdService::Subscribe(AdHandle handle, AdListener listener) {
  calls_.push_back("Subscribe " + std::to_string(handle));
  // A call on an unknown or destroyed handle still shows in calls() but changes nothing. A second
  // Subscribe replaces the first listener.
  if (Advert* advert = Live(handle)) advert->listener = std::move(listener);
}

void FakeAdService::Load(AdHandle handle) {
  calls_.push_back("Load " + std::to_string(handle));
  if (Advert* advert = Live(handle)) ++advert->loadCount;
}

void FakeAdService::Show(AdHandle handle) {
  calls_.push_back("Show " + std::to_string(handle));
  if (Advert* advert = Live(handle)) ++advert->showCount;
}

void FakeAdService::Destroy(AdHandle handle) {
  calls_.push_back("Destroy " + std::to_string(handle));
  if (Advert* advert = Live(handle)) {
    advert->destroyed = true;
    // Dropping the listener also releases whatever its handlers captured.
    advert->listener = {};
  }
}

const FakeAdService::Advert& FakeAdService::advert(AdHandle handle) const {
  if (handle < 1 || handle > static_cast<AdHandle>(adverts_.size())) {
    throw std::out_of_range("no advert " + std::to_string(handle) + " was created");
  }
  return adverts_[static_cast<size_t>(handle - 1)];
}

// The pointers lead into adverts_, so they hold only until the next Create, which may move the
// elements, or Reset.
std::vector<const FakeAdService::Advert*> FakeAdService::Held(Kind kind) const {
  std::vector<const Advert*> held;
  for (const Advert& advert : adverts_) {
    if (advert.kind == kind && !advert.destroyed) held.push_back(&advert);
  }
  return held;
}

// Null both for a handle that was never created and for a destroyed advert; callers cannot tell
// the two apart.
FakeAdService::Advert* FakeAdService::Live(AdHandle handle) {
  if (handle < 1 || handle > static_cast<AdHandle>(adverts_.size())) return nullptr;
  Advert& advert = adverts_[static_cast<size_t>(handle - 1)];
  return advert.destroyed ? nullptr : &advert;
}

FakeAdService::Advert& FakeAdService::Notified(AdHandle handle) {
  Advert* advert = Live(handle);
  if (advert == nullptr) {
    throw std::logic_error("advert " + std::to_string(handle) + " is not held");
  }
  return *advert;
}

// The listener is copied first: a handler may destroy its own advert.
void FakeAdService::Deliver(AdHandle handle, std::function<void()> AdListener::*notification) {
  const AdListener listener = Notified(handle).listener;
  if (listener.*notification) (listener.*notification)();
}

void FakeAdService::FinishLoad(AdHandle handle) { Deliver(handle, &AdListener::loaded); }

void FakeAdService::FailLoad(AdHandle handle, const std::string& message) {
  // Deliver takes only handlers without arguments, so this one, with its message, repeats the same
  // copy and check itself.
  const AdListener listener = Notified(handle).listener;
  if (listener.failedToLoad) listener.failedToLoad(message);
}

void FakeAdService::Open(AdHandle handle) { Deliver(handle, &AdListener::opened); }

void FakeAdService::Close(AdHandle handle) { Deliver(handle, &AdListener::closed); }

void FakeAdService::LeaveApplication(AdHandle handle) {
  Deliver(handle, &AdListener::leftApplication);
}

// Handles start again at 1 afterwards, so one kept from before may name a new advert.
void FakeAdService::Reset() {
  initializeCount_ = 0;
  onInitialized_ = {};
  calls_.clear();
  adverts_.clear();
}

}  // namespace zorvella
