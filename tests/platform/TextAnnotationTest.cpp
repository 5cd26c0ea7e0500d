#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/TextAnnotation.h"
#include "platform/TextLabel.h"
#include "platform/TextLayout.h"

namespace zorvella {
namespace {

// The annotated text with its break marks written "/", or "=" when nothing is added.
std::string Annotated(std::string_view text, TextReadings readings = TextReadings::Added) {
  std::string out;
  AnnotateText(text, readings, out);
  if (out.empty()) return "=";
  std::string shown;
  for (size_t at = 0; at < out.size();) {
    if (out.compare(at, kBreakMarkUtf8.size(), kBreakMarkUtf8) == 0) {
      shown += '/';
      at += kBreakMarkUtf8.size();
    } else {
      shown += out[at++];
    }
  }
  return shown;
}

TEST(TextAnnotationTest, AddsReadingsAndPhraseBreaksToTextsWithoutThem) {
  struct Case {
    std::string_view text;
    std::string_view annotated;
  };
  const std::vector<Case> cases = {
      {"Add 3, take away 5.", "="},
      {"", "="},
      {"3を引いて", "3を/{引|ひ}いて"},
      {"8は、一珠3こと、五珠です", "8は、/{一珠|いちだま}3こと、/{五珠|ごだま}です"},
      // The kana after a word choose its reading.
      {"五珠を下げて一珠を1こ上げよう！",
       "{五珠|ごだま}を/{下|さ}げて/{一珠|いちだま}を/1こ{上|あ}げよう！"},
      {"上の桁を1足そう！", "{上|うえ}の{桁|けた}を/1{足|た}そう！"},
      // The longest word of the table wins over its first kanji.
      {"全問正解！", "/{全問正解|ぜんもんせいかい}！"},
      // One phrase: the mark in front keeps it whole wherever it can.
      {"最終テスト合格おめでとう！", "/{最終|さいしゅう}テスト{合格|ごうかく}おめでとう！"},
      {"12.34びょう", "/12.34びょう"},
      // A break beside a line end or a space is left to them.
      {"残念！\nもう一度やってみよう！", "{残念|ざんねん}！\nもう/{一度|いちど}/やってみよう！"},
      // A lone kana is no phrase, and となり is one word, whatever the model says.
      {"となりが9なので", "となりが/9なので"},
      // A text keeps the readings and break marks it has.
      {"{五珠|ごだま}を足して", "{五珠|ごだま}を/{足|た}して"},
      {"ひかる\u200bたまを、もとにもどそう", "="},
      {"もう\u200b一度", "もう/{一度|いちど}"},
      // A kanji the table does not know stays bare.
      {"猫を足す", "猫を/{足|た}す"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Annotated(c.text), c.annotated) << c.text;
  }
  // The pages' readings stand where their writer put them: only the breaks are added.
  EXPECT_EQ(Annotated("{五珠|ごだま}を足して", TextReadings::AsWritten), "{五珠|ごだま}を/足して");
}

// Malformed bytes, braces that make no reading and runs of spaces keep their letters: what the
// layout adds is marks only.
TEST(TextAnnotationTest, BadTextKeepsItsLetters) {
  for (const std::string_view text : {"\xff\xfe足す", "{足す", "足|す}", "{|}足して", "\xe8\x9d",
                                      "\u3000\u3000", "あ\u3000", "{五珠|}を引く", "足\n\n引"}) {
    std::string out;
    AnnotateText(text, TextReadings::Added, out);
    EXPECT_EQ(PlainText(out.empty() ? text : std::string_view(out)), PlainText(text)) << text;
  }
}

// The label keeps its text as set; what it draws carries the annotation, unless it is drawn as
// written.
TEST(TextAnnotationTest, ALabelKeepsItsLettersAndDrawsTheAnnotation) {
  TextLabel label;
  label.SetText("全問正解！");
  EXPECT_EQ(label.text(), "全問正解！");
  EXPECT_EQ(PlainText(label.DrawnText()), "全問正解！");
  EXPECT_TRUE(HasReadings(label.DrawnText()));
  label.SetReadingsAsWritten(true);
  EXPECT_EQ(label.DrawnText(), std::string(kBreakMarkUtf8) + "全問正解！");
  label.literal = true;
  EXPECT_EQ(label.DrawnText(), "全問正解！");
  label.literal = false;
  label.SetNumber(-12);
  EXPECT_EQ(label.DrawnText(), "-12");
}

}  // namespace
}  // namespace zorvella
