/*
 * Checks which data folder is chosen from the values of XDG_DATA_HOME and HOME, passed in directly
 * so that the test's own environment plays no part.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hosts/desktop/DesktopAppServices.h"

namespace zorvella {
namespace {

TEST(DesktopAppServicesTest, DataFolderFollowsTheBaseDirectoryConvention) {
  struct Case {
    const char* xdgDataHome;
    const char* home;
    std::string expected;
  };
  // An empty value counts as unset, and with neither value usable the result is empty.
  const std::vector<Case> cases = {
      {"/data", "/home/u", "/data/zorvella"},
      {nullptr, "/home/u", "/home/u/.local/share/zorvella"},
      {"", "/home/u", "/home/u/.local/share/zorvella"},
      // A relative XDG_DATA_HOME is invalid and ignored.
      {"data", "/home/u", "/home/u/.local/share/zorvella"},
      {nullptr, nullptr, ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(DesktopAppServices::DefaultDataFolder(c.xdgDataHome, c.home), c.expected);
  }
}

}  // namespace
}  // namespace zorvella
