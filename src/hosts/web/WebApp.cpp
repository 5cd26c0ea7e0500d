#include "hosts/web/WebApp.h"

#include <emscripten/emscripten.h>

#include "core/ApplicationData.h"
#include "hosts/automate/ScreenSignature.h"
#include "hosts/web/BrowserDay.h"
#include "platform/LocalDay.h"
#include "settings/MotionPreference.h"

namespace zorvella {
namespace {

// The step of a first frame, and of the first after a rest: the time the loop rested is not
// time that a fade or a countdown started by the waking touch has run.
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

WebApp::WebApp(SystemLanguage language, bool reducedMotion)
    : app_(language, files_, log_),
      textBounds_([this](const DrawCommand& command) {
        return renderer_.texts().PaintedBounds(command, map_);
      }),
      systemReducedMotion_(reducedMotion) {
  SetLocalDaySource(BrowserLocalDay);
  PrepareDataFolder(files_, log_);
  Build();
}

void WebApp::Build() {
  scene_ = std::make_unique<Scene>(MakeServices(files_, app_, log_, review_, ads_, sound_));
  activeScene_.emplace(*scene_);
  rest_.emplace(*scene_);
  rest_->BuildFirstScreen();
  // Before the Awake: the learner's switch starts from the browser's wish.
  scene_->SetReducedMotion(systemReducedMotion_);
  // A first start's default files are written with the rest of the scene, after the first
  // frame: the title shows them from memory.
  store().HoldDefaults();
  scene_->Awake();
  snapshot_.Invalidate();
  TellIfNothingIsSaved();
}

void WebApp::BuildRest() {
  if (!rest_) return;
  rest_->BuildRest();
  rest_.reset();
  store().WriteDefaults();
  scene_->AwakeSubtree(scene_->root());
  // A step of no time starts what was built, as the first frame started the first screen, so
  // that the automation finds every window as it is when shown, before any time passes.
  Present({}, 0.0f);
}

ApplicationData& WebApp::store() const {
  return *scene_->root().Find("AppData")->GetComponent<ApplicationData>();
}

void WebApp::Restart() {
  input_.CancelAll();
  input_.Clear();
  rest_.reset();
  activeScene_.reset();
  scene_.reset();
  Build();
  BuildRest();
}

void WebApp::Resize(int width, int height) {
  screenSize_ = {static_cast<float>(width), static_cast<float>(height)};
  snapshot_.Invalidate();
}

void WebApp::SetReducedMotion(bool reduced) {
  systemReducedMotion_ = reduced;
  // The learner's own choice of less motion stands whatever the browser wishes now.
  if (MotionPreference* motion = MotionPreference::Find(*scene_)) {
    motion->SetSystemAsks(reduced);
  } else {
    scene_->SetReducedMotion(reduced);
  }
}

void WebApp::Invalidate(bool fontsChanged) {
  if (fontsChanged) renderer_.texts().ForgetMeasures();
  snapshot_.Invalidate();
}

bool WebApp::Frame(double nowMilliseconds) {
  const float dt =
      resting_ ? kFirstFrameSeconds : static_cast<float>((nowMilliseconds - lastFrame_) / 1000.0);
  lastFrame_ = nowMilliseconds;
  const bool hadInput = !input_.samples().empty();
  if (hadInput) BuildRest();
  FrameInput frame;
  frame.pointers = input_.samples();
  const bool changed = Present(frame, dt);
  input_.Clear();
  // The loop rests from the first frame that drew nothing new, unless a finger is down or
  // the scene runs on the clock.
  resting_ = !changed && !hadInput && !input_.anyDown() && !scene_->wantsNextStep();
  return !resting_;
}

void WebApp::Step(const FrameInput& input, float dt) {
  BuildRest();
  Present(input, dt);
}

bool WebApp::Present(FrameInput input, float dt) {
  input.screenSize = screenSize_;
  const DrawList& list = scene_->Frame(input, dt);
  const ScreenMapping map = ScreenMapping::FromCamera(scene_->camera());
  // A frame that changed in part is told by the one comparison that bounds the change; only
  // otherwise is the whole list compared again, to tell a still frame from one drawn whole.
  map_ = map;
  Rect area;
  const bool inPart = snapshot_.ChangedArea(list, area, textBounds_);
  const bool changed = inPart || !snapshot_.Matches(list);
  if (changed) {
    renderer_.Draw(list, map, inPart ? &area : nullptr);
    snapshot_.Take(list);
    if (const uint64_t signature = ScreenSignature(*scene_); signature != screenSignature_) {
      screenSignature_ = signature;
      ++screenVersion_;
    }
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
