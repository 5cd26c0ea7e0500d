#include "hosts/desktop/EspeakVoice.h"

#include <dlfcn.h>
#include <espeak-ng/speak_lib.h>

#include <string>

#include "platform/Log.h"

namespace zorvella {

// The library's functions this voice uses, looked up by name.
struct EspeakVoice::Library {
  void* handle = nullptr;
  decltype(&espeak_Initialize) initialize = nullptr;
  decltype(&espeak_SetVoiceByName) setVoice = nullptr;
  decltype(&espeak_SetParameter) setParameter = nullptr;
  decltype(&espeak_Synth) synth = nullptr;
  decltype(&espeak_Cancel) cancel = nullptr;
  decltype(&espeak_Terminate) terminate = nullptr;
};

namespace {

constexpr const char* kLibrary = "libespeak-ng.so.1";

const char* VoiceName(SpeechLanguage language) {
  return language == SpeechLanguage::Japanese ? "ja" : "en";
}

template <class F>
bool Find(void* handle, const char* name, F& function) {
  function = reinterpret_cast<F>(dlsym(handle, name));
  return function != nullptr;
}

}  // namespace

EspeakVoice::~EspeakVoice() {
  if (library_ == nullptr) return;
  library_->cancel();
  library_->terminate();
  dlclose(library_->handle);
  delete library_;
}

bool EspeakVoice::Open() {
  if (tried_) return library_ != nullptr;
  tried_ = true;
  void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    log_.Info(std::string("Speech: ") + kLibrary + " is not installed; no voice to read aloud");
    return false;
  }
  auto* library = new Library{handle};
  const bool found = Find(handle, "espeak_Initialize", library->initialize) &&
                     Find(handle, "espeak_SetVoiceByName", library->setVoice) &&
                     Find(handle, "espeak_SetParameter", library->setParameter) &&
                     Find(handle, "espeak_Synth", library->synth) &&
                     Find(handle, "espeak_Cancel", library->cancel) &&
                     Find(handle, "espeak_Terminate", library->terminate);
  // Its own playback, asynchronous: Say returns at once and the frame goes on.
  if (!found || library->initialize(AUDIO_OUTPUT_PLAYBACK, 0, nullptr, 0) <= 0) {
    log_.Warning(std::string("Speech: ") + kLibrary + " did not start; no voice to read aloud");
    dlclose(handle);
    delete library;
    return false;
  }
  library_ = library;
  return true;
}

bool EspeakVoice::Choose(SpeechLanguage language) {
  if (chosen_ == language) return true;
  if (library_->setVoice(VoiceName(language)) != EE_OK) return false;
  chosen_ = language;
  return true;
}

bool EspeakVoice::CanSpeak(SpeechLanguage language) {
  std::optional<bool>& voiced = voiced_[static_cast<int>(language)];
  if (!voiced) voiced = Open() && Choose(language);
  return *voiced;
}

void EspeakVoice::Say(const Utterance& utterance, int volume) {
  if (!CanSpeak(utterance.language) || !Choose(utterance.language)) return;
  library_->cancel();
  library_->setParameter(espeakVOLUME, volume, 0);
  const std::string text(utterance.text);
  library_->synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                  nullptr);
}

}  // namespace zorvella
