#pragma once

#include <memory>
#include <optional>

#include "hosts/web/CanvasRenderer.h"
#include "hosts/web/LocalStorageFileSystem.h"
#include "hosts/web/TextInputOverlay.h"
#include "hosts/web/WebAppServices.h"
#include "hosts/web/WebInput.h"
#include "hosts/web/WebLog.h"
#include "hosts/web/WebSoundService.h"
#include "platform/FrameSnapshot.h"
#include "platform/OffStoreAdService.h"
#include "platform/OffStoreReviewService.h"
#include "platform/Scene.h"
#include "scene/ApplicationScene.h"

namespace zorvella {

class ApplicationData;

// The application in a page: the browser's services, the real scene built and awoken on them,
// the first screen before the first frame and the rest once it is shown or input comes, and
// the frame step that the page's animation-frame loop calls. A frame is drawn only when its
// draw list differs from the last one drawn, and the page is told to stop asking for frames at
// the first frame that drew nothing new while no finger is down and nothing in the scene runs
// on the clock; input, a resize or the page becoming visible again starts the loop anew.
class WebApp {
 public:
  // `reducedMotion`: the browser asks for less motion (prefers-reduced-motion).
  WebApp(SystemLanguage language, bool reducedMotion);

  // Steps one frame at the page's clock with the pointers gathered since the last; returns
  // whether the page should ask for another.
  bool Frame(double nowMilliseconds);
  // Steps one frame of `dt` seconds with the given input (the automation's), drawn as any.
  void Step(const FrameInput& input, float dt);
  // Builds and awakens what the first screen did without, if it is not built yet, and writes
  // the default files of a first start: the page asks once its first frame is shown; a frame
  // with input and the automation ask first.
  void BuildRest();
  // Starts the application again on the same storage, built whole.
  void Restart();
  // The canvas's backing store, in pixels.
  void Resize(int width, int height);
  // The next frame is drawn even if it looks the same (the canvas was cleared, fonts loaded).
  void Invalidate(bool fontsChanged);
  // The browser's wish for less motion changed.
  void SetReducedMotion(bool reduced);
  // Changes whenever a frame drawn changes what the automation's screen would list.
  uint32_t screenVersion() const { return screenVersion_; }

  WebInput& input() { return input_; }
  // The texts of the last frame drawn, piece by piece, one a line.
  const std::string& DrawnTexts() { return renderer_.texts().DrawnPieces(); }
  // Where the last frame's lines of text begin: between phrases or inside one.
  const std::string& DrawnLineStarts() { return renderer_.texts().DrawnLineStarts(); }
  TextInputOverlay& textInput() { return overlay_; }
  WebSoundService& sound() { return sound_; }
  Scene& scene() { return *scene_; }
  bool quitRequested() const { return app_.quitRequested(); }

 private:
  void Build();
  ApplicationData& store() const;
  // Steps and draws a frame if it changed; whether it changed.
  bool Present(FrameInput input, float dt);
  void TellIfNothingIsSaved();

  WebLog log_;
  LocalStorageFileSystem files_;
  WebAppServices app_;
  OffStoreReviewService review_{log_, "in the browser"};
  OffStoreAdService ads_{log_, "in the browser"};
  WebSoundService sound_;
  std::unique_ptr<Scene> scene_;
  std::optional<Scene::ActiveScope> activeScene_;
  // The rest of the scene, while it waits to be built.
  std::optional<ApplicationSceneBuilder> rest_;
  WebInput input_;
  CanvasRenderer renderer_;
  FrameSnapshot snapshot_;
  // Where the renderer paints a text, on the screen mapping of the frame being presented.
  ScreenMapping map_;
  FrameSnapshot::TextBounds textBounds_;
  TextInputOverlay overlay_;
  Vector2 screenSize_{Camera::kReferenceWidth, Camera::kReferenceHeight};
  double lastFrame_ = -1.0;
  // The last frame asked for no other: the loop stopped, or has not run yet.
  bool resting_ = true;
  bool toldNothingIsSaved_ = false;
  bool systemReducedMotion_ = false;
  uint64_t screenSignature_ = 0;
  uint32_t screenVersion_ = 0;
};

}  // namespace zorvella
