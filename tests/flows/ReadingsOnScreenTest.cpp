// The readings over a passed test's texts are drawing: the screen a script reads shows each text
// exactly as the app writes it, readings on or off, while the frame draws them only when on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ApplicationData.h"
#include "hosts/automate/ScreenReader.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/DrawList.h"
#include "platform/Scene.h"
#include "platform/TextLayout.h"
#include "scene/ApplicationScene.h"
#include "support/LessonPathDriver.h"

namespace zorvella {
namespace {

TEST(ReadingsOnScreen, ThePassedTestsTextsReadAsWrittenWithReadingsOnAndOff) {
  HeadlessHost::Options options;
  options.language = SystemLanguage::Japanese;
  HeadlessHost host(BuildApplicationScene, options);
  LessonPathDriver path(host);
  host.Step();
  auto& store = *host.Object("AppData").GetComponent<ApplicationData>();
  store.SetExplainFinished(0);
  for (int i = 0; i < 5; ++i) store.IncLessonPracticeCnt(0);
  path.OpenLesson(0);
  path.Press(LessonPathDriver::LessonPath(0) + "/Menu/TestButton");
  path.PlayTest(0);
  for (const bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "readings on" : "readings off");
    host.scene().SetReadingsShown(shown);
    host.Step();
    const std::vector<ScreenElement> screen = ReadScreen(host.scene());
    for (const std::string text : {"全問正解！合格おめでとう！", "もう一度"}) {
      EXPECT_TRUE(std::any_of(screen.begin(), screen.end(),
                              [&](const ScreenElement& element) { return element.text == text; }))
          << text << " is not on the screen as written";
      const auto& commands = host.drawList().commands();
      const auto drawn = std::find_if(commands.begin(), commands.end(), [&](const DrawCommand& c) {
        return c.kind == DrawKind::Text && PlainText(c.text) == text;
      });
      ASSERT_NE(drawn, commands.end()) << text << " is not drawn";
      EXPECT_TRUE(HasReadings(drawn->text)) << text;
      EXPECT_EQ(drawn->marks, shown ? TextMarks::Readings : TextMarks::Bases) << text;
    }
  }
}

}  // namespace
}  // namespace zorvella
