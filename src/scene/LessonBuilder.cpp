/*
 * Builds the screens of one lesson under a single window: a menu with a progress strip, and two
 * sets of explanation pages, Japanese and English. The window comes first, then the menu, then the
 * page sets, because each set keeps a reference to the menu it returns to. Objects are tied
 * together by pointers stored in component fields and by click handlers that hold references, so
 * those components must stay in place as long as their buttons can be clicked. The practice, test
 * and back buttons get no click action here; they are handed back in the result.
 */
#include "scene/LessonBuilder.h"

#include <array>
#include <string>

#include "core/ApplicationData.h"
#include "core/SceneRefs.h"
#include "lessons/LessonMenu.h"
#include "lessons/LessonPages.h"
#include "lessons/LessonTitlePanel.h"
#include "lessons/LessonWindow.h"
#include "pages/LessonWebPages.h"
#include "platform/Material.h"
#include "platform/SceneObject.h"
#include "platform/Services.h"
#include "scene/ExplanationPagesBuilder.h"
#include "scene/LessonTopics.h"
#include "scene/SceneContext.h"
#include "scene/UiKit.h"

namespace zorvella {
namespace {

using namespace ui;

constexpr Color kProgressCard{0.27f, 0.19f, 0.13f, 1.0f};
constexpr Color kProgressText{0.97f, 0.94f, 0.88f, 1.0f};
// Spans 610 to 1170 in height, which leaves 10 units below the close button at 1180. The buttons
// under the pages start at 490.
constexpr Rect kPagesArea = Box(kMargin, 610.0f, 660.0f, 560.0f);

// A label that reads `english` when texts are not Japanese.
TextLabel& AddLocalLabel(SceneObject& parent, std::string name, const char* japanese,
                         const char* english, const Rect& box, float fontSize,
                         HorizontalAlign align, Color color) {
  // The label is created with the Japanese text, and the English waits in a panel on the same
  // object that points back at its own label. One label therefore serves both languages.
  TextLabel& label = AddLabel(parent, std::move(name), japanese, box, fontSize, align, color);
  auto& panel = label.gameObject().AddComponent<LessonTitlePanel>();
  panel.TitleText = &label.gameObject();
  panel.TitleText_E = english;
  return label;
}

// The lesson's name over its screens: "Lesson 3" and what it teaches.
void AddLessonHeader(SceneObject& parent, int lesson) {
  // `lesson` counts from zero, so index 2 gives "3". The same index reads the topic table without
  // a bounds check, so it must be a valid entry there.
  const std::string number = std::to_string(lesson + 1);
  SceneObject& header = AddObject(parent, "Header", Box(kMargin, 1150.0f, 660.0f, 110.0f));
  TextLabel& title =
      AddLabel(header, "TitleText", "レッスン" + number, Box(kMargin, 1214.0f, 660.0f, 46.0f),
               32.0f, HorizontalAlign::Center, kMutedInk);
  TextLabel& topic = AddLabel(header, "SubTitleText", kLessonTopics[lesson].JapaneseOnOneLine(),
                              Box(kMargin, 1150.0f, 660.0f, 64.0f), kHeadingFont + 4.0f,
                              HorizontalAlign::Center, kInk);
  auto& panel = header.AddComponent<LessonTitlePanel>();
  panel.TitleText = &title.gameObject();
  panel.SubTitleText = &topic.gameObject();
  panel.TitleText_E = "Lesson " + number;
  panel.SubTitleText_E = kLessonTopics[lesson].english;
}

// The progress strip: explanation read, five perfect practice series, test passed.
void BuildProgress(SceneObject& menuWindow, LessonMenu& menu) {
  // The strip covers 950 to 1120, between the header's lower edge at 1150 and the first menu
  // button at 824.
  const Rect card = Box(kMargin, 950.0f, 660.0f, 170.0f);
  Image& stripImage =
      AddImage(menuWindow, "Progress", card, ImageShape::RoundedRectangle, kProgressCard);
  stripImage.cornerRadius = 24.0f;
  SceneObject& strip = stripImage.gameObject();
  AddLocalLabel(strip, "ExplainLabel", "{説明|せつめい}", "Lesson",
                Box(50.0f, 1060.0f, 140.0f, 44.0f), 26.0f, HorizontalAlign::Center, kProgressText);
  AddLocalLabel(strip, "PracticeLabel", "{練習|れんしゅう}の\u200b{全問正解|ぜんもんせいかい}",
                "Perfect practices", Box(200.0f, 1060.0f, 320.0f, 44.0f), 26.0f,
                HorizontalAlign::Center, kProgressText);
  AddLocalLabel(strip, "TestLabel", "テスト", "Exam", Box(530.0f, 1060.0f, 140.0f, 44.0f), 26.0f,
                HorizontalAlign::Center, kProgressText);

  // The marks are centred under their captions: this one spans 88 to 152 and its caption 50 to
  // 190, both centred on 120. Keep the two boxes in step when moving either.
  Image& explain = AddImage(strip, "ExplainCheckImage", Box(88.0f, 976.0f, 64.0f, 64.0f),
                            ImageShape::Check, LessonMenu::kMarkOff);
  explain.thickness = 11.0f;
  menu.ExplainCheckImage = &explain.gameObject();
  for (int i = 0; i < LessonMenu::kPracticeSeriesForTest; ++i) {
    // Marks are 52 wide at a pitch of 60, leaving 8 between them. With five, they run from 214 to
    // 506, which leaves 14 at each end of the caption's 200 to 520. A higher count would run
    // towards the test mark at 568.
    Image& mark = AddImage(strip, "PracticeCount" + std::to_string(i),
                           Box(214.0f + static_cast<float>(i) * 60.0f, 982.0f, 52.0f, 52.0f),
                           ImageShape::Circle, LessonMenu::kMarkOff);
    // Pushed from left to right, so an index in the list matches the mark's position in the strip.
    menu.PracticeCount.push_back(&mark.gameObject());
  }
  Image& test = AddImage(strip, "TestCheckImage", Box(568.0f, 976.0f, 64.0f, 64.0f),
                         ImageShape::Check, LessonMenu::kMarkOff);
  test.thickness = 11.0f;
  menu.TestCheckImage = &test.gameObject();
}

// Fills only the three buttons in `built`; the caller sets its window and menu. The explanation
// button is reachable afterwards only through the menu's LessonButton field.
LessonMenu& BuildMenu(SceneObject& window, const SceneContext& context, int lesson,
                      LessonObjects& built) {
  SceneObject& menuWindow = AddWindow(window, "Menu");
  auto& menu = menuWindow.AddComponent<LessonMenu>();
  menu.ThisWindow = &menuWindow;
  menu.AppData = context.appData;
  AddLessonHeader(menuWindow, lesson);
  BuildProgress(menuWindow, menu);

  // 110 on each side of 500 centres the column on a 720 unit wide screen.
  constexpr float kLeft = 110.0f;
  constexpr float kWidth = 500.0f;
  LabelButton& explain = AddButton(menuWindow, "LessonButton", "{説明|せつめい}を\u200b{読|よ}む",
                                   Box(kLeft, 824.0f, kWidth, kButtonHeight));
  built.practiceButton = &AddButton(menuWindow, "PracticeButton", "{練習|れんしゅう}",
                                    Box(kLeft, 716.0f, kWidth, kButtonHeight));
  built.testButton = &AddButton(menuWindow, "TestButton", "{進級|しんきゅう}テスト",
                                Box(kLeft, 608.0f, kWidth, kButtonHeight));
  // The first three buttons are 108 apart; this one sits 118 below the last, a little separate
  // from the lesson's steps.
  built.backButton = &AddButton(menuWindow, "BackButton", "もどる",
                                Box(kLeft, 490.0f, kWidth, kButtonHeight), ButtonStyle::Secondary);
  menu.LessonButton = &explain.gameObject();
  menu.PracticeButton = &built.practiceButton->gameObject();
  menu.TestButton = &built.testButton->gameObject();
  menu.BackButton = &built.backButton->gameObject();
  // The next step stands out, as the next lesson does on the title; the others are light.
  menu.onNextStep.AddListener(
      [steps = std::array{&explain, built.practiceButton, built.testButton}](SceneObject* next) {
        // The list holds copied pointers, not references to this function's locals, so it stays
        // usable after the function returns. If `next` is null or matches none of the three, they
        // all turn light.
        for (LabelButton* step : steps) {
          SetButtonStyle(
              *step, &step->gameObject() == next ? ButtonStyle::Primary : ButtonStyle::Secondary);
        }
      });
  return menu;
}

// Each page set has one fixed language, so its button texts are chosen once at build time and need
// no language panel.
struct PageTexts {
  const char* back;
  const char* next;
  const char* finish;
  const char* web;
};

constexpr PageTexts kJapanesePages{"もどる", "つぎへ", "おわる", "ブラウザで\u200b{開|ひら}く"};
constexpr PageTexts kEnglishPages{"Back", "Next", "Finish", "Open in browser"};

// One language's explanation pages, with their own buttons in that language.
LessonPages& BuildPages(SceneObject& window, const SceneContext& context, int lesson, bool japanese,
                        LessonMenu& menu) {
  SceneObject& pagesWindow = AddWindow(window, japanese ? "ExplainJ" : "ExplainE");
  auto& pages = pagesWindow.AddComponent<LessonPages>();
  pages.ThisWindow = &pagesWindow;
  pages.MenueWindow = &menu.gameObject();
  pages.AppData = context.appData;
  // Each language is split into screens by the length of its own text, so the two sets may differ
  // in page count.
  pages.Pages =
      BuildExplanationPages(pagesWindow, lesson, japanese, kPagesArea, context.boardMaterial);
  // The web button opens the lesson as a page of its own, written into the data folder in the
  // board's colour of the moment.
  pages.WebPageAddress = [&pages, lesson, japanese, material = context.boardMaterial] {
    const Services& services = pages.services();
    // Looked up on each call rather than at build time. The colour is also read then, through the
    // captured material, so a later colour change reaches the web page.
    const auto& store = RequireComponent<ApplicationData>(pages.AppData, "LessonPages.AppData");
    return LessonWebPages::PrepareForBrowser(*services.files, store.BasePath(), lesson, japanese,
                                             material->color, *services.log);
  };

  const PageTexts& texts = japanese ? kJapanesePages : kEnglishPages;
  LabelButton& back =
      AddButton(pagesWindow, "BackButton", texts.back, Box(kMargin, 490.0f, 190.0f, kButtonHeight),
                ButtonStyle::Secondary);
  LabelButton& web =
      AddButton(pagesWindow, "WebButton", texts.web,
                Box(kMargin + 205.0f, 490.0f, 250.0f, kButtonHeight), ButtonStyle::Secondary);
  web.label().fontSize = 28.0f;
  // The row is 190, 250 and 190 wide with gaps of 15, which adds up to the 660 of the page card.
  // Next and Finish share this last box, so only one of them should be visible at a time.
  const Rect forward = Box(kMargin + 470.0f, 490.0f, 190.0f, kButtonHeight);
  LabelButton& next = AddButton(pagesWindow, "NextButton", texts.next, forward);
  LabelButton& finish = AddButton(pagesWindow, "FinButton", texts.finish, forward);
  // Leaving the pages before the end: back to the menu, nothing stored.
  LabelButton& close = AddButton(pagesWindow, "CloseButton", "×",
                                 Box(600.0f, 1180.0f, 90.0f, 90.0f), ButtonStyle::Secondary);
  close.label().fontSize = 44.0f;
  pages.BackButton = &back.gameObject();
  pages.NextButton = &next.gameObject();
  pages.FinButton = &finish.gameObject();

  OnClick(back, [&pages] { pages.OnClickBackButton(); });
  OnClick(next, [&pages] { pages.OnClickNextButton(); });
  // Finish takes the same path as Next, so reaching the end is handled in LessonPages and not by a
  // separate handler.
  OnClick(finish, [&pages] { pages.OnClickNextButton(); });
  OnClick(web, [&pages] { pages.OnClickToWebButton(); });
  OnClick(close, [&pages, &menu] {
    pages.DisableWindow();
    menu.EnableWindow();
  });
  return pages;
}

}  // namespace

LessonObjects BuildLesson(SceneObject& parent, const SceneContext& context, int lesson) {
  LessonObjects built;
  SceneObject& window = AddWindow(parent, "Lesson" + std::to_string(lesson + 1));
  auto& lessonWindow = window.AddComponent<LessonWindow>();
  lessonWindow.ThisWindow = &window;
  lessonWindow.LessonIDIndex = lesson;
  built.window = &lessonWindow;

  // Must come before the page sets, which store the menu's window and capture the menu in their
  // close button.
  LessonMenu& menu = BuildMenu(window, context, lesson, built);
  built.menu = &menu;
  lessonWindow.MenuWindow = &menu.gameObject();
  lessonWindow.ExplainWindowJ = &BuildPages(window, context, lesson, true, menu).gameObject();
  lessonWindow.ExplainWindowE = &BuildPages(window, context, lesson, false, menu).gameObject();

  // Attached here because it needs both the menu and the lesson window. The menu is hidden before
  // the explanation is opened, the reverse of what the close button does.
  OnClick(*menu.LessonButton->GetComponent<LabelButton>(), [&lessonWindow, &menu] {
    menu.DisableWindow();
    lessonWindow.OnClickExplainButton();
  });
  return built;
}

}  // namespace zorvella
