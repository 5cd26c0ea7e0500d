#pragma once

#include <memory>
#include <optional>
#include <stdexcept>

#include "hosts/desktop/AwakeFailureLog.h"
#include "hosts/desktop/BoardValueLog.h"
#include "hosts/desktop/CommandLine.h"
#include "hosts/desktop/DesktopAppServices.h"
#include "hosts/desktop/DesktopLog.h"
#include "hosts/desktop/SdlSoundService.h"
#include "hosts/desktop/SaveFailureNotice.h"
#include "platform/DataFolderLock.h"
#include "platform/DiskFileSystem.h"
#include "platform/OffStoreAdService.h"
#include "platform/OffStoreReviewService.h"
#include "platform/Scene.h"

namespace zorvella {

// Thrown when another copy of the application holds the data folder; what() says so to the user.
class DataFolderInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Thrown when a part of the scene failed to start; what() says which and why.
class StartUpFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The application as both desktop modes run it: the desktop services, the data folder locked
// for this process, the real scene built and awoken on them, and the scene kept active for as
// long as the runtime lives.
class DesktopRuntime {
 public:
  // Throws DataFolderInUse, before it reads or writes anything, when the folder is taken, and
  // StartUpFailed when a component's Awake threw.
  explicit DesktopRuntime(const DesktopOptions& options);

  // Steps one frame; dt is clamped by the scene. The list is the scene's, with the notice of a
  // failed save over it while that shows.
  const DrawList& Step(const FrameInput& input, float dt);
  const SaveFailureNotice& saveNotice() const { return saveNotice_; }
  // What the last Step returned.
  const DrawList& frame() const { return saveNotice_.showing() ? noticed_ : scene_->drawList(); }

  // Tears the scene down and builds it again on the same data folder and services: the
  // application starting again. Throws StartUpFailed as the constructor does.
  void Restart();

  Scene& scene() { return *scene_; }
  Log& log() { return log_; }
  bool quitRequested() const { return app_.quitRequested(); }

 private:
  void Build();

  DesktopLog log_;
  AwakeFailureLog sceneLog_{log_};
  DiskFileSystem files_;
  DesktopAppServices app_;
  DataFolderLock lock_;
  OffStoreReviewService review_{log_, "on the desktop"};
  OffStoreAdService ads_{log_, "on the desktop"};
  bool logBoard_ = false;
  // The window's sound; a headless run is silent.
  std::unique_ptr<SdlSoundService> sound_;
  std::unique_ptr<Scene> scene_;
  std::optional<Scene::ActiveScope> activeScene_;
  std::optional<BoardValueLog> boardLog_;
  SaveFailureNotice saveNotice_;
  DrawList noticed_;  // the scene's list and the notice, while it shows
};

}  // namespace zorvella
