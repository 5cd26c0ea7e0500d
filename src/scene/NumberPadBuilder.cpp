/*
 * Lays out a number pad on a panel: an entry field with an answer button, a row to delete or take
 * the board's number, and two rows of digit keys. Digit and delete taps go straight to the entry
 * component, while answering and reading the board run the caller's actions. The caller gets back
 * pointers to the entry and the board button.
 */
#include "scene/NumberPadBuilder.h"

#include <string>

#include "core/EnglishText.h"
#include "core/NumberEntry.h"
#include "platform/SceneObject.h"
#include "platform/TextInput.h"
#include "scene/UiKit.h"

namespace zorvella {

using namespace ui;

NumberPadObjects BuildNumberPad(SceneObject& panel, const NumberPadActions& actions) {
  SceneObject& entryObject = AddObject(panel, "Entry", Box(kMargin, 760.0f, 420.0f, 88.0f));
  auto& input = entryObject.AddComponent<TextInput>();
  // Repeats the width and height of the entry's box above, so the two change together.
  input.size = {420.0f, 88.0f};
  input.fontSize = 48.0f;
  input.backgroundColor = kCard;
  input.focusColor = kAccent;
  input.placeholder = "こたえ";
  entryObject.AddComponent<EnglishText>().Text = "Answer";
  auto& entry = entryObject.AddComponent<NumberEntry>();
  LabelButton& answer = AddLocalButton(panel, "AnswerButton", "こたえる", "Answer",
                                       Box(466.0f, 760.0f, 224.0f, 88.0f));
  OnClick(answer, actions.answer);
  LabelButton& erase = AddLocalButton(panel, "DeleteButton", "けす", "Delete",
                                      Box(kMargin, 664.0f, 200.0f, 84.0f), ButtonStyle::Secondary);
  OnClick(erase, [&entry] { entry.DeleteDigit(); });
  LabelButton& board = AddLocalButton(panel, "BoardButton", "そろばんの かず", "From the board",
                                      Box(246.0f, 664.0f, 444.0f, 84.0f), ButtonStyle::Secondary);
  OnClick(board, actions.fromBoard);
  constexpr float kKeyGap = 10.0f;
  // Five keys and the four gaps between them exactly fill the width inside both margins.
  constexpr float kKeyWidth = (kScreenWidth - 2.0f * kMargin - 4.0f * kKeyGap) / 5.0f;
  for (int key = 0; key < 10; ++key) {
    const int digit = (key + 1) % 10;  // 1 to 9, then 0
    // Key 7, digit 8, lands in column 7 % 5 = 2 of the lower row.
    const float left = kMargin + static_cast<float>(key % 5) * (kKeyWidth + kKeyGap);
    const float bottom = key < 5 ? 572.0f : 480.0f;
    LabelButton& button = AddButton(panel, "Key" + std::to_string(digit), std::to_string(digit),
                                    Box(left, bottom, kKeyWidth, 84.0f), ButtonStyle::Secondary);
    button.label().fontSize = 44.0f;
    // The digit is captured by value because it ends with each pass of the loop; the entry is
    // captured by reference and must outlive the taps.
    OnClick(button, [&entry, digit] { entry.AddDigit(digit); });
  }
  return {&entry, &board};
}

}  // namespace zorvella
