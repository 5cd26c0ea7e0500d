#include "scene/AdvertBuilder.h"

#include <string>
#include <vector>

#include "platform/SceneObject.h"
#include "services/Admob.h"

namespace zorvella {
namespace {

constexpr int kBannerUnits = 8;

}  // namespace

SceneObject& BuildAdverts(SceneObject& parent) {
  SceneObject& object = parent.AddChild("Admob");
  auto& admob = object.AddComponent<Admob>();
  // No store build is made from this tree, so it serves the service's test units only; a store
  // build sets its own unit identifiers here and turns test mode off.
  admob.IsTestAD = true;
  admob.AndroidUnitIDs.assign(kBannerUnits, "ca-app-pub-3940256099942544/6300978111");
  admob.AndroidUnitInterstitialIDs.assign(1, "ca-app-pub-3940256099942544/1033173712");
  admob.IphoneUnitIDs.assign(kBannerUnits, "ca-app-pub-3940256099942544/2934735716");
  admob.IphoneUnitInterstitialIDs.assign(1, "ca-app-pub-3940256099942544/4411468910");
  return object;
}

}  // namespace zorvella
