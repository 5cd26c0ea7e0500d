#include <algorithm>

#include "core/ApplicationData.h"

// The accessors of what the learner chose: the abacus appearance and the options of our own
// (readings over kanji, sound).

namespace zorvella {

int ApplicationData::GetSorobanPosi() {
  Refresh(SETTING_FILE, _setting);
  return _setting.posi;
}

int ApplicationData::GetSorobanScale() {
  Refresh(SETTING_FILE, _setting);
  return _setting.scale;
}

Color ApplicationData::GetSorobanColor() {
  Refresh(SETTING_FILE, _setting);
  return _setting.sorobanColor;
}

void ApplicationData::SetSorobanParam(int posi, int scale, Color coler) {
  Refresh(SETTING_FILE, _setting);
  _setting.posi = posi;
  _setting.scale = scale;
  _setting.sorobanColor = coler;
  Save(SETTING_FILE, _setting);
}

bool ApplicationData::GetFurigana() {
  Refresh(PREFERENCE_FILE, _preference);
  return _preference.furigana;
}

void ApplicationData::SetFurigana(bool shown) {
  Refresh(PREFERENCE_FILE, _preference);
  _preference.furigana = shown;
  Save(PREFERENCE_FILE, _preference);
}

bool ApplicationData::GetSoundOn() {
  Refresh(PREFERENCE_FILE, _preference);
  return _preference.sound;
}

void ApplicationData::SetSoundOn(bool on) {
  Refresh(PREFERENCE_FILE, _preference);
  _preference.sound = on;
  Save(PREFERENCE_FILE, _preference);
}

int ApplicationData::GetSoundVolume() {
  Refresh(PREFERENCE_FILE, _preference);
  return _preference.volume;
}

void ApplicationData::SetSoundVolume(int volume) {
  Refresh(PREFERENCE_FILE, _preference);
  _preference.volume = std::clamp(volume, 0, kLoudestVolume);
  Save(PREFERENCE_FILE, _preference);
}

}  // namespace zorvella
