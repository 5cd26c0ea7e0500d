// A window user is told once when a save fails, and a file-size limit fails a save instead of
// ending the application.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ApplicationData.h"
#include "hosts/desktop/DesktopRuntime.h"
#include "hosts/desktop/SaveFailureNotice.h"
#include "platform/TextLayout.h"

namespace zorvella {
namespace {

namespace fs = std::filesystem;

// Each case gives the paths of the unsaved files and the whole sentence expected for them. English
// lists are joined with commas and a final "and", Japanese ones with 、. A path without words of
// its own falls back to its bare file name, so /d/Other.xml is told as Other.xml.
TEST(SaveFailureNoticeTest, TheNoticeSaysWhatWasNotSavedInTheLanguageInUse) {
  struct Case {
    std::vector<std::string> unsaved;
    bool japanese;
    std::string text;
  };
  const std::vector<Case> cases = {
      {{"/d/LessonList.xml"},
       false,
       "Zorvella could not save your lesson progress. Closing Zorvella now loses what was not "
       "saved."},
      {{"/d/LessonList.xml"},
       true,
       "レッスンの進み具合を保存できませんでした。このままZorvellaを閉じると、保存できなかった分は"
       "残りません。"},
      {{"/d/SettingData.xml", "/d/RankingData.xml", "/d/Other.xml"},
       false,
       "Zorvella could not save your abacus settings, time-attack rankings and Other.xml. "
       "Closing Zorvella now loses what was not saved."},
      {{"/d/SettingData.xml", "/d/RankingData.xml"},
       true,
       "そろばんの設定、タイムアタックのランキングを保存できませんでした。このままZorvellaを閉じる"
       "と、保存できなかった分は残りません。"},
  };
  for (const Case& c : cases) {
    // The words as read, the phrase breaks left out.
    EXPECT_EQ(PlainText(SaveFailureNotice::TextFor(c.unsaved, c.japanese)), c.text);
  }
  // Every save file is named by what it keeps, never by its file name.
  for (const char* file : ApplicationData::kSaveFiles) {
    // A name in kSaveFiles that has no words of its own would be told by its file name, as
    // Other.xml is above, and fail here in either language.
    for (const bool japanese : {true, false}) {
      const std::string text = SaveFailureNotice::TextFor({std::string("/d") + file}, japanese);
      EXPECT_EQ(text.find(".xml"), std::string::npos) << text;
    }
  }
}

// Takes a fresh notice through its whole life twice, ending it once by a touch and once by time
// alone.
TEST(SaveFailureNoticeTest, ItShowsOnceAtTheFirstFailureAndGoesAtATouchOrAfterAWhile) {
  const std::vector<std::string> none;
  const std::vector<std::string> lessons = {"/d/LessonList.xml"};
  // The frame input is given this sample's address and a count of one, so the sample has to
  // outlive both passes.
  const PointerSample down{0, PointerAction::Down, {10.0f, 10.0f}};
  FrameInput touched;
  touched.pointers = {&down, 1};
  for (const bool byTouch : {true, false}) {
    SaveFailureNotice notice(false);
    // A full second with nothing unsaved shows that time alone does not raise the notice.
    notice.Update(none, {}, 1.0f);
    EXPECT_FALSE(notice.showing());
    notice.Update(lessons, {}, 0.1f);
    ASSERT_TRUE(notice.showing());
    DrawList list;
    notice.AppendTo(list);
    // The text is the last of the two commands, so it is drawn over the first.
    ASSERT_EQ(list.commands().size(), 2u);
    EXPECT_EQ(list.commands().back().text, SaveFailureNotice::TextFor(lessons, false));
    // This leaves at most one second to run. The touch pass then adds only 0.1 s, too little to
    // reach the limit, so the touch must be what closes it; the other pass adds the full second
    // with no pointer.
    notice.Update(lessons, {}, SaveFailureNotice::kShownSeconds - 1.0f);
    EXPECT_TRUE(notice.showing());
    notice.Update(lessons, byTouch ? touched : FrameInput{}, byTouch ? 0.1f : 1.0f);
    EXPECT_FALSE(notice.showing()) << byTouch;
    // Once a run: later failures say nothing more; the log keeps them.
    notice.Update({"/d/SettingData.xml"}, {}, 0.1f);
    EXPECT_FALSE(notice.showing());
  }
}

// Matches the whole string of a single text command, so a notice split over several commands would
// not be found.
bool ShowsText(const DrawList& list, const std::string& text) {
  for (const DrawCommand& command : list.commands()) {
    if (command.kind == DrawKind::Text && command.text == text) return true;
  }
  return false;
}

// Over the scene, on a folder that cannot be written; not on a folder removed meanwhile, which
// the next change makes again.
TEST(SaveFailureNoticeTest, ADesktopRunTellsOfSavesThatFailedAndOnlyThose) {
  // mkdtemp writes the folder's real name over the six X's, so this must be a writable array, and
  // from then on it holds the path.
  char pattern[] = "/tmp/zorvella-notice-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  DesktopOptions options;
  options.language = SystemLanguage::English;
  options.dataDir = pattern;
  {
    DesktopRuntime runtime(options);
    runtime.Step({}, 0.1f);
    EXPECT_FALSE(runtime.saveNotice().showing());
    // The folder goes between two frames. SetRated then gives the run something to save, and the
    // file found after the next step proves that the folder was made again.
    fs::remove_all(pattern);
    runtime.scene().Find("AppData")->GetComponent<ApplicationData>()->SetRated();
    runtime.Step({}, 0.1f);
    EXPECT_FALSE(runtime.saveNotice().showing());
    EXPECT_TRUE(fs::exists(std::string(pattern) + "/UserRateData.xml"));
  }
  fs::remove_all(pattern);

  // Linux lets nobody create a folder under /proc, not even root, so this save fails whichever
  // user runs the tests.
  options.dataDir = "/proc/zorvella-unwritable";
  DesktopRuntime runtime(options);
  // One step without any change by the test is enough, and the notice must already be in the frame
  // that this step returns.
  const DrawList& frame = runtime.Step({}, 0.1f);
  ASSERT_TRUE(runtime.saveNotice().showing());
  EXPECT_TRUE(ShowsText(frame, runtime.saveNotice().text()));
  EXPECT_NE(runtime.saveNotice().text().find("lesson progress"), std::string::npos);
  EXPECT_TRUE(ShowsText(runtime.frame(), runtime.saveNotice().text()));
}

// Writing past the limit raises SIGXFSZ, which by default ends the process. Only where that signal
// is ignored or handled does the write return the error "File too large", which the save can then
// report.
TEST(SaveFailureNoticeTest, AFileSizeLimitFailsTheSaveInsteadOfEndingTheApplication) {
  char pattern[] = "/tmp/zorvella-fsize-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  // A limit of one block: smaller than any save file.
  const std::string command = std::string("ulimit -f 1; exec '") + ZORVELLA_DESKTOP_BINARY +
                              "' --headless --frames 2 --data-dir '" + pattern + "' 2>&1";
  // popen runs the line in a shell, which has ulimit built in. The exec puts the application in
  // the shell's place, so the status read below is the application's own.
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  // The output has been read to its end by now, so the application cannot be left blocked on a
  // full pipe while pclose waits for it.
  const int status = ::pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;
  // An exit status of 0 would also come from a run that never met the limit; this line shows that
  // a save did fail.
  EXPECT_NE(output.find("File too large; the change is kept in memory"), std::string::npos)
      << output;
  fs::remove_all(pattern);
}

}  // namespace
}  // namespace zorvella
