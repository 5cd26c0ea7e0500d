// The explanation pages as the lesson window shows them: built from the content, one group per
// page, figures in the board's colour, and a try-it check that follows the real board.
#include <gtest/gtest.h>

#include "hosts/headless/HeadlessHost.h"
#include "hosts/headless/MemoryLog.h"
#include "lessons/AbacusFigure.h"
#include "lessons/LessonContentFiles.h"
#include "lessons/TryItCheck.h"
#include "platform/DrawList.h"
#include "platform/FadeGroup.h"
#include "platform/Image.h"
#include "platform/Material.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ShapeRenderer.h"
#include "platform/TextLabel.h"
#include "scene/ApplicationScene.h"
#include "scene/ExplanationPagesBuilder.h"
#include "scene/UiKit.h"
#include "support/BoardDriver.h"

namespace zorvella {
namespace {

// Left 30, bottom 620, width 660, height 530, so the right edge is 690 and the top 1150, the
// bounds the figures are held to below.
constexpr Rect kArea = ui::Box(30.0f, 620.0f, 660.0f, 530.0f);

// The application with one lesson's pages in a window above the board.
class ExplanationPagesTest : public ::testing::Test {
 protected:
  // The application's scene is built first because the material is looked up on its board frame.
  // Another call replaces the host, and the pages then point into the new scene only.
  void Open(int lesson, bool japanese) {
    host = std::make_unique<HeadlessHost>([=, this](Scene& scene) {
      BuildApplicationScene(scene);
      material = scene.Find("Soroban/Frame")->GetComponent<ShapeRenderer>()->material;
      SceneObject& window = ui::AddWindow(scene.root(), "Explain");
      pages = BuildExplanationPages(window, lesson, japanese, kArea, material);
    });
    host->Step();
  }
  // Fails a test whose application logged a warning or worse, even if its own checks passed. A
  // test that never called Open has no host to ask.
  void TearDown() override {
    if (host) {
      EXPECT_EQ(host->memoryLog().CountAtLeast(LogLevel::Warning), 0);
    }
  }

  // Owns the scene that the raw pointers in pages lead into, so they must not be used once the
  // host is replaced.
  std::unique_ptr<HeadlessHost> host;
  std::shared_ptr<Material> material;
  std::vector<SceneObject*> pages;
};

// Goes through every lesson in both languages and compares the built pages with the content loaded
// afresh from the same files.
TEST_F(ExplanationPagesTest, BuildsEveryPageOfTheLessonWithItsFiguresFirstPageShown) {
  for (int lesson = 0; lesson < LessonContentFiles::kLessons; ++lesson) {
    for (const bool japanese : {true, false}) {
      SCOPED_TRACE(LessonContentFiles::FileName(lesson, japanese));
      Open(lesson, japanese);
      const LessonContent content = LessonContentFiles::Load(lesson, japanese).content;
      ASSERT_EQ(pages.size(), content.pages.size());
      for (size_t p = 0; p < pages.size(); ++p) {
        const SceneObject& page = *pages[p];
        EXPECT_EQ(page.name(), "Page" + std::to_string(p));
        ASSERT_NE(page.GetComponent<FadeGroup>(), nullptr);
        // All pages exist from the start and are told apart by alpha alone: page 0 has 1, the
        // others 0.
        EXPECT_EQ(page.GetComponent<FadeGroup>()->alpha, p == 0 ? 1.0f : 0.0f);
        const Page& source = content.pages[p];
        EXPECT_EQ(page.Find("Heading")->GetComponent<TextLabel>()->text(), source.heading);
        for (size_t f = 0; f < source.figures.size(); ++f) {
          const SceneObject* figure = page.Find("Figure" + std::to_string(f));
          ASSERT_NE(figure, nullptr);
          const auto* drawn = figure->GetComponent<AbacusFigure>();
          EXPECT_EQ(drawn->beads().Value(), source.figures[f].value);
          // Compares the pointers: the figure must share the board's material, since a copy with
          // equal colours would not follow a later change.
          EXPECT_EQ(drawn->material, material);
          EXPECT_EQ(figure->Find("Caption")->GetComponent<TextLabel>()->text(),
                    source.figures[f].caption);
          // Inside the page, as laid out.
          const Rect frame = drawn->FrameRect();
          // A box is kept as centre and size, so each edge is the centre plus or minus half the
          // size.
          EXPECT_GE(frame.center.x - frame.size.x * 0.5f, 30.0f);
          EXPECT_LE(frame.center.x + frame.size.x * 0.5f, 690.0f);
          EXPECT_GE(frame.center.y - frame.size.y * 0.5f, 620.0f);
          EXPECT_LE(frame.center.y + frame.size.y * 0.5f, 1150.0f);
        }
        EXPECT_EQ(page.Find("TryIt") != nullptr, source.tryIt.has_value());
      }
    }
  }
}

TEST_F(ExplanationPagesTest, TryItTicksWhileTheBoardReadsTheValueAndNeverElse) {
  // Pages count from 0, so page 4 is pages[3].
  Open(0, true);  // lesson 1, page 4: "set 47"
  SceneObject& tryIt = *pages[3]->Find("TryIt");
  auto& check = *tryIt.GetComponent<TryItCheck>();
  const Image& mark = *tryIt.Find("Check")->GetComponent<Image>();
  EXPECT_EQ(check.Value, 47);
  EXPECT_FALSE(check.reached());
  EXPECT_FLOAT_EQ(mark.color.a, TryItCheck::kDimAlpha);
  BoardDriver board(*host);
  board.SetValue(47);
  host->Step();
  EXPECT_TRUE(check.reached());
  EXPECT_FLOAT_EQ(mark.color.a, 1.0f);
  // One more than the value asked for: the tick has to go again, so the check cannot simply
  // remember that 47 was once reached.
  board.SetValue(48);
  host->Step();
  EXPECT_FALSE(check.reached());
  EXPECT_FLOAT_EQ(mark.color.a, TryItCheck::kDimAlpha);
}

TEST_F(ExplanationPagesTest, FiguresFollowTheBoardColour) {
  Open(2, false);
  const auto& figure = *pages[0]->Find("Figure0")->GetComponent<AbacusFigure>();
  // Draws into a new list at each call, so the colour returned is the one the figure uses at that
  // moment.
  const auto frameColor = [&] {
    DrawList list;
    DrawContext context{list, 1.0f};
    figure.Draw(context);
    return list.commands().front().color;  // the frame is drawn first
  };
  // The figure was built before this change, and two different colours in turn rule out one taken
  // over at building.
  material->color = {0.0f, 0.5f, 1.0f, 1.0f};
  EXPECT_EQ(frameColor(), (Color{0.0f, 0.5f, 1.0f, 1.0f}));
  material->color = {1.0f, 1.0f, 0.0f, 1.0f};
  EXPECT_EQ(frameColor(), (Color{1.0f, 1.0f, 0.0f, 1.0f}));
  // A hidden page draws nothing.
  DrawList list;
  // The context's second value is the opacity. At 0 the figure must add no commands at all, not
  // merely transparent ones.
  DrawContext hidden{list, 0.0f};
  figure.Draw(hidden);
  EXPECT_TRUE(list.commands().empty());
}

// Parsing and falling back are separate steps: the parser only returns the error, and
// UsableContent turns it into a page to show and a line in the log.
TEST(ExplanationPagesContent, AnUnreadableFileBecomesOneNoticePageAndALogLine) {
  MemoryLog log;
  ParsedContent bad = ParseLessonContent("content/lesson4.en.txt", "title T\npage P\nfigure x\n");
  ASSERT_FALSE(bad.ok());
  // Lesson index 3 is shown as "Lesson 4". The parsed content is moved in and must not be read
  // afterwards.
  const LessonContent shown = LessonContentFiles::UsableContent(std::move(bad), 3, false, log);
  ASSERT_EQ(shown.pages.size(), 1u);
  EXPECT_EQ(shown.pages[0].heading, "Lesson 4");
  EXPECT_FALSE(shown.pages[0].paragraphs.empty());
  EXPECT_TRUE(log.Contains("content/lesson4.en.txt:3: a value must be a whole number"));
}

}  // namespace
}  // namespace zorvella
