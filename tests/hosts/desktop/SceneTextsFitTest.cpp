// Every text of every window, as built and put into either language, is large enough to read on
// a phone 390 pixels wide (26 units are 14 CSS pixels there) and fits its box, measured with the
// fonts and the line breaking the desktop draws with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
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

// Calls `visit` with every label that has a text, in the scene as built in `language`.
void ForEachText(SystemLanguage language,
                 const std::function<void(const std::string&, const TextLabel&)>& visit) {
  HeadlessHost::Options options;
  options.language = language;
  HeadlessHost host(BuildApplicationScene, options);
  host.Step();
  std::vector<std::pair<std::string, const TextLabel*>> labels;
  CollectLabels(host.scene().root(), "", labels);
  for (const auto& [path, label] : labels) {
    if (label->text().empty()) continue;
    SCOPED_TRACE(path + ": " + label->text());
    visit(path, *label);
  }
}

TEST(SceneTextsFit, EveryTextIsLargeEnoughAndFitsItsBoxInBothLanguages) {
  FaceMeasure faces;
  if (!faces.Open()) GTEST_SKIP() << "no font found";
  for (const SystemLanguage language : {SystemLanguage::Japanese, SystemLanguage::English}) {
    ForEachText(language, [&faces](const std::string&, const TextLabel& label) {
      const float scale = std::fabs(label.transform().lossyScale().y);
      EXPECT_GE(label.fontSize * scale, kSmallestText);
      const FaceMeasure::Layout layout = faces.Measure(label);
      // A line's leading may stand out of a tight box (the ink is centred in it); a line more
      // than the box holds would stand over what is next to it.
      const int room = std::max(1, static_cast<int>((label.size.y + layout.lineSkip / 3.0f) /
                                                    static_cast<float>(layout.lineSkip)));
      EXPECT_LE(static_cast<int>(layout.lines.size()), room)
          << "lines, for a box of " << label.size.y;
      EXPECT_LE(layout.widest, static_cast<int>(label.size.x) + 2) << "too wide";
    });
  }
}

// A Japanese text that runs over its box's width wraps between phrases only, so it carries the
// break marks scripts/phrases writes; without them its lines break inside words (そろ/ばん).
TEST(SceneTextsFit, JapaneseTextsWrapOnlyBetweenPhrases) {
  FaceMeasure faces;
  if (!faces.Open()) GTEST_SKIP() << "no font found";
  ForEachText(SystemLanguage::Japanese, [&faces](const std::string&, const TextLabel& label) {
    const std::vector<TextLine> lines = faces.Measure(label).lines;
    const size_t inside = LineBeginningInsidePhrase(label.text(), lines);
    EXPECT_EQ(inside, lines.size())
        << "line " << inside + 1 << " begins inside a phrase: "
        << label.text().substr(lines[std::min(inside, lines.size() - 1)].begin);
  });
}

}  // namespace
}  // namespace zorvella
