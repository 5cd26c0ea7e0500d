#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hosts/headless/FakeAdService.h"
#include "hosts/headless/FakeAppServices.h"
#include "hosts/headless/FakeReviewService.h"
#include "hosts/headless/MemoryLog.h"
#include "hosts/headless/RecordingSoundService.h"
#include "platform/DiskFileSystem.h"
#include "platform/Input.h"
#include "platform/Scene.h"

namespace zorvella {

// Runs a scene without a window, with fake device services and a real data folder, and drives
// it as a user would. Every whole-application test and the windowless mode use it.
//
// Touches are given in reference units and queued; the next Step delivers them, so
//   host.TouchDown(0, {360, 200}); host.Step();   // the frame sees Began
//   host.TouchUp(0, {360, 200});   host.Step();   // the frame sees Ended
class HeadlessHost {
 public:
  using SceneBuilder = std::function<void(Scene&)>;

  struct Options {
    // Empty: a fresh temporary folder, removed when the host goes.
    std::string dataDir;
    RuntimePlatform platform = RuntimePlatform::Other;
    SystemLanguage language = SystemLanguage::English;
    Vector2 screenSize{720, 1280};
  };

  // Builds the scene with `builder` and runs Awake. (Two constructors rather than a default
  // argument: g++ cannot default a nested struct with member initialisers in its own class.)
  explicit HeadlessHost(SceneBuilder builder);
  HeadlessHost(SceneBuilder builder, Options options);
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;
  ~HeadlessHost();

  Scene& scene() { return *scene_; }

  void Step(int frames = 1, float dt = 1.0f / 60.0f);

  void TouchDown(int finger, Vector2 position);
  void TouchMove(int finger, Vector2 position);
  void TouchUp(int finger, Vector2 position);
  void TouchCancel(int finger);
  // Every finger vanishes from the touch list without an end, as a device that drops its
  // touches; queued samples go too.
  void DropAllTouches();
  // Down on the centre of the element (or collider, or object) at `path`, a step, up, a step.
  // Throws std::out_of_range when there is no such object.
  void Tap(std::string_view path);
  // Down at `from`, `moveSteps` moves to `to` with a step after each, up at `to`, a step.
  void Drag(int finger, Vector2 from, Vector2 to, int moveSteps = 8);

  // Text typed into the focused text input, delivered by the next Step.
  void TypeText(std::string_view text);
  void ComposeText(std::string_view composition);
  void PressBackspace();
  void PressEnter();

  // The object at `path` from the scene's root; throws std::out_of_range naming the path.
  SceneObject& Object(std::string_view path);
  // The text of the TextLabel at `path`, of the caption of the LabelButton there, or of the
  // TextInput there; throws std::invalid_argument when the object shows no text.
  std::string Text(std::string_view path);
  // Active in the hierarchy and with an opacity above 0 through its groups.
  bool IsShown(std::string_view path);
  // Where the element at `path` lies, in reference units: its box's centre, else its
  // collider's, else its object's position.
  Vector2 CentreOf(std::string_view path);

  // The log, kept across restarts.
  const std::vector<LogEntry>& log() const { return log_.entries(); }
  MemoryLog& memoryLog() { return log_; }
  // The drawing of the last Step.
  const DrawList& drawList() const { return scene_->drawList(); }

  // Tears the scene down and builds it again on the same data folder, then Awake: the
  // application starting again. Touches in flight and the services' adverts and review
  // operations are forgotten; the log is kept.
  void Restart();

  FakeAppServices& app() { return app_; }
  FakeReviewService& review() { return review_; }
  FakeAdService& ads() { return ads_; }
  // The cues played, kept across restarts as the device is.
  RecordingSoundService& sound() { return sound_; }
  FileSystem& files() { return files_; }
  const std::string& dataDir() const { return dataDir_; }

 private:
  void Build();
  void RemoveOwnedFolder();
  void Queue(int finger, PointerAction action, Vector2 position);
  int FreeFinger() const;

  SceneBuilder builder_;
  Options options_;
  std::string dataDir_;
  bool ownsDataDir_ = false;
  MemoryLog log_;
  FakeAppServices app_;
  FakeReviewService review_;
  FakeAdService ads_;
  RecordingSoundService sound_;
  DiskFileSystem files_;
  std::unique_ptr<Scene> scene_;
  std::vector<PointerSample> pointers_;
  std::vector<std::pair<TextAction, std::string>> text_;
  std::vector<TextSample> textSamples_;
  std::vector<int> fingersDown_;
};

}  // namespace zorvella
