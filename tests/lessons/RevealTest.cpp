/*
 * Follows the reveal of results frame by frame and checks what is drawn for right, wrong and
 * unused slots. Results are handed to a practice or test result component, enabling the window
 * starts the reveal, and the fill amount and alpha of the mark images then show how far it has
 * come. The tests cover the timing and order of the marks, the language-dependent mark for a right
 * answer, and the different treatment of unused slots in practices and tests.
 */
#include <string>
#include <vector>

#include "LessonFlow.h"
#include "platform/FadeGroup.h"
#include "platform/Image.h"

namespace zorvella {
namespace {

// The default language lets TEST_F construct this fixture without arguments; the Japanese fixture
// passes its own.
class RevealTest : public LessonFlow {
 protected:
  explicit RevealTest(SystemLanguage language = SystemLanguage::English) : LessonFlow(language) {}

  float Alpha(const std::string& path) {
    return host_.Object(path).GetComponent<FadeGroup>()->alpha;
  }
  float Fill(const std::string& path) {
    return host_.Object(path).GetComponent<Image>()->fillAmount;
  }
};

class RevealInJapanese : public RevealTest {
 protected:
  RevealInJapanese() : RevealTest(SystemLanguage::Japanese) {}
};

const std::string kResult = LessonScene::Practice(2) + "/Result";

// Marks come one at a time, about half a second each; the note and the buttons only once the
// last is full. Slots beyond the series are out of sight.
TEST_F(RevealTest, MarksAreDrawnOneAfterTheOtherAndTheNoteComesAfterTheLast) {
  const std::vector<bool> results = {true, false, true};
  Open(LessonScene::Practice(2));
  PracticeResult& result = PracticeResultOf(2);
  result.ClearResult();
  result.SetRetry(false);
  for (bool right : results) result.SetResult(right);
  result.SetEnableWindow();
  ShowResult(LessonScene::Practice(2));

  for (int slot = 0; slot < LessonScene::kSlots; ++slot) {
    // With three results, slots 0 to 2 and their captions are active and the rest are switched
    // off.
    const bool used = slot < static_cast<int>(results.size());
    EXPECT_EQ(host_.Object(kResult + "/Slot" + std::to_string(slot)).activeSelf(), used) << slot;
    EXPECT_EQ(host_.Object(kResult + "/Caption" + std::to_string(slot)).activeSelf(), used) << slot;
  }

  // Frame in which each mark was first seen full; -1 means not yet.
  std::vector<int> finishedAt(results.size(), -1);
  int noteAt = -1;
  // Three marks of about 30 frames and the note need roughly 91 frames. The limit of 200 leaves
  // room for that and still ends the loop if the note never comes.
  for (int frame = 1; frame <= 200 && noteAt < 0; ++frame) {
    host_.Step();
    // Slots are visited in ascending order, so in the frame that fills a mark its finish is
    // recorded before the next slot is looked at. The next mark may then already have begun
    // without failing the check below.
    for (size_t slot = 0; slot < results.size(); ++slot) {
      const std::string mark =
          kResult + "/Slot" + std::to_string(slot) + "/" + (results[slot] ? "MaruE" : "Batsu");
      if (finishedAt[slot] < 0 && Fill(mark) == 1.0f) finishedAt[slot] = frame;
      // A mark starts only once the one before it is full.
      if (slot > 0 && finishedAt[slot - 1] < 0) {
        EXPECT_EQ(Fill(mark), 0.0f) << slot;
      }
    }
    if (!host_.Text(kResult + "/Notice").empty()) noteAt = frame;
    // The buttons may appear together with the note, so they are required to be hidden only in
    // frames before it.
    if (noteAt < 0) {
      EXPECT_FALSE(host_.IsShown(LessonScene::Practice(2) + "/RetryNew"));
    }
  }
  for (size_t slot = 0; slot < results.size(); ++slot) {
    // Each mark is timed from the frame that filled the one before, and the first from frame 0.
    // Finishes at 30, 60 and 90 give 30 frames each, with one frame of tolerance.
    const int began = slot == 0 ? 0 : finishedAt[slot - 1];
    EXPECT_NEAR(finishedAt[slot] - began, 30, 1) << "0.5 s at 60 frames a second, slot " << slot;
  }
  // The note follows in the very next frame: a last mark full at frame 90 means a note at 91.
  EXPECT_EQ(noteAt, finishedAt.back() + 1);
  EXPECT_EQ(host_.Text(kResult + "/Notice"), "Try wrong problem again!");
  EXPECT_TRUE(host_.IsShown(LessonScene::Practice(2) + "/RetryWrong"));
  EXPECT_TRUE(host_.IsShown(LessonScene::Practice(2) + "/RetryNew"));
  EXPECT_TRUE(host_.IsShown(LessonScene::Practice(2) + "/Finish"));

  // English ticks for right answers, crosses for wrong ones, nothing else.
  for (size_t slot = 0; slot < results.size(); ++slot) {
    const std::string at = kResult + "/Slot" + std::to_string(slot) + "/";
    EXPECT_EQ(Alpha(at + "MaruE"), results[slot] ? 1.0f : 0.0f) << slot;
    EXPECT_EQ(Alpha(at + "Batsu"), results[slot] ? 0.0f : 1.0f) << slot;
    EXPECT_EQ(Alpha(at + "Maru"), 0.0f) << slot;
  }

  // The next series clears the marks and brings every slot back.
  result.ClearResult();
  for (int slot = 0; slot < LessonScene::kSlots; ++slot) {
    const std::string at = kResult + "/Slot" + std::to_string(slot);
    EXPECT_TRUE(host_.Object(at).activeSelf());
    // Neither value is negative, so a sum of zero means that both marks are gone.
    EXPECT_EQ(Alpha(at + "/MaruE") + Alpha(at + "/Batsu"), 0.0f);
    EXPECT_EQ(Fill(at + "/MaruE") + Fill(at + "/Batsu"), 0.0f);
  }
}

// One right answer is enough to tell the marks apart: Maru has to be fully visible and drawn to
// the end, while MaruE, used in English, stays invisible.
TEST_F(RevealInJapanese, RightAnswersGetTheRedCircle) {
  PracticeResult& result = PracticeResultOf(2);
  result.ClearResult();
  result.SetResult(true);
  result.SetEnableWindow();
  FinishReveal(LessonScene::Practice(2));
  EXPECT_EQ(Alpha(kResult + "/Slot0/Maru"), 1.0f);
  EXPECT_EQ(Fill(kResult + "/Slot0/Maru"), 1.0f);
  EXPECT_EQ(Alpha(kResult + "/Slot0/MaruE"), 0.0f);
  EXPECT_EQ(host_.Text(kResult + "/Title"), "けっか") << "the scene's title stays";
}

// A test's slots all stay active; those without a result keep both marks invisible.
TEST_F(RevealTest, ATestsUnusedSlotsStayActiveAndEmpty) {
  TestResult& result = TestResultOf(1);
  const std::string at = LessonScene::Test(1) + "/Result";
  result.ClearResult();
  result.SetResult(false);
  result.SetResult(true);
  result.SetEnableWindow();
  FinishReveal(LessonScene::Test(1));
  EXPECT_EQ(host_.Text(at + "/Title"), "Results");
  EXPECT_EQ(Alpha(at + "/Slot0/Batsu"), 1.0f);
  EXPECT_EQ(Alpha(at + "/Slot1/MaruE"), 1.0f);
  // Two results fill slots 0 and 1, so the unused ones begin at 2.
  for (int slot = 2; slot < LessonScene::kSlots; ++slot) {
    const std::string s = at + "/Slot" + std::to_string(slot);
    EXPECT_TRUE(host_.Object(s).activeSelf());
    EXPECT_EQ(Alpha(s + "/MaruE") + Alpha(s + "/Batsu"), 0.0f);
  }
}

}  // namespace
}  // namespace zorvella
