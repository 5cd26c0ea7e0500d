// The desktop runtime's language choice and its restart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "abacus/Soroban.h"
#include "hosts/desktop/DesktopRuntime.h"
#include "platform/AppServices.h"

namespace zorvella {
namespace {

namespace fs = std::filesystem;

// Sets LC_ALL for the life of the scope.
class LocaleScope {
 public:
  // The old value is copied into a string, since the pointer from getenv may not survive the
  // setenv that follows.
  explicit LocaleScope(const char* locale) {
    if (const char* old = std::getenv("LC_ALL")) previous_ = old;
    setenv("LC_ALL", locale, 1);
  }
  ~LocaleScope() {
    // A variable that was unset is removed again, not left empty, so later tests see the
    // environment they started with.
    if (previous_) {
      setenv("LC_ALL", previous_->c_str(), 1);
    } else {
      unsetenv("LC_ALL");
    }
  }

 private:
  // Empty when LC_ALL was not set before.
  std::optional<std::string> previous_;
};

// Each test gets its own data folder, handed to the runtime through the options.
class DesktopRuntimeTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zorvella-runtime-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    options.dataDir = pattern;
  }
  void TearDown() override { fs::remove_all(options.dataDir); }

  DesktopOptions options;
};

TEST_F(DesktopRuntimeTest, LangOverridesTheLocale) {
  struct Case {
    const char* locale;
    std::optional<SystemLanguage> lang;
    SystemLanguage expected;
  };
  // Without a language the locale decides; the other two rows set the language against the locale,
  // once in each direction.
  const Case cases[] = {
      {"ja_JP.UTF-8", std::nullopt, SystemLanguage::Japanese},
      {"ja_JP.UTF-8", SystemLanguage::English, SystemLanguage::English},
      {"en_GB.UTF-8", SystemLanguage::Japanese, SystemLanguage::Japanese},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    // Must come before the runtime, which is built under this locale. Being declared first, it is
    // also undone last, after the runtime is gone.
    LocaleScope locale(c.locale);
    options.language = c.lang;
    DesktopRuntime runtime(options);
    EXPECT_EQ(runtime.scene().services().app->systemLanguage(), c.expected);
  }
}

TEST_F(DesktopRuntimeTest, RestartBuildsAFreshSceneOnTheSameFolder) {
  DesktopRuntime runtime(options);
  runtime.Step({}, 1.0f / 60.0f);
  // Kept as a string of its own, so it can still be compared once the scene it came from has been
  // replaced.
  const std::string folder = runtime.scene().services().app->persistentDataPath();
  runtime.Restart();
  // The scene is asked for afresh after the restart; a reference taken before it would refer to
  // the old one.
  EXPECT_EQ(runtime.scene().services().app->persistentDataPath(), folder);
  EXPECT_EQ(Scene::Active(), &runtime.scene()) << "the new scene is the active one";
  ASSERT_NE(runtime.scene().Find("Soroban"), nullptr);
  runtime.Step({}, 1.0f / 60.0f);
  EXPECT_EQ(runtime.scene().Find("Soroban")->GetComponent<Soroban>()->GetValue(), 0);
}

}  // namespace
}  // namespace zorvella
