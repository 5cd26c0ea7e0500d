#include "core/ApplicationData.h"

#include <utility>

#include "platform/AppServices.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"
#include "platform/Services.h"

// Start-up: the records' defaults, the data folder and the order the files load in. Reading,
// repairing and writing a file is ApplicationDataStore.cpp's; the accessors of each record have
// a file of their own.

namespace zorvella {

// Lesson 0 must start open, because SetTestFinished opens a lesson only after the one before it is
// passed.
std::vector<ApplicationData::LessonState> ApplicationData::DefaultLessonList() {
  std::vector<LessonState> lessons(kLessonCount);
  lessons[0].enabled = true;
  return lessons;
}

// The colour already comes from the member's initializer. With the flag left false, Load would
// take a fresh setting for one without a colour and save it at once, even while defaults are to be
// held.
ApplicationData::Setting ApplicationData::DefaultSetting() {
  Setting setting;
  setting.colorInited = true;
  return setting;
}

std::vector<ApplicationData::TimeAttackRank> ApplicationData::DefaultRanking() {
  return std::vector<TimeAttackRank>(kRankingCategoryCount);
}

void ApplicationData::Awake() { Load(services()); }

void ApplicationData::Load(const Services& services) {
  files_ = services.files;
  log_ = services.log;
  const AppServices& app = *services.app;
  std::string platformFolder;
  switch (app.platform()) {
    case RuntimePlatform::Android:
      platformFolder = app.persistentDataPath();
      BASEPATH = platformFolder;
      break;
    case RuntimePlatform::IPhone:
      platformFolder = app.persistentDataPath();
      BASEPATH = platformFolder + "/AppData";
      break;
    case RuntimePlatform::Other:
      platformFolder = app.dataPath();
      BASEPATH = platformFolder;
      break;
  }
  // Without a folder from the platform the file names alone would put the files at the root of
  // the disk. A relative folder is used as given: it is where the user asked for the files.
  const bool usable = !platformFolder.empty();
  if (!usable) {
    log_->Error("ApplicationData: no data folder given; progress is kept in memory only");
  } else if (app.platform() != RuntimePlatform::Android && !files_->FolderExists(BASEPATH)) {
    if (FileResult created = files_->CreateFolder(BASEPATH); !created) {
      log_->Error("ApplicationData: " + created.error + "; progress is kept in memory only");
    }
  }
  folderUsable_ = usable;
  const FileState first = usable ? FileState::OnDisk : FileState::Held;
  LoadFile(LESSON_LIST_FILE, _lessonList, DefaultLessonList(), first);
  LoadFile(SETTING_FILE, _setting, DefaultSetting(), first);
  // A setting saved before any colour was chosen gets the default colour, once.
  if (!_setting.colorInited) {
    _setting.colorInited = true;
    _setting.sorobanColor = kDefaultSorobanColor;
    Save(SETTING_FILE, _setting);
  }
  LoadFile(RANKING_FILE, _ranking, DefaultRanking(), first);
  LoadFile(USERRATE_FILE, _userRateData, UserRate{}, first);
  LoadFile(PREFERENCE_FILE, _preference, Preference{}, first);
  LoadFile(PROGRESS_FILE, _progress, Progress{}, first);
  LoadFile(ANZAN_FILE, _anzan, AnzanRecord{}, first);
  LoadFile(PRODUCT_LESSON_FILE, _productLessons, ProductLessons{}, first);
}

// The list is emptied before the first write, so a second call writes nothing. A file that a
// change has saved meanwhile is OnDisk and is skipped. The writers go through Save, so a write
// that fails is logged and leaves its file AheadOfDisk.
void ApplicationData::WriteDefaults() {
  holdDefaults_ = false;
  for (const char* file : std::exchange(heldDefaults_, {})) {
    if (fileStates_[file] == FileState::AheadOfDisk) writers_[file]();
  }
}

}  // namespace zorvella
