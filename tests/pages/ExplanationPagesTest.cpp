// The explanation pages as the lesson window shows them: built from the content, one group per
// page, figures in the board's colour, and a try-it check that follows the real board.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/Misc.h"
#include "hosts/headless/HeadlessHost.h"
#include "hosts/headless/MemoryLog.h"
#include "pages/AbacusFigure.h"
#include "pages/LessonContentFiles.h"
#include "pages/TryItCheck.h"
#include "platform/DrawList.h"
#include "platform/FadeGroup.h"
#include "platform/Image.h"
#include "platform/Material.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ShapeRenderer.h"
#include "platform/TextLabel.h"
#include "platform/TextLayout.h"
#include "scene/ApplicationScene.h"
#include "scene/ExplanationPagesBuilder.h"
#include "scene/UiKit.h"
#include "support/BoardDriver.h"

namespace zorvella {
namespace {

constexpr Rect kArea = ui::Box(30.0f, 620.0f, 660.0f, 530.0f);

// The application with one lesson's pages in a window above the board.
class ExplanationPagesTest : public ::testing::Test {
 protected:
  void Open(int lesson, bool japanese) {
    host = std::make_unique<HeadlessHost>([=, this](Scene& scene) {
      BuildApplicationScene(scene);
      material = scene.Find("Soroban/Frame")->GetComponent<ShapeRenderer>()->material;
      SceneObject& window = ui::AddWindow(scene.root(), "Explain");
      pages = BuildExplanationPages(window, lesson, japanese, kArea, material);
    });
    host->Step();
  }
  void TearDown() override {
    if (host) {
      EXPECT_EQ(host->memoryLog().CountAtLeast(LogLevel::Warning), 0);
    }
  }

  std::unique_ptr<HeadlessHost> host;
  std::shared_ptr<Material> material;
  std::vector<SceneObject*> pages;
};

float Left(const Rect& r) { return r.center.x - r.size.x * 0.5f; }
float Right(const Rect& r) { return r.center.x + r.size.x * 0.5f; }

// The step arrow `name` of `page`, if any: where it stands.
std::optional<Rect> StepArrow(const SceneObject& page, const std::string& name) {
  const SceneObject* arrow = page.Find(name);
  if (arrow == nullptr) return std::nullopt;
  return arrow->GetComponent<Image>()->WorldRect();
}

// A page whose words and figures do not fit together is shown as two screens, words first.
// Each figure whose moves lead to the next has a step arrow to it: in the gap between them on
// one screen, or out at the right of one screen and in at the left of the next.
TEST_F(ExplanationPagesTest, BuildsEveryPageOfTheLessonWithItsFiguresFirstScreenShown) {
  for (int lesson = 0; lesson < LessonContentFiles::kLessons; ++lesson) {
    for (const bool japanese : {true, false}) {
      SCOPED_TRACE(LessonContentFiles::FileName(lesson, japanese));
      Open(lesson, japanese);
      const LessonContent content = LessonContentFiles::Load(lesson, japanese).content;
      ASSERT_GE(pages.size(), content.pages.size());
      ASSERT_LE(pages.size(), 4 * content.pages.size());
      size_t source = 0;
      size_t figuresShown = 0;  // of the page `source`
      bool wordsShown = false;
      bool tryShown = false;
      float lastFrameRight = 0.0f;  // of the screen before
      for (size_t p = 0; p < pages.size(); ++p) {
        const SceneObject& page = *pages[p];
        EXPECT_EQ(page.name(), "Page" + std::to_string(p));
        ASSERT_NE(page.GetComponent<FadeGroup>(), nullptr);
        EXPECT_EQ(page.GetComponent<FadeGroup>()->alpha, p == 0 ? 1.0f : 0.0f);
        EXPECT_EQ(page.Find("Counter")->GetComponent<TextLabel>()->text(),
                  std::to_string(p + 1) + " / " + std::to_string(pages.size()));
        // A screen with words begins the next page; one without continues the page.
        const bool words = page.Find("Text") != nullptr;
        if (p > 0 && words) {
          EXPECT_EQ(figuresShown, content.pages[source].figures.size()) << "page " << source;
          EXPECT_EQ(tryShown, content.pages[source].tryIt.has_value()) << "page " << source;
          ++source;
          figuresShown = 0;
          tryShown = false;
        }
        EXPECT_TRUE(words || wordsShown) << "figures before their words";
        ASSERT_LT(source, content.pages.size());
        const Page& from = content.pages[source];
        wordsShown = wordsShown || words;
        EXPECT_EQ(page.Find("Heading")->GetComponent<TextLabel>()->text(), from.heading);
        tryShown = tryShown || page.Find("TryIt") != nullptr;
        float frameRight = 0.0f;
        for (int f = 0; page.Find("Figure" + std::to_string(f)) != nullptr; ++f) {
          const SceneObject* figure = page.Find("Figure" + std::to_string(f));
          ASSERT_LT(figuresShown, from.figures.size());
          const Figure* before = figuresShown > 0 ? &from.figures[figuresShown - 1] : nullptr;
          const Figure& expected = from.figures[figuresShown++];
          const bool leads =
              before != nullptr && !before->moves.empty() && before->after == expected.value;
          const float frameLeft = Left(figure->GetComponent<AbacusFigure>()->FrameRect());
          const std::optional<Rect> step =
              f > 0 ? StepArrow(page, "Step" + std::to_string(f - 1)) : StepArrow(page, "StepIn");
          EXPECT_EQ(step.has_value(), leads) << "arrow to figure " << figuresShown;
          if (f == 0 && before != nullptr) {
            const std::optional<Rect> out = StepArrow(*pages[p - 1], "StepOut");
            EXPECT_EQ(out.has_value(), leads) << "arrow out to figure " << figuresShown;
            if (out) {
              EXPECT_GE(Left(*out), lastFrameRight);
              EXPECT_LE(Right(*out), 690.0f);
            }
          }
          if (step) {
            EXPECT_GE(Left(*step), f > 0 ? frameRight : 30.0f);
            EXPECT_LE(Right(*step), frameLeft);
          }
          frameRight = Right(figure->GetComponent<AbacusFigure>()->FrameRect());
          const auto* drawn = figure->GetComponent<AbacusFigure>();
          EXPECT_EQ(drawn->beads().Value(), expected.value);
          EXPECT_EQ(drawn->material, material);
          EXPECT_EQ(figure->Find("Caption")->GetComponent<TextLabel>()->text(), expected.caption);
          // Inside the page, as laid out; each a third of the card wide, however many.
          const Rect frame = drawn->FrameRect();
          EXPECT_GE(frame.center.x - frame.size.x * 0.5f, 30.0f);
          EXPECT_LE(frame.center.x + frame.size.x * 0.5f, 690.0f);
          EXPECT_GE(frame.center.y - frame.size.y * 0.5f, 620.0f);
          EXPECT_LE(frame.center.y + frame.size.y * 0.5f, 1150.0f);
          EXPECT_GE(frame.size.x, 660.0f / 3.0f);
        }
        lastFrameRight = frameRight;
        // An arrow out of a page's last screen would lead nowhere.
        const bool last = p + 1 == pages.size() || pages[p + 1]->Find("Text") != nullptr;
        EXPECT_FALSE(last && page.Find("StepOut") != nullptr) << "arrow out of page " << source;
      }
      EXPECT_EQ(source + 1, content.pages.size());
      EXPECT_EQ(figuresShown, content.pages.back().figures.size());
    }
  }
}

// A task never shares a screen with figures of the page's examples unless the page is whole on
// one screen, and words that point at a figure below stand on a screen that has one.
TEST_F(ExplanationPagesTest, ATaskStandsWithoutAnotherExamplesFigureAndWordsPointAtFiguresShown) {
  constexpr std::string_view kPointers[] = {"下のよう", "下の図", "Below,", "below:"};
  for (int lesson = 0; lesson < LessonContentFiles::kLessons; ++lesson) {
    for (const bool japanese : {true, false}) {
      SCOPED_TRACE(LessonContentFiles::FileName(lesson, japanese));
      Open(lesson, japanese);
      for (size_t p = 0; p < pages.size(); ++p) {
        const SceneObject& page = *pages[p];
        const bool figures = page.Find("Figure0") != nullptr;
        const SceneObject* words = page.Find("Text");
        if (page.Find("TryIt") != nullptr && words == nullptr) {
          EXPECT_FALSE(figures) << "screen " << p + 1 << ": a task above figures of its own page";
        }
        if (words == nullptr) continue;
        const std::string text = PlainText(words->GetComponent<TextLabel>()->text());
        for (const std::string_view pointer : kPointers) {
          EXPECT_TRUE(text.find(pointer) == std::string::npos || figures)
              << "screen " << p + 1 << " says '" << pointer << "' with no figure on it";
        }
      }
    }
  }
}

float Bottom(const Rect& r) { return r.center.y - r.size.y * 0.5f; }
float Top(const Rect& r) { return r.center.y + r.size.y * 0.5f; }

// A single figure whose caption is too long for the column beside the words stays on the
// words' screen, its caption across the card under the words and the figure both: lesson 5's
// page on carrying is one screen, not a screen of two lines and a screen with the figure.
TEST_F(ExplanationPagesTest, ACaptionTooLongForTheColumnRunsAcrossUnderTheWordsAndTheFigure) {
  Open(4, true);
  int across = 0;
  for (const SceneObject* page : pages) {
    const SceneObject* figure = page->Find("Figure0");
    const SceneObject* words = page->Find("Text");
    if (figure == nullptr || words == nullptr || page->Find("Figure1") != nullptr) continue;
    const Rect caption = figure->Find("Caption")->GetComponent<TextLabel>()->WorldRect();
    if (caption.size.x < 600.0f) continue;
    ++across;
    SCOPED_TRACE(page->name());
    EXPECT_LE(Top(caption), Bottom(figure->GetComponent<AbacusFigure>()->FrameRect()));
    EXPECT_LE(Top(caption), Bottom(words->GetComponent<TextLabel>()->WorldRect()));
    EXPECT_GE(Bottom(caption), 620.0f);
  }
  EXPECT_GE(across, 1);
  const auto carrying = std::find_if(pages.begin(), pages.end(), [](const SceneObject* page) {
    const SceneObject* words = page->Find("Text");
    return words != nullptr && words->GetComponent<TextLabel>()->text().find(
                                   "これを\u200bくり上がりと") != std::string::npos;
  });
  ASSERT_NE(carrying, pages.end());
  EXPECT_NE((*carrying)->Find("Figure0"), nullptr);
}

// On the page that is up, the tick lights only at the state the task asks for last, after
// the ones before it in turn.
TEST_F(ExplanationPagesTest, TryItTicksAtTheLastStateTheTaskAsksForAndNeverElse) {
  struct Step {
    int32_t board;
    bool lit;
  };
  struct Case {
    int32_t value;  // the task's last state
    std::vector<Step> steps;
  };
  const std::vector<Case> cases = {
      // "Set 23 on the board below."
      {23, {{0, false}, {23, true}, {24, false}, {23, true}}},
      // "Set 58, then clear the board": not lit at 58, nor at 0 before 58 was set.
      {0, {{0, false}, {58, false}, {0, true}, {5, false}, {0, true}}},
  };
  Open(0, true);
  BoardDriver board(*host);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    SceneObject* found = nullptr;
    SceneObject* foundPage = nullptr;
    for (SceneObject* page : pages) {
      Misc::SetObjectDisable(page);
      SceneObject* candidate = page->Find("TryIt");
      if (candidate != nullptr && candidate->GetComponent<TryItCheck>()->Value == c.value) {
        found = candidate;
        foundPage = page;
      }
    }
    ASSERT_NE(found, nullptr);
    Misc::SetObjectEnable(foundPage);
    const auto& check = *found->GetComponent<TryItCheck>();
    const Image& mark = *found->Find("Check")->GetComponent<Image>();
    for (const Step& step : c.steps) {
      board.SetValue(step.board);
      host->Step();
      EXPECT_EQ(check.reached(), step.lit) << "at " << step.board;
      EXPECT_FLOAT_EQ(mark.color.a, step.lit ? 1.0f : TryItCheck::kDimAlpha);
    }
  }
}

TEST_F(ExplanationPagesTest, FiguresFollowTheBoardColour) {
  Open(2, false);
  SceneObject* first = nullptr;
  for (SceneObject* page : pages) {
    if (first == nullptr) first = page->Find("Figure0");
  }
  ASSERT_NE(first, nullptr);
  const auto& figure = *first->GetComponent<AbacusFigure>();
  const auto frameColor = [&] {
    DrawList list;
    DrawContext context{list, 1.0f};
    figure.Draw(context);
    return list.commands().front().color;  // the frame is drawn first
  };
  material->color = {0.0f, 0.5f, 1.0f, 1.0f};
  EXPECT_EQ(frameColor(), (Color{0.0f, 0.5f, 1.0f, 1.0f}));
  material->color = {1.0f, 1.0f, 0.0f, 1.0f};
  EXPECT_EQ(frameColor(), (Color{1.0f, 1.0f, 0.0f, 1.0f}));
  // A hidden page draws nothing.
  DrawList list;
  DrawContext hidden{list, 0.0f};
  figure.Draw(hidden);
  EXPECT_TRUE(list.commands().empty());
}

TEST(ExplanationPagesContent, AnUnreadableFileBecomesOneNoticePageAndALogLine) {
  MemoryLog log;
  ParsedContent bad = ParseLessonContent("content/lesson4.en.txt", "title T\npage P\nfigure x\n");
  ASSERT_FALSE(bad.ok());
  const LessonContent shown = LessonContentFiles::UsableContent(std::move(bad), 3, false, log);
  ASSERT_EQ(shown.pages.size(), 1u);
  EXPECT_EQ(shown.pages[0].heading, "Lesson 4");
  EXPECT_FALSE(shown.pages[0].paragraphs.empty());
  EXPECT_TRUE(log.Contains("content/lesson4.en.txt:3: a value must be a whole number"));
}

}  // namespace
}  // namespace zorvella
