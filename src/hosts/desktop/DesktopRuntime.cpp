#include "hosts/desktop/DesktopRuntime.h"

#include <cstdlib>

#include "platform/LocaleLanguage.h"
#include "scene/ApplicationScene.h"

namespace zorvella {
namespace {

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// The folder the save files go to, created when missing. A folder that cannot be created is
// logged and used anyway: the data store then reports each file it cannot write.
std::string PrepareDataFolder(const DesktopOptions& options, FileSystem& files, Log& log) {
  std::string folder =
      options.dataDir.empty()
          ? DesktopAppServices::DefaultDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))
          : WithoutTrailingSlashes(options.dataDir);
  if (folder.empty()) {
    folder = "zorvella-data";
    log.Warning("neither XDG_DATA_HOME nor HOME is set; saving in ./" + folder);
  }
  if (!files.FolderExists(folder)) {
    if (const FileResult created = files.CreateFolder(folder); !created) {
      log.Error("cannot create the data folder " + folder + ": " + created.error);
    }
  }
  return folder;
}

Services MakeServices(FileSystem& files, AppServices& app, Log& log, ReviewService& review,
                      AdService& ads, SoundService* sound) {
  return {&app, &files, &log, &review, &ads, sound};
}

}  // namespace

DesktopRuntime::DesktopRuntime(const DesktopOptions& options)
    : app_(PrepareDataFolder(options, files_, log_),
           // --lang overrides the locale.
           options.language.value_or(SystemLanguageFromLocale(
               std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"))),
           log_),
      lock_(app_.dataPath()),
      logBoard_(options.logBoard),
      sound_(options.headless ? nullptr : std::make_unique<SdlSoundService>(log_)),
      saveNotice_(app_.systemLanguage() == SystemLanguage::Japanese) {
  if (lock_.state() == DataFolderLock::State::Busy) {
    log_.Error(lock_.problem());
    throw DataFolderInUse("Another Zorvella window is using the data folder " + app_.dataPath() +
                          ". Close that window first, or start this one with --data-dir and "
                          "another folder.");
  }
  // Without a lock file nothing can be written there either; the data store says so per file.
  if (lock_.state() == DataFolderLock::State::Unavailable) log_.Warning(lock_.problem());
  files_.GuardWritesWith(lock_);
  Build();
}

void DesktopRuntime::Build() {
  scene_ =
      std::make_unique<Scene>(MakeServices(files_, app_, sceneLog_, review_, ads_, sound_.get()));
  activeScene_.emplace(*scene_);
  BuildApplicationScene(*scene_);
  sceneLog_.Forget();
  scene_->Awake();
  // A scene some of whose parts never started would show texts and buttons that do nothing.
  if (!sceneLog_.failure().empty()) {
    throw StartUpFailed("Zorvella could not start: " + sceneLog_.failure());
  }
  if (logBoard_) boardLog_.emplace(*scene_, log_);
}

void DesktopRuntime::Restart() {
  boardLog_.reset();
  activeScene_.reset();
  scene_.reset();
  Build();
}

const DrawList& DesktopRuntime::Step(const FrameInput& input, float dt) {
  const DrawList& list = scene_->Frame(input, dt);
  if (boardLog_) boardLog_->Update();
  saveNotice_.Update(files_.unsaved(), input, dt);
  if (!saveNotice_.showing()) return list;
  noticed_ = list;
  saveNotice_.AppendTo(noticed_);
  return noticed_;
}

}  // namespace zorvella
