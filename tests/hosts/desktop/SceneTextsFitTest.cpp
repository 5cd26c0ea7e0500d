// Every text of every window, as built and put into either language, is large enough to read on
// a phone 390 pixels wide (26 units are 14 CSS pixels there) and fits its box, measured with the
// fonts and the line breaking the desktop draws with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "FaceMeasure.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"
#include "scene/ApplicationScene.h"

namespace zorvella {
namespace {

constexpr float kSmallestText = 26.0f;

TEST(SceneTextsFit, EveryTextIsLargeEnoughAndFitsItsBoxInBothLanguages) {
  FaceMeasure faces;
  if (!faces.Open()) GTEST_SKIP() << "no font found";
  for (const SystemLanguage language : {SystemLanguage::Japanese, SystemLanguage::English}) {
    HeadlessHost::Options options;
    options.language = language;
    HeadlessHost host(BuildApplicationScene, options);
    host.Step();
    std::vector<std::pair<std::string, const TextLabel*>> labels;
    CollectLabels(host.scene().root(), "", labels);
    for (const auto& [path, label] : labels) {
      if (label->text().empty()) continue;
      SCOPED_TRACE(path + ": " + label->text());
      const float scale = std::fabs(label->transform().lossyScale().y);
      EXPECT_GE(label->fontSize * scale, kSmallestText);
      const FaceMeasure::Layout layout = faces.Measure(*label);
      // A line's leading may stand out of a tight box (the ink is centred in it); a line more
      // than the box holds would stand over what is next to it.
      const int room = std::max(1, static_cast<int>((label->size.y + layout.lineSkip / 3.0f) /
                                                    static_cast<float>(layout.lineSkip)));
      EXPECT_LE(static_cast<int>(layout.lines.size()), room)
          << "lines, for a box of " << label->size.y;
      EXPECT_LE(layout.widest, static_cast<int>(label->size.x) + 2) << "too wide";
    }
  }
}

}  // namespace
}  // namespace zorvella
