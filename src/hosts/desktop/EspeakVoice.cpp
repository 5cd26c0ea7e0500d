#include "hosts/desktop/EspeakVoice.h"

#include <dlfcn.h>
#include <espeak-ng/speak_lib.h>

#include <string>

#include "audio/SpeechClip.h"
#include "platform/Log.h"

namespace zorvella {

// The library's functions this voice uses, looked up by name.
struct EspeakVoice::Library {
  void* handle = nullptr;
  decltype(&espeak_Initialize) initialize = nullptr;
  decltype(&espeak_SetVoiceByName) setVoice = nullptr;
  decltype(&espeak_SetSynthCallback) setCallback = nullptr;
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

// The engine's hand-over of samples: appended to the phrase being made, whose buffer rides in
// each event's user data.
int Collect(short* samples, int count, espeak_EVENT* events) {
  if (samples == nullptr || count <= 0 || events == nullptr) return 0;
  auto* pending = static_cast<std::vector<int16_t>*>(events->user_data);
  if (pending != nullptr) pending->insert(pending->end(), samples, samples + count);
  return 0;
}

}  // namespace

// The library stays loaded to the end of the process: espeak-ng keeps buffers that its own
// terminate does not free, and unloading it would leave them lost rather than merely unfreed.
EspeakVoice::~EspeakVoice() {
  if (library_ == nullptr) return;
  library_->cancel();
  library_->terminate();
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
                     Find(handle, "espeak_SetSynthCallback", library->setCallback) &&
                     Find(handle, "espeak_Synth", library->synth) &&
                     Find(handle, "espeak_Cancel", library->cancel) &&
                     Find(handle, "espeak_Terminate", library->terminate);
  // Synchronous: a phrase is made whole before Synthesize returns, and no sound of its own.
  const int rate = found ? library->initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0) : 0;
  if (rate <= 0) {
    log_.Warning(std::string("Speech: ") + kLibrary + " did not start; no voice to read aloud");
    dlclose(handle);
    delete library;
    return false;
  }
  library->setCallback(&Collect);
  library_ = library;
  rate_ = rate;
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

std::vector<float> EspeakVoice::Synthesize(const Utterance& utterance) {
  if (failed_ || !CanSpeak(utterance.language) || !Choose(utterance.language)) return {};
  pending_.clear();
  const std::string text(utterance.text);
  if (library_->synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                      nullptr, &pending_) != EE_OK) {
    log_.Warning("Speech: " + std::string(kLibrary) + " could not say a phrase; reading silently");
    failed_ = true;
    return {};
  }
  return SpeechClip(pending_, rate_);
}

}  // namespace zorvella
