/*
 * Feeds hand-made SDL events to the input translator and checks the pointer and text samples it
 * collects for a frame. Translate adds samples and tells whether an event was used, Collect hands
 * them out without removing them, and Clear starts the next frame while pointers that are down
 * stay down. Positions go in as window points or as fractions of the window, with y down, and come
 * out as pixels with y up.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "hosts/desktop/InputTranslator.h"

namespace zorvella {
namespace {

// A window of 360 x 640 points drawn at 720 x 1280 pixels, as on a high-density display.
class InputTranslatorTest : public testing::Test {
 protected:
  // Twice as many pixels as points each way, so a mix-up of the two units shows in the expected
  // positions.
  void SetUp() override { input.SetWindowGeometry({360.0f, 640.0f}, {720.0f, 1280.0f}); }

  // The default device 0 stands for a real mouse; passing SDL_TOUCH_MOUSEID makes the event one
  // that SDL derived from a touch.
  static SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0,
                               Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
  }
  static SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
  }
  // Here x and y are fractions of the window from 0 to 1, not points as for the mouse.
  static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y,
                          SDL_TouchID touch = 1) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = touch;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
  }

  // Copies the samples out, so that a test can keep them while it goes on using the translator.
  std::vector<PointerSample> Pointers() {
    const FrameInput frame = input.Collect();
    return {frame.pointers.begin(), frame.pointers.end()};
  }

  InputTranslator input;
};

void ExpectSample(const PointerSample& sample, int finger, PointerAction action, Vector2 at) {
  EXPECT_EQ(sample.fingerId, finger);
  EXPECT_EQ(sample.action, action);
  EXPECT_FLOAT_EQ(sample.screenPosition.x, at.x);
  EXPECT_FLOAT_EQ(sample.screenPosition.y, at.y);
}

TEST_F(InputTranslatorTest, LeftMouseButtonIsFingerZeroInPixelsWithYUp) {
  // Translate returns false for an event it makes no sample of. The same motion counts once the
  // button is down, and no longer after it is up.
  EXPECT_FALSE(input.Translate(MouseMotion(5, 5)));  // hovering is no touch
  input.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
  input.Translate(MouseMotion(10, 40));
  input.Translate(MouseButton(SDL_MOUSEBUTTONUP, 10, 40));
  EXPECT_FALSE(input.Translate(MouseMotion(10, 60)));
  // This Collect leaves the samples in place; the next line collects the same three again.
  EXPECT_EQ(input.Collect().screenSize, Vector2(720.0f, 1280.0f));
  const std::vector<PointerSample> samples = Pointers();
  ASSERT_EQ(samples.size(), 3u);
  // Window point (10, 20) is the pixel centre (21, 41) from the top, 1239 from the bottom.
  ExpectSample(samples[0], 0, PointerAction::Down, {21.0f, 1239.0f});
  // Window y 40 is pixel (40 + 0.5) * 2 = 81 from the top, so 1280 - 81 = 1199 from the bottom.
  ExpectSample(samples[1], 0, PointerAction::Move, {21.0f, 1199.0f});
  ExpectSample(samples[2], 0, PointerAction::Up, {21.0f, 1199.0f});
}

// SDL can report one touch also as a mouse event and one click also as a finger event. Taking both
// would give two pointers for one press. The right button is turned away as well.
TEST_F(InputTranslatorTest, EventsThatSdlDerivesFromTheOtherDeviceAreDropped) {
  EXPECT_FALSE(input.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_TOUCH_MOUSEID)));
  EXPECT_FALSE(input.Translate(MouseMotion(10, 30, SDL_TOUCH_MOUSEID)));
  EXPECT_FALSE(input.Translate(Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)));
  EXPECT_FALSE(input.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, 0, SDL_BUTTON_RIGHT)));
  EXPECT_TRUE(input.empty());
}

TEST_F(InputTranslatorTest, FingersGetIdsFromOneThatAreNotReusedWithinAFrame) {
  // The mouse takes id 0 and samples[0], so the fingers' samples begin at index 1.
  input.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
  input.Translate(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.75f));
  input.Translate(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
  input.Translate(Finger(SDL_FINGERMOTION, 77, 0.25f, 0.5f));
  input.Translate(Finger(SDL_FINGERUP, 77, 0.25f, 0.5f));
  // A finger landing in the frame another lifted does not take over the lifted one's id.
  input.Translate(Finger(SDL_FINGERDOWN, 9, 0.75f, 0.25f));
  std::vector<PointerSample> samples = Pointers();
  ASSERT_EQ(samples.size(), 6u);
  // Fractions scale straight to pixels, with no half-point shift: 0.25 * 720 = 180 and (1 - 0.75)
  // * 1280 = 320.
  ExpectSample(samples[1], 1, PointerAction::Down, {180.0f, 320.0f});
  ExpectSample(samples[2], 2, PointerAction::Down, {360.0f, 640.0f});
  ExpectSample(samples[3], 1, PointerAction::Move, {180.0f, 640.0f});
  ExpectSample(samples[4], 1, PointerAction::Up, {180.0f, 640.0f});
  ExpectSample(samples[5], 3, PointerAction::Down, {540.0f, 960.0f});

  // Once the frame is over, the lifted finger's id 1 is free again. Fingers 5 and 9 are still down
  // and hold 2 and 3, so the new finger gets 1.
  input.Clear();
  input.Translate(Finger(SDL_FINGERDOWN, 11, 0.5f, 0.5f));
  samples = Pointers();
  ASSERT_EQ(samples.size(), 1u);
  EXPECT_EQ(samples[0].fingerId, 1);
}

TEST_F(InputTranslatorTest, LosingTheFocusCancelsEveryPointerThatIsDown) {
  input.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
  input.Translate(Finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f));
  input.Translate(Finger(SDL_FINGERMOTION, 4, 0.5f, 0.25f));
  // Drops the down and move samples but not the pointers themselves, so the two samples below come
  // from CancelAll alone.
  input.Clear();
  input.CancelAll();
  std::vector<PointerSample> samples = Pointers();
  ASSERT_EQ(samples.size(), 2u);
  ExpectSample(samples[0], 0, PointerAction::Cancel, {21.0f, 1239.0f});
  // The cancel carries the last position, not the first: the finger moved to 0.25 from the top,
  // which is 960 from the bottom, whereas it landed at 640.
  ExpectSample(samples[1], 1, PointerAction::Cancel, {360.0f, 960.0f});
  // What SDL still reports of those pointers after the cancel belongs to no touch.
  input.Clear();
  EXPECT_FALSE(input.Translate(MouseMotion(10, 30)));
  EXPECT_FALSE(input.Translate(Finger(SDL_FINGERUP, 4, 0.5f, 0.25f)));
}

TEST_F(InputTranslatorTest, TypingAndImeCompositionBecomeTextSamplesInOrder) {
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "あい");
  SDL_Event editing{};
  editing.type = SDL_TEXTEDITING;
  std::strcpy(editing.edit.text, "かn");
  SDL_Event backspace{};
  backspace.type = SDL_KEYDOWN;
  backspace.key.keysym.sym = SDLK_BACKSPACE;
  // Copies of the backspace event keep its SDL_KEYDOWN type; only the key differs.
  SDL_Event enter = backspace;
  enter.key.keysym.sym = SDLK_RETURN;
  SDL_Event letter = backspace;
  letter.key.keysym.sym = SDLK_a;  // arrives as SDL_TEXTINPUT, not as a key
  // A composition longer than SDL_TEXTEDITING's 32 bytes comes whole in the extended event.
  std::string longComposition = "そろばんのれんしゅうをする";
  SDL_Event editingLong{};
  editingLong.type = SDL_TEXTEDITING_EXT;
  // The extended event holds a pointer, not the bytes, so longComposition must live until
  // Translate has read it. Its 13 characters take 39 bytes in UTF-8.
  editingLong.editExt.text = longComposition.data();

  for (const SDL_Event& event : {text, editing, backspace, letter, enter, editingLong}) {
    input.Translate(event);
  }
  const FrameInput frame = input.Collect();
  // Six events give five samples, because the letter key adds none. The indices after the
  // backspace therefore run one behind the events.
  ASSERT_EQ(frame.text.size(), 5u);
  EXPECT_EQ(frame.text[0].action, TextAction::Commit);
  EXPECT_EQ(frame.text[0].text, "あい");
  EXPECT_EQ(frame.text[1].action, TextAction::Composition);
  EXPECT_EQ(frame.text[1].text, "かn");
  EXPECT_EQ(frame.text[2].action, TextAction::Backspace);
  EXPECT_EQ(frame.text[3].action, TextAction::Submit);
  // Submit only signals the key; it does not carry the text typed so far.
  EXPECT_TRUE(frame.text[3].text.empty());
  EXPECT_EQ(frame.text[4].action, TextAction::Composition);
  EXPECT_EQ(frame.text[4].text, longComposition);
}

}  // namespace
}  // namespace zorvella
