#pragma once

#include <optional>

#include "hosts/desktop/BoardValueLog.h"
#include "hosts/desktop/CommandLine.h"
#include "hosts/desktop/DesktopAppServices.h"
#include "hosts/desktop/DesktopLog.h"
#include "platform/DiskFileSystem.h"
#include "platform/OffStoreAdService.h"
#include "platform/OffStoreReviewService.h"
#include "platform/Scene.h"

namespace zorvella {

// The application as both desktop modes run it: the desktop services, the real scene built
// and awoken on them, and the scene kept active for as long as the runtime lives.
class DesktopRuntime {
 public:
  explicit DesktopRuntime(const DesktopOptions& options);

  // Steps one frame; dt is clamped by the scene.
  const DrawList& Step(const FrameInput& input, float dt);

  Scene& scene() { return scene_; }
  Log& log() { return log_; }
  bool quitRequested() const { return app_.quitRequested(); }

 private:
  DesktopLog log_;
  DiskFileSystem files_;
  DesktopAppServices app_;
  OffStoreReviewService review_{log_, "on the desktop"};
  OffStoreAdService ads_{log_, "on the desktop"};
  Scene scene_;
  Scene::ActiveScope activeScene_;
  std::optional<BoardValueLog> boardLog_;
};

}  // namespace zorvella
