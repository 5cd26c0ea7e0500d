#pragma once

#include <memory>
#include <optional>

#include "hosts/desktop/BoardValueLog.h"
#include "hosts/desktop/CommandLine.h"
#include "hosts/desktop/DesktopAdService.h"
#include "hosts/desktop/DesktopAppServices.h"
#include "hosts/desktop/DesktopLog.h"
#include "hosts/desktop/DesktopReviewService.h"
#include "platform/DiskFileSystem.h"
#include "platform/Scene.h"

namespace zorvella {

// The application as both desktop modes run it: the desktop services, the real scene built
// and awoken on them, and the scene kept active for as long as the runtime lives.
class DesktopRuntime {
 public:
  explicit DesktopRuntime(const DesktopOptions& options);

  // Steps one frame; dt is clamped by the scene.
  const DrawList& Step(const FrameInput& input, float dt);

  // Tears the scene down and builds it again on the same data folder and services: the
  // application starting again.
  void Restart();

  Scene& scene() { return *scene_; }
  Log& log() { return log_; }
  bool quitRequested() const { return app_.quitRequested(); }

 private:
  void Build();

  DesktopLog log_;
  DiskFileSystem files_;
  DesktopAppServices app_;
  DesktopReviewService review_{log_};
  DesktopAdService ads_{log_};
  bool logBoard_ = false;
  std::unique_ptr<Scene> scene_;
  std::optional<Scene::ActiveScope> activeScene_;
  std::optional<BoardValueLog> boardLog_;
};

}  // namespace zorvella
