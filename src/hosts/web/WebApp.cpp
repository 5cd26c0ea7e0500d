#include "hosts/web/WebApp.h"

#include <emscripten/emscripten.h>

#include "scene/ApplicationScene.h"

namespace zorvella {
namespace {

// Frames keep coming this long after the last visible change, so that anything the scene
// finishes over a few quiet frames (a snap, a fade's last step) still lands.
constexpr double kIdleAfterMilliseconds = 2000.0;
constexpr float kFirstFrameSeconds = 1.0f / 60.0f;

// clang-format off
EM_JS(void, ShowNothingIsSavedNotice, (int japanese), { Module.zvPage.showNotice(japanese); });
// clang-format on

Services MakeServices(FileSystem& files, AppServices& app, Log& log, ReviewService& review,
                      AdService& ads, SoundService& sound) {
  return {&app, &files, &log, &review, &ads, &sound};
}

// The data folder, created when missing. When the browser stores nothing, the failure is
// logged and the application goes on in memory.
void PrepareDataFolder(FileSystem& files, Log& log) {
  const std::string folder = WebAppServices::kDataFolder;
  if (files.FolderExists(folder)) return;
  if (const FileResult created = files.CreateFolder(folder); !created) {
    log.Error("cannot create the data folder: " + created.error + "; progress is not kept");
  }
}

}  // namespace

WebApp::WebApp(SystemLanguage language)
    : app_(language, files_, log_), textBounds_([this](const DrawCommand& command) {
        return renderer_.texts().PaintedBounds(command, map_);
      }) {
  PrepareDataFolder(files_, log_);
  Build();
}

void WebApp::Build() {
  scene_ = std::make_unique<Scene>(MakeServices(files_, app_, log_, review_, ads_, sound_));
  activeScene_.emplace(*scene_);
  BuildApplicationScene(*scene_);
  scene_->Awake();
  snapshot_.Invalidate();
  TellIfNothingIsSaved();
}

void WebApp::Restart() {
  input_.CancelAll();
  input_.Clear();
  activeScene_.reset();
  scene_.reset();
  Build();
}

void WebApp::Resize(int width, int height) {
  screenSize_ = {static_cast<float>(width), static_cast<float>(height)};
  snapshot_.Invalidate();
}

void WebApp::Invalidate(bool fontsChanged) {
  if (fontsChanged) renderer_.texts().ForgetMeasures();
  snapshot_.Invalidate();
}

bool WebApp::Frame(double nowMilliseconds) {
  const float dt = lastFrame_ < 0.0 ? kFirstFrameSeconds
                                    : static_cast<float>((nowMilliseconds - lastFrame_) / 1000.0);
  lastFrame_ = nowMilliseconds;
  const bool hadInput = !input_.samples().empty();
  FrameInput frame;
  frame.pointers = input_.samples();
  Present(frame, dt, nowMilliseconds);
  input_.Clear();
  return hadInput || input_.anyDown() || nowMilliseconds - lastChange_ < kIdleAfterMilliseconds;
}

void WebApp::Step(const FrameInput& input, float dt) {
  // Stamped with the page's clock, so the loop goes on for a while after a scripted change.
  Present(input, dt, emscripten_get_now());
}

bool WebApp::Present(FrameInput input, float dt, double nowMilliseconds) {
  input.screenSize = screenSize_;
  const DrawList& list = scene_->Frame(input, dt);
  const ScreenMapping map = ScreenMapping::FromCamera(scene_->camera());
  const bool changed = !snapshot_.Matches(list);
  if (changed) {
    Rect area;
    map_ = map;
    renderer_.Draw(list, map, snapshot_.ChangedArea(list, area, textBounds_) ? &area : nullptr);
    snapshot_.Take(list);
    lastChange_ = nowMilliseconds;
  }
  overlay_.Sync(scene_->root(), map);
  TellIfNothingIsSaved();
  return changed;
}

void WebApp::TellIfNothingIsSaved() {
  if (toldNothingIsSaved_ || !files_.writeFailed()) return;
  toldNothingIsSaved_ = true;
  ShowNothingIsSavedNotice(app_.systemLanguage() == SystemLanguage::Japanese ? 1 : 0);
}

}  // namespace zorvella
