/*
 * Serves the learner's choices from two records in memory, the appearance and the preferences,
 * each with its own file. Getters refresh the record before reading a field, so a file changed on
 * disk is noticed unless memory is the authority. Setters refresh first as well, because a save
 * writes the whole record and would otherwise put back stale values of the other fields.
 */
#include <algorithm>

#include "core/ApplicationData.h"

// The accessors of what the learner chose: the abacus appearance and the options of our own
// (readings over kanji, sound, the answer log, less motion).

namespace zorvella {

// std::type_identity_t keeps `value` out of deduction, so V comes from `field` alone and the
// argument converts to it.
template <class T, class V>
void ApplicationData::SetField(const char* file, T& record, V T::*field,
                               std::type_identity_t<V> value) {
  Refresh(file, record).*field = value;
  Save(file, record);
}

int ApplicationData::GetSorobanPosi() { return Refresh(SETTING_FILE, _setting).posi; }

int ApplicationData::GetSorobanScale() { return Refresh(SETTING_FILE, _setting).scale; }

Color ApplicationData::GetSorobanColor() { return Refresh(SETTING_FILE, _setting).sorobanColor; }

void ApplicationData::SetSorobanParam(int posi, int scale, Color coler) {
  // colorInited is not set below, so it is saved with the value this refresh leaves.
  Refresh(SETTING_FILE, _setting);
  _setting.posi = posi;
  _setting.scale = scale;
  _setting.sorobanColor = coler;
  Save(SETTING_FILE, _setting);
}

bool ApplicationData::GetFurigana() { return Refresh(PREFERENCE_FILE, _preference).furigana; }

void ApplicationData::SetFurigana(bool shown) {
  SetField(PREFERENCE_FILE, _preference, &Preference::furigana, shown);
}

bool ApplicationData::GetReducedMotion() {
  return Refresh(PREFERENCE_FILE, _preference).reducedmotion;
}

void ApplicationData::SetReducedMotion(bool reduced) {
  SetField(PREFERENCE_FILE, _preference, &Preference::reducedmotion, reduced);
}

bool ApplicationData::GetAnswerLogOn() { return Refresh(PREFERENCE_FILE, _preference).answerLog; }

void ApplicationData::SetAnswerLogOn(bool on) {
  SetField(PREFERENCE_FILE, _preference, &Preference::answerLog, on);
}

bool ApplicationData::GetSoundOn() { return Refresh(PREFERENCE_FILE, _preference).sound; }

void ApplicationData::SetSoundOn(bool on) {
  SetField(PREFERENCE_FILE, _preference, &Preference::sound, on);
}

int ApplicationData::GetSoundVolume() { return Refresh(PREFERENCE_FILE, _preference).volume; }

void ApplicationData::SetSoundVolume(int volume) {
  // A volume of 130 is stored as 100 and one of -5 as 0.
  SetField(PREFERENCE_FILE, _preference, &Preference::volume,
           std::clamp(volume, 0, kLoudestVolume));
}

}  // namespace zorvella
