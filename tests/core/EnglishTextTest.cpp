/*
 * Builds a small scene with one label and one button, each with a Japanese text and an EnglishText
 * beside it, and runs it headless under two device languages. After one step the scene must show
 * the texts that fit the language.
 */
#include <gtest/gtest.h>

#include "core/EnglishText.h"
#include "core/LocalityController.h"
#include "hosts/headless/HeadlessHost.h"
#include "platform/LabelButton.h"
#include "platform/TextLabel.h"

namespace zorvella {
namespace {

// The Japanese texts are set directly on the label and the button, and EnglishText holds the
// replacement, so on a Japanese device nothing has to be changed.
void BuildTexts(Scene& scene) {
  SceneObject& root = scene.root();
  root.AddChild("LocalityController").AddComponent<LocalityController>();
  SceneObject& note = root.AddChild("Note");
  note.AddComponent<TextLabel>().SetText("ひとこと");
  note.AddComponent<EnglishText>().Text = "A note";
  SceneObject& button = root.AddChild("Button");
  button.AddComponent<LabelButton>().SetCaption("あとで");
  button.AddComponent<EnglishText>().Text = "Later";
}

TEST(EnglishTextTest, ALabelOrButtonShowsItsEnglishTextOnlyWhenTextsAreNotJapanese) {
  struct Case {
    SystemLanguage language;
    const char* note;
    const char* button;
  };
  // French stands for a language that is neither Japanese nor English, to show that English is the
  // choice for it too.
  for (const Case& c : {Case{SystemLanguage::Japanese, "ひとこと", "あとで"},
                        Case{SystemLanguage::French, "A note", "Later"}}) {
    HeadlessHost::Options options;
    options.language = c.language;
    HeadlessHost host(BuildTexts, options);
    // The texts are read after one step, so the replacement has to be done by then.
    host.Step();
    EXPECT_EQ(host.Text("Note"), c.note);
    EXPECT_EQ(host.Text("Button"), c.button);
    EXPECT_TRUE(host.log().empty());
  }
}

}  // namespace
}  // namespace zorvella
