/*
 * Plays cues and speech through one mixer that two threads share: the caller's methods change it,
 * and SDL's audio thread pulls samples from it in Fill. Once the device is open, each change to
 * the mixer is therefore made under the device lock. Phrase samples stay in this object's vectors,
 * so speech is stopped before those are replaced.
 */
#include "hosts/desktop/SdlSoundService.h"

#include <span>
#include <string>

#include "platform/Log.h"

namespace zorvella {

// Closing the device ends the callbacks, which must happen before the mixer they read is destroyed
// with the other members.
SdlSoundService::~SdlSoundService() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSoundService::Open() {
  // A failed attempt counts too, so later cues neither retry the device nor log again.
  if (tried_) return device_ != 0;
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_.Info(std::string("no sound: ") + SDL_GetError());
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = CueSynth::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = kBufferSamples;
  want.callback = &SdlSoundService::Fill;
  want.userdata = this;
  // SDL converts to whatever the device takes; the mixer always speaks 48 kHz mono floats.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device_ == 0) {
    log_.Info(std::string("no sound device: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // A newly opened device is paused, so the gain can be set without the lock before callbacks
  // start.
  mixer_.SetGain(gain());
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlSoundService::Emit(const SoundEvent& event) {
  if (!Open()) return;
  SDL_LockAudioDevice(device_);
  mixer_.Trigger(event);
  SDL_UnlockAudioDevice(device_);
}

void SdlSoundService::StopSpeech() {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  mixer_.StopSpeech();
  SDL_UnlockAudioDevice(device_);
}

void SdlSoundService::PrepareVoice(std::span<const Utterance> phrases) {
  StopSpeech();
  prepared_.clear();
  for (const Utterance& phrase : phrases) {
    prepared_.push_back({phrase.language, std::string(phrase.text), voice_.Synthesize(phrase)});
  }
}

// The result refers into prepared_ or unprepared_ and holds only until that storage is replaced.
const std::vector<float>& SdlSoundService::SamplesOf(const Utterance& utterance) {
  for (const Phrase& phrase : prepared_) {
    if (phrase.language == utterance.language && phrase.text == utterance.text) {
      return phrase.samples;
    }
  }
  StopSpeech();
  unprepared_ = voice_.Synthesize(utterance);
  return unprepared_;
}

void SdlSoundService::Speak(const Utterance& utterance) {
  const std::vector<float>& samples = SamplesOf(utterance);
  // A phrase with no samples returns before Open, so it does not start the sound system.
  if (samples.empty() || !Open()) return;
  SDL_LockAudioDevice(device_);
  mixer_.Speak(samples);
  SDL_UnlockAudioDevice(device_);
}

void SdlSoundService::LevelChanged() {
  if (device_ == 0) {
    mixer_.SetGain(gain());
    return;
  }
  SDL_LockAudioDevice(device_);
  mixer_.SetGain(gain());
  SDL_UnlockAudioDevice(device_);
}

void SdlSoundService::Fill(void* self, Uint8* stream, int bytes) {
  auto* sound = static_cast<SdlSoundService*>(self);
  // SDL counts bytes: a buffer of 512 mono floats arrives as 2048 bytes.
  sound->mixer_.Render(
      std::span(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)));
}

}  // namespace zorvella
