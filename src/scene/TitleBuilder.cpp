#include "scene/TitleBuilder.h"

#include <string>

#include "lessons/LessonProgressMark.h"
#include "lessons/LessonTitlePanel.h"
#include "lessons/TitleWindow.h"
#include "platform/SceneObject.h"
#include "platform/Widget.h"
#include "scene/AnzanBuilder.h"
#include "scene/LessonTopics.h"
#include "scene/SceneContext.h"
#include "scene/UiKit.h"

namespace zorvella {
namespace {

using namespace ui;

constexpr float kColumnWidth = (kScreenWidth - 2.0f * kMargin - 16.0f) * 0.5f;
// Rows close enough that the row of the heading, the other page's button and mental math's
// keeps its buttons' whole targets (a finger's size, grown about them) clear of the first row.
constexpr float kRowPitch = kButtonHeight + 9.0f;
// The settings and exit row above the board's tools, the four rows of the grid above it, and
// the lessons' heading clear of the first row.
constexpr float kLastRowBottom = 482.0f;
constexpr float kFirstRowBottom = kLastRowBottom + 4.0f * kRowPitch;
// The heading's row, under the subtitle: a button there grown to a finger's size stops short of
// the first row.
constexpr float kPageRowHeight = 56.0f;
constexpr float kPageRowBottom =
    kFirstRowBottom + kButtonHeight + (Widget::kMinimumTouchSize - kPageRowHeight) * 0.5f + 1.0f;

Rect GridBox(int index) {
  const int column = index % 2;
  const int row = index / 2;
  return Box(kMargin + static_cast<float>(column) * (kColumnWidth + 16.0f),
             kFirstRowBottom - static_cast<float>(row) * kRowPitch, kColumnWidth, kButtonHeight);
}

// A lesson button: its number in a disc, and what it teaches beside it. Both fade with the
// button while the lesson is still closed.
LabelButton& BuildLessonButton(SceneObject& window, int lesson) {
  // Each page of lessons fills the same places of the grid.
  const Rect box = GridBox(lesson % kLessonsPerTitlePage);
  LabelButton& button =
      AddButton(window, "LessonButton" + std::to_string(lesson), "", box, ButtonStyle::Secondary);
  SceneObject& object = button.gameObject();
  const float left = box.center.x - box.size.x * 0.5f;
  const float bottom = box.center.y - box.size.y * 0.5f;

  Image& disc = AddImage(object, "Disc", Box(left + 14.0f, bottom + 14.0f, 64.0f, 64.0f),
                         ImageShape::Circle, kAccent);
  disc.dimmedWith = &button;
  TextLabel& number = AddLabel(object, "Number", std::to_string(lesson + 1),
                               Box(left + 14.0f, bottom + 14.0f, 64.0f, 64.0f), 38.0f,
                               HorizontalAlign::Center, kOnAccent);
  number.dimmedWith = &button;
  number.dimmedColor = kAccentDark;

  const LessonTopic& topic = kLessonTopics[lesson];
  TextLabel& name = AddLabel(object, "Topic", topic.japanese,
                             Box(left + 92.0f, bottom, box.size.x - 144.0f, box.size.y), 26.0f,
                             HorizontalAlign::Left);
  name.dimmedWith = &button;

  // A red ring round the number once passed; a lock at the end while closed.
  Image& ring = AddImage(object, "PassedRing", Box(left + 6.0f, bottom + 6.0f, 80.0f, 80.0f),
                         ImageShape::Ring, kCorrect);
  ring.thickness = 6.0f;
  const float lockLeft = left + box.size.x - 44.0f;
  SceneObject& lock = AddObject(object, "Lock", Box(lockLeft, bottom + 20.0f, 30.0f, 40.0f));
  Image& shackle = AddImage(lock, "Shackle", Box(lockLeft + 5.0f, bottom + 36.0f, 20.0f, 22.0f),
                            ImageShape::Ring, kMutedInk);
  shackle.thickness = 4.0f;
  Image& body = AddImage(lock, "Body", Box(lockLeft, bottom + 20.0f, 30.0f, 24.0f),
                         ImageShape::RoundedRectangle, kMutedInk);
  body.cornerRadius = 4.0f;
  // Where the lock would be, an arrow on the lesson to do next: told by its shape, not only
  // by the button's colour.
  Image& ahead = AddImage(object, "NextArrow", Box(lockLeft, bottom + 26.0f, 28.0f, 40.0f),
                          ImageShape::TriangleRight, kOnAccent);
  auto& mark = object.AddComponent<LessonProgressMark>();
  mark.Button = &button;
  mark.Topic = &name;
  mark.Disc = &disc;
  mark.Number = &number;
  mark.PassedRing = &ring;
  mark.Lock = &lock;
  mark.NextArrow = &ahead.gameObject();
  mark.NextColor = kAccent;
  mark.NextInk = kOnAccent;
  mark.OtherColor = kSecondary;
  mark.OtherInk = kInk;

  auto& panel = object.AddComponent<LessonTitlePanel>();
  panel.TitleText = &name.gameObject();
  panel.TitleText_E = topic.english;
  return button;
}

}  // namespace

TitleObjects BuildTitle(SceneObject& parent, const SceneContext& context) {
  TitleObjects built;
  SceneObject& window = AddWindow(parent, "Title");
  auto& title = window.AddComponent<TitleWindow>();
  title.ThisWindow = &window;
  title.AppData = context.appData;
  built.title = &title;

  title.TitleText = &AddLabel(window, "TitleText", "Zorvella", Box(kMargin, 1170.0f, 660.0f, 90.0f),
                              kTitleFont + 8.0f, HorizontalAlign::Center, kAccentDark)
                         .gameObject();
  title.SubTitleText =
      &AddLabel(window, "SubTitleText",
                "たし{算|ざん}と\u200bひき{算|ざん}の\nそろばん{入門|にゅうもん}",
                Box(kMargin, 1044.0f, 660.0f, 124.0f), 32.0f, HorizontalAlign::Center, kMutedInk)
           .gameObject();

  TextLabel& lessons =
      AddLabel(window, "LessonsHeading", "レッスン",
               Box(kMargin, kFirstRowBottom + kButtonHeight + 14.0f, 660.0f, 34.0f), 30.0f,
               HorizontalAlign::Left, kInk);
  auto& heading = lessons.gameObject().AddComponent<LessonTitlePanel>();
  heading.TitleText = &lessons.gameObject();
  heading.TitleText_E = "Lessons";

  for (int lesson = 0; lesson < kLessonCount; ++lesson) {
    built.lessonButtons[lesson] = &BuildLessonButton(window, lesson);
    title.LessonButton.push_back(&built.lessonButtons[lesson]->gameObject());
  }

  // Between the heading and mental arithmetic: the other page of lessons.
  LabelButton& page =
      AddButton(window, "PageButton", "", Box(186.0f, kPageRowBottom, 264.0f, kPageRowHeight),
                ButtonStyle::Secondary);
  page.label().fontSize = 26.0f;
  title.PageButton = &page.gameObject();
  title.LessonsPerPage = kLessonsPerTitlePage;
  title.PageCaptions[0] = "かけ{算|ざん}・わり{算|ざん} ▶";
  title.PageCaptions[1] = "◀ たし{算|ざん}・ひき{算|ざん}";
  title.PageCaptionsE[0] = "Multiply & divide ▶";
  title.PageCaptionsE[1] = "◀ Add & subtract";
  OnClick(page, [&title] { title.OnClickPageButton(); });

  // The grid's eighth place holds the time attack; the last row the settings and the exit.
  // Light like the settings: for a new learner the lesson to do next is the one that stands out.
  built.timeAttackButton =
      &AddButton(window, "TimeAttackButton", "タイムアタック", GridBox(7), ButtonStyle::Secondary);
  built.settingsButton =
      &AddButton(window, "SettingButton", "{設定|せってい}",
                 Box(kMargin, kLastRowBottom, kColumnWidth, kButtonHeight), ButtonStyle::Secondary);
  LabelButton& exit =
      AddButton(window, "FinishAppButton", "アプリを\u200b{終了|しゅうりょう}",
                Box(kMargin + kColumnWidth + 16.0f, kLastRowBottom, kColumnWidth, kButtonHeight),
                ButtonStyle::Secondary);
  // Small and light in the corners beside the name: neither outshines the first lesson.
  constexpr float kCornerWidth = 170.0f;
  constexpr float kCornerHeight = 64.0f;
  built.reviewButton =
      &AddButton(window, "ReviewButton", "ふくしゅう",
                 Box(kMargin, 1196.0f, kCornerWidth, kCornerHeight), ButtonStyle::Secondary);
  built.progressButton =
      &AddButton(window, "ProgressButton", "きろく",
                 Box(kScreenWidth - kMargin - kCornerWidth, 1196.0f, kCornerWidth, kCornerHeight),
                 ButtonStyle::Secondary);
  for (LabelButton* corner : {built.reviewButton, built.progressButton}) {
    corner->label().fontSize = 28.0f;
  }
  title.ReviewButton = &built.reviewButton->gameObject();
  built.anzanButton = &BuildAnzanTitleEntry(
      window, Box(kScreenWidth - kMargin - 220.0f, kPageRowBottom, 220.0f, kPageRowHeight));
  title.AnzanButton = &built.anzanButton->gameObject();
  title.ProgressButton = &built.progressButton->gameObject();
  title.TimeAttackText = &built.timeAttackButton->gameObject();
  title.SettingText = &built.settingsButton->gameObject();
  title.FinishAppText = &exit.gameObject();
  OnClick(exit, [&title] { title.OnClickClose(); });
  return built;
}

}  // namespace zorvella
