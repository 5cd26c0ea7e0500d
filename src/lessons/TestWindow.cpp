/*
 * On Exit after a first pass, shows the lesson's interstitial, clearing isFirstPathed beforehand
 * so that one pass brings it at most once.
 */
#include "lessons/TestWindow.h"

#include "core/SceneRefs.h"
#include "lessons/TestResult.h"
#include "services/Admob.h"

namespace zorvella {

void TestWindow::OnFinish() {
  TestResult& result = RequireComponent<TestResult>(ResultWindow, "ResultWindow");
  const bool justPassed = result.isFirstPathed;
  result.isFirstPathed = false;
  if (justPassed && lesson_.testInterstitialUnit) {
    Adverts().ShowInterstitialAd(*lesson_.testInterstitialUnit);
  }
}

}  // namespace zorvella
