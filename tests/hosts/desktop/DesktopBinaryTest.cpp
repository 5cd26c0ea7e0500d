// Runs the built desktop application as a user would start it, without a window.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/AutomationAnswers.h"

// POSIX leaves it to the program to declare this. It is handed to the child so that it runs with
// the test's own environment.
extern char** environ;

namespace zorvella {
namespace {

namespace fs = std::filesystem;

// The exit code stays at -1 when the binary could not be started, which matches none of the codes
// the tests expect.
struct RunResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// A file that can't be opened reads as an empty string.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each test gets a new folder of its own under /tmp, which holds the child's input and output as
// well as the test's files, and is deleted afterwards.
class DesktopBinaryTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's final name over the X's, so this has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/zorvella-desktop-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    work = pattern;
  }
  void TearDown() override { fs::remove_all(work); }

  // Runs the binary with `input` on its standard input.
  RunResult Run(const std::vector<std::string>& arguments, const std::string& input = "") const {
    // The pointers lead into the caller's strings, which outlive the call. The casts are there
    // because posix_spawn takes pointers to non-const characters.
    std::vector<char*> argv{const_cast<char*>(ZORVELLA_DESKTOP_BINARY)};
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    // The argument list ends at a null pointer, not at a count.
    argv.push_back(nullptr);
    // The streams are files rather than pipes, so the child can't block on a full pipe while the
    // test waits for it. A later run in the same test overwrites them.
    const std::string outPath = (work / "stdout").string();
    const std::string errPath = (work / "stderr").string();
    const std::string inPath = (work / "stdin").string();
    // The temporary stream closes at the end of this statement, so the input is on disk before the
    // child opens it.
    std::ofstream(inPath) << input;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    RunResult result;
    // posix_spawn returns 0 on success and takes argv[0] as a path, with no search through PATH.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
      int status = 0;
      waitpid(pid, &status, 0);
      // A child killed by a signal is reported the way a shell does it: signal 11 gives 139, which
      // can't be taken for a normal 0, 1 or 2.
      result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    // Read only after the wait, when the child has written all it will.
    result.out = ReadAll(outPath);
    result.err = ReadAll(errPath);
    return result;
  }

  fs::path work;
};

TEST_F(DesktopBinaryTest, AnswersEveryCommandLineWithTheRightExitCode) {
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    std::string expectedOutput;  // on stdout or stderr
  };
  const std::string aFile = (work / "a-file").string();
  // A plain file used as a parent folder, as in "a-file/data", makes creating anything below it
  // fail.
  std::ofstream(aFile) << "not a folder";
  // Outputs that must be refused at once, never waited on nor replaced.
  const std::string pipe = (work / "pipe.html").string();
  ::mkfifo(pipe.c_str(), 0644);
  // The link leads to the pipe, yet the expected message is about the link, so the path itself has
  // to be looked at before what it points to.
  const std::string link = (work / "link.html").string();
  std::filesystem::create_symlink(pipe, link);
  const std::string readOnly = (work / "read-only.html").string();
  std::ofstream(readOnly) << "kept";
  ::chmod(readOnly.c_str(), 0444);
  const std::string data = (work / "data").string();
  // The expected codes are 0 for success, 2 for arguments that are refused and 1 for an export or
  // a screenshot that fails. A data folder that can't be created still ends with 0.
  const std::vector<Case> cases = {
      {{"--help"}, 0, "--headless"},
      {{"--version"}, 0, "zorvella " ZORVELLA_PROJECT_VERSION " (commit "},
      {{"--bogus"}, 2, "unknown argument '--bogus'"},
      {{"--headless"}, 2, "--frames"},
      {{"--headless", "--frames", "zero"}, 2, "'zero'"},
      {{"--screenshot", "x.png"}, 2, "--headless"},
      {{"--lang", "fr"}, 2, "--lang takes ja or en"},
      {{"--automate"}, 2, "--automate works only with --headless"},
      // Bad data rather than bad arguments: reported, and the application carries on or fails.
      {{"--data-dir", aFile + "/data", "--headless", "--frames", "2"},
       0,
       "cannot create the data folder"},
      {{"--export-lessons", (work / "pages").string()}, 0, "lesson pages written to"},
      {{"--export-lessons", aFile + "/pages"}, 1, "cannot create"},
      {{"--data-dir", (work / "data").string(), "--export-progress",
        (work / "progress.html").string()},
       0,
       "progress page written to"},
      {{"--data-dir", (work / "data").string(), "--export-progress", aFile + "/progress.html"},
       1,
       "cannot write"},
      {{"--data-dir", data, "--export-progress", pipe}, 1, "it is a pipe"},
      {{"--data-dir", data, "--export-progress", link}, 1, "it is a symbolic link"},
      {{"--data-dir", data, "--export-progress", readOnly}, 1, "it is read-only"},
      {{"--data-dir", (work / "data").string(), "--headless", "--frames", "2", "--screenshot",
        (work / "missing" / "x.png").string()},
       1,
       "screenshot failed"},
      {{"--data-dir", data, "--headless", "--frames", "2", "--screenshot", pipe},
       1,
       "it is a pipe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const RunResult result = Run(c.arguments);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    // The two streams are joined because a case doesn't say which of them carries its message.
    const std::string output = result.out + result.err;
    EXPECT_NE(output.find(c.expectedOutput), std::string::npos) << output;
  }
}

// Pixels lie row by row, four bytes each. In an image 720 wide, At(2, 1) starts at byte (720 + 2)
// * 4 = 2888. The caller keeps x and y inside the image.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<png_byte> rgba;

  const png_byte* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Gives an image of width 0 when the file is missing or is no PNG, so a check of the size also
// tells whether it was read.
Image ReadPng(const fs::path& path) {
  Image image;
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return image;
  // The format must be set before PNG_IMAGE_SIZE, which works out the buffer's size from it. Files
  // of other colour types are converted to RGBA.
  png.format = PNG_FORMAT_RGBA;
  image.rgba.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) return {};
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  return image;
}

// Wood and bead tones: clearly warmer than they are blue, and darker than the page.
bool IsBoardColoured(const png_byte* p) { return p[0] >= p[2] + 40 && p[0] < 235; }

// The share of board-coloured pixels in the rows [from, to) of the image.
double BoardShare(const Image& image, double from, double to) {
  // For 1280 rows, 0.70 to 0.95 means rows 896 to 1215. The range must hold at least one row,
  // since the number of rows is part of the divisor below.
  const int first = static_cast<int>(image.height * from);
  const int last = static_cast<int>(image.height * to);
  int count = 0;
  for (int y = first; y < last; ++y) {
    for (int x = 0; x < image.width; ++x) count += IsBoardColoured(image.At(x, y)) ? 1 : 0;
  }
  return static_cast<double>(count) / (static_cast<double>(last - first) * image.width);
}

TEST_F(DesktopBinaryTest, HeadlessScreenshotShowsTheBoardInTheLowerPart) {
  const fs::path data = work / "new" / "data";  // missing parents are created too
  const fs::path shot = work / "shot.png";
  const RunResult result = Run(
      {"--data-dir", data.string(), "--headless", "--frames", "30", "--screenshot", shot.string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(fs::is_directory(data));
  EXPECT_EQ(result.err.find(": error:"), std::string::npos) << result.err;

  const Image image = ReadPng(shot);
  // Asserted before measuring, so the shares below are never taken from an empty image.
  ASSERT_EQ(image.width, 720);
  ASSERT_EQ(image.height, 1280);
  // The board (frame, rods, beads) fills much of the bottom third; of the top, only the
  // title's name and the button of the lesson to do next are lettered and filled in the
  // board's red.
  EXPECT_GT(BoardShare(image, 0.70, 0.95), 0.25);
  EXPECT_LT(BoardShare(image, 0.0, 0.30), 0.15);
}

// A script drives the windowless application by what it shows, one JSON answer a line.
TEST_F(DesktopBinaryTest, AutomateAnswersEachCommandWithOneJsonLine) {
  const fs::path shot = work / "automated.png";
  const std::vector<std::string> commands = {
      "screen",  "board 25", "tap 25", "bogus", "shot " + shot.string(),
      "restart", "screen",   "quit",   "screen"};
  std::string input;
  // Each command ends in a newline. An answer has the same index as its command, which the checks
  // below depend on.
  for (const std::string& command : commands) input += command + "\n";
  const RunResult result = Run(
      {"--headless", "--automate", "--data-dir", (work / "data").string(), "--lang", "en"}, input);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err.find(": error:"), std::string::npos) << result.err;

  std::vector<boost::property_tree::ptree> answers;
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);) answers.push_back(ParseAnswer(line));
  // Nine commands give eight answers: quit is answered itself, and the screen command after it is
  // not.
  ASSERT_EQ(answers.size(), 8u) << "nothing after quit:\n" << result.out;

  EXPECT_EQ(answers[0].get<int>("board"), 0);
  const std::vector<std::string> first = TextsOf(answers[0]);
  EXPECT_NE(std::find(first.begin(), first.end(), "0"), first.end()) << "the board's read-out";
  EXPECT_EQ(answers[1].get<int>("board"), 25);
  // The tap finds its target by the text shown, so it works only because the command before it set
  // the board to 25.
  EXPECT_TRUE(answers[2].get<bool>("ok")) << "the read-out shows 25 now";
  EXPECT_NE(answers[3].get<std::string>("error").find("bogus"), std::string::npos);
  // The defaults let an answer without these fields fail the check instead of throwing.
  EXPECT_TRUE(answers[4].get<bool>("ok", false)) << answers[4].get<std::string>("error", "");
  EXPECT_EQ(ReadPng(shot).width, 720);
  EXPECT_TRUE(answers[5].get<bool>("ok"));
  // The board held 25 before the restart, so 0 shows that it was reset.
  EXPECT_EQ(answers[6].get<int>("board"), 0) << "a restart starts the application again";
  EXPECT_TRUE(answers[7].get<bool>("ok"));
}

TEST_F(DesktopBinaryTest, AutomateEndsAtTheEndOfItsInput) {
  // The last command has no newline and must still be run. With no quit, the end of the input ends
  // the session with exit code 0.
  const RunResult result = Run({"--headless", "--automate", "--data-dir", (work / "data").string()},
                               "wait 0.1\nboard 3");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // A wait of 0.1 seconds is 6 frames, at 60 a second. The text is compared exactly, so the order
  // of the fields and the absence of spaces count too.
  EXPECT_EQ(result.out, "{\"ok\":true,\"frames\":6}\n{\"ok\":true,\"board\":3}\n");
}

// A line far longer than any command is answered briefly and the session goes on; a save
// failure's notice is on the screen that the automation reads.
TEST_F(DesktopBinaryTest, AutomateAnswersAnOverlongLineBrieflyAndReadsTheSaveNotice) {
  // The name alone is 1048576 characters long. The screen command behind it shows that the rest of
  // the long line is not taken for further commands.
  const std::string input = "tap " + std::string(1 << 20, 'x') + "\nscreen\n";
  const RunResult result =
      Run({"--headless", "--automate", "--data-dir", "/proc/zorvella-unwritable", "--lang", "en"},
          input);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  std::istringstream lines(result.out);
  std::string tooLong, screen;
  ASSERT_TRUE(std::getline(lines, tooLong) && std::getline(lines, screen)) << result.out;
  // The limit of 200 characters rules out an answer that repeats the line.
  EXPECT_LT(tooLong.size(), 200u) << tooLong.substr(0, 200);
  EXPECT_NE(ParseAnswer(tooLong).get<std::string>("error").find("at most"), std::string::npos);
  EXPECT_NE(ParseAnswer(screen).get<std::string>("notice", "").find("could not save your"),
            std::string::npos)
      << screen.substr(0, 300);
}

}  // namespace
}  // namespace zorvella
