/*
 * Turns the list of save files that failed into a banner shown at most once per object. Each
 * frame's Update either ages a visible banner or looks for the first failure, and AppendTo then
 * adds the banner to the frame's draw list while it shows. The wording is fixed when the banner
 * appears, so files that fail later are not added to it.
 */
#include "hosts/desktop/SaveFailureNotice.h"

#include <filesystem>
#include <string_view>

#include "platform/Camera.h"

namespace zorvella {
namespace {

struct Named {
  std::string_view file, japanese, english;
};

// What each save file keeps, as the user knows it.
constexpr Named kWhatFilesKeep[] = {
    {"LessonList.xml", "レッスンの\u200b進み具合", "lesson progress"},
    {"SettingData.xml", "そろばんの\u200b設定", "abacus settings"},
    {"RankingData.xml", "タイムアタックの\u200bランキング", "time-attack rankings"},
    {"UserRateData.xml", "レビューの\u200bお願い", "review reminder"},
    {"PreferenceData.xml", "ふりがなと\u200b音の\u200b設定", "furigana and sound settings"},
    {"ProgressData.xml", "わざと\u200b毎日の\u200bきろく", "progress by technique and day"},
    {"AnzanData.xml", "あんざんの\u200bきろく", "mental math results"},
    {"ProductLessonData.xml", "かけ算と\u200bわり算の\u200bレッスン",
     "multiplication and division lessons"},
    {"AnswerLog.xml", "こたえの\u200bログ", "answer log"},
};

std::string WhatIsKept(const std::string& path, bool japanese) {
  // Only the last part of the path is compared, so the save folder may be anywhere; a file missing
  // from the table is shown under its bare name.
  const std::string name = std::filesystem::path(path).filename().string();
  for (const Named& named : kWhatFilesKeep) {
    if (named.file == name) return std::string(japanese ? named.japanese : named.english);
  }
  return name;
}

constexpr float kMargin = 20.0f;
constexpr float kHeight = 240.0f;
constexpr float kPadding = 24.0f;
constexpr float kFontSize = 28.0f;
constexpr Color kBanner{0.12f, 0.11f, 0.13f, 0.94f};
constexpr Color kLetters{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

std::string SaveFailureNotice::TextFor(const std::vector<std::string>& unsaved, bool japanese) {
  std::string what;
  for (size_t i = 0; i < unsaved.size(); ++i) {
    // Three files in English give "a, b and c" and two give "a and b", while Japanese puts the
    // same mark between all of them.
    if (i > 0) what += japanese ? "、" : (i + 1 == unsaved.size() ? " and " : ", ");
    what += WhatIsKept(unsaved[i], japanese);
  }
  if (japanese) {
    return what +
           "を保存できませんでした。\u200bこのまま\u200bZorvellaを\u200b閉じると、\u200b"
           "保存できなかった\u200b分は\u200b残りません。";
  }
  return "Zorvella could not save your " + what +
         ". Closing Zorvella now loses what was not saved.";
}

void SaveFailureNotice::Update(const std::vector<std::string>& unsaved, const FrameInput& input,
                               float dt) {
  // The banner is raised further down, after this block, so a touch in the frame that raises it
  // does not dismiss it; only a Down from the next Update on does.
  if (showing_) {
    shownFor_ += dt;
    bool touched = false;
    for (const PointerSample& pointer : input.pointers)
      touched |= pointer.action == PointerAction::Down;
    if (touched || shownFor_ >= kShownSeconds) showing_ = false;
    return;
  }
  // told_ stays set after the banner goes, which keeps a failure that persists from raising it
  // again every frame.
  if (told_ || unsaved.empty()) return;
  told_ = true;
  showing_ = true;
  text_ = TextFor(unsaved, japanese_);
}

void SaveFailureNotice::AppendTo(DrawList& list) const {
  if (!showing_) return;
  // Reference y grows upwards, so the banner's centre lies 20 + 120 = 140 units below the top
  // edge.
  const Rect box{
      {Camera::kReferenceWidth * 0.5f, Camera::kReferenceHeight - kMargin - kHeight * 0.5f},
      {Camera::kReferenceWidth - 2.0f * kMargin, kHeight}};
  DrawCommand& banner = list.Add(DrawKind::RoundedRect);
  banner.box = box;
  banner.color = kBanner;
  banner.radius = 18.0f;
  DrawCommand& words = list.Add(DrawKind::Text);
  words.box = {box.center, {box.size.x - 2.0f * kPadding, box.size.y - 2.0f * kPadding}};
  words.color = kLetters;
  words.text = text_;
  words.fontSize = kFontSize;
  words.align = HorizontalAlign::Left;
  words.wrap = true;
}

}  // namespace zorvella
