// The first windowless start of the desktop application writes every save file with its
// default content.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zorvella {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  // Binary mode keeps the comparison byte for byte.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DesktopFirstStartTest, AWindowlessFirstStartCreatesTheDefaultFiles) {
  char pattern[] = "/tmp/zorvella-first-start-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  // This subfolder doesn't exist yet, so the application has to create it as on a real first
  // start.
  const fs::path data = fs::path(pattern) / "data";
  const std::string command = std::string("'") + ZORVELLA_DESKTOP_BINARY +
                              "' --headless --frames 1 --data-dir '" + data.string() +
                              "' >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  // The expected files are found relative to this source file, so the source tree must be in place
  // when the test runs.
  const fs::path golden = fs::path(__FILE__).parent_path() / "../../data/core";
  for (const char* file : {"LessonList.xml", "SettingData.xml", "RankingData.xml",
                           "UserRateData.xml", "PreferenceData.xml"}) {
    // Checked first because ReadAll gives an empty string for a missing file, and two missing
    // files would compare as equal.
    ASSERT_TRUE(fs::is_regular_file(golden / file)) << golden / file;
    EXPECT_EQ(ReadAll(data / file), ReadAll(golden / file)) << file;
  }
  fs::remove_all(pattern);
}

}  // namespace
}  // namespace zorvella
