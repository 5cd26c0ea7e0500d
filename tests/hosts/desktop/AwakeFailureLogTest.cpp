// A desktop start-up stops when a part of the scene failed to start, and only then.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "hosts/desktop/AwakeFailureLog.h"
#include "hosts/headless/MemoryLog.h"
#include "platform/Component.h"
#include "platform/Scene.h"
#include "platform/Services.h"

namespace zorvella {
namespace {

// The one component here whose start fails: the exception leaves Awake itself.
class FailingAwake : public Component {
 public:
  void Awake() override { throw std::runtime_error("out of memory"); }
};

// Throws as well, but only once a frame runs, which is after the start.
class FailingUpdate : public Component {
 public:
  void Update(float) override { throw std::runtime_error("a bad frame"); }
};

// Logs an error and returns normally, so an error line alone must not count as a failed start.
class LoggingAwake : public Component {
 public:
  void Awake() override { services().log->Error("cannot write a file; kept in memory"); }
};

// Against the scene's own words for a callback that threw.
TEST(AwakeFailureLogTest, OnlyAnAwakeThatThrewIsAFailedStart) {
  MemoryLog out;
  AwakeFailureLog log(out);
  {
    Scene scene(Services{nullptr, nullptr, &log, nullptr, nullptr});
    scene.root().AddChild("Store").AddComponent<LoggingAwake>();
    scene.root().AddChild("Pages").AddComponent<FailingUpdate>();
    scene.Awake();
    // Update runs only in a frame, so without this call the second kind of error would never reach
    // the log.
    scene.Frame({}, 0.1f);
    EXPECT_TRUE(log.failure().empty()) << log.failure();
    EXPECT_TRUE(out.Contains("cannot write a file")) << "every line is passed on";
    EXPECT_TRUE(out.Contains("a bad frame"));
  }
  // The same log serves this second scene; the check above showed that it held no failure
  // beforehand.
  Scene scene(Services{nullptr, nullptr, &log, nullptr, nullptr});
  scene.root().AddChild("AppData").AddComponent<FailingAwake>();
  scene.Awake();
  // The failure must name both the object and the exception's text.
  EXPECT_NE(log.failure().find("'AppData'"), std::string::npos) << log.failure();
  EXPECT_NE(log.failure().find("out of memory"), std::string::npos) << log.failure();
  log.Forget();
  EXPECT_TRUE(log.failure().empty());
}

}  // namespace
}  // namespace zorvella
