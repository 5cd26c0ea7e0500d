/*
 * Makes the cue samples here and leaves playing, loudness and speech to the page's zvSound object.
 * Prepare and Emit both go through DefineSounds, so the samples are handed over before a cue
 * plays, whichever comes first. A change of level is sent to the page by itself, while each
 * utterance carries the gain along.
 */
#include "hosts/web/WebSoundService.h"

#include <emscripten/emscripten.h>

#include <string>

#include "audio/CueSynth.h"
#include "audio/Mixer.h"

namespace zorvella {
namespace {

// clang-format off
EM_JS(int, SoundsDefined, (), { return Module.zvSound.defined() ? 1 : 0; });
// `length` counts floats, not bytes; `samples` is their address in the program's memory.
EM_JS(void, DefineSound, (int cue, const float* samples, int length), {
  Module.zvSound.define(cue, samples, length);
});
EM_JS(void, PlaySoundInPage, (int cue, int column, float strength), {
  Module.zvSound.play(cue, column, strength);
});
EM_JS(void, SetSoundLevel, (float gain), { Module.zvSound.level(gain); });
EM_JS(void, PrepareSoundInPage, (), { Module.zvSound.prepare(); });
EM_JS(int, CanSpeakInPage, (int japanese), { return Module.zvSound.canSpeak(japanese) ? 1 : 0; });
EM_JS(void, SpeakInPage, (const char* text, int japanese, float gain), {
  Module.zvSound.speak(UTF8ToString(text), japanese, gain);
});
// clang-format on

// A bead's loudness on the page as in the desktop's mixer.
float Loudness(const SoundEvent& event) {
  if (event.cue != SoundCue::BeadLanded) return event.strength;
  // Strength 0 gives kQuietestBead and strength 1 gives 1, with a straight line between.
  return Mixer::kQuietestBead + (1.0f - Mixer::kQuietestBead) * event.strength;
}

}  // namespace

void WebSoundService::Prepare() {
  // Written as a negation so that a NaN gain returns too. Emit defines the sounds itself if this
  // was skipped.
  if (!(gain() > 0.0f)) return;
  DefineSounds();
  PrepareSoundInPage();
}

bool WebSoundService::CanSpeak(SpeechLanguage language) const {
  return CanSpeakInPage(language == SpeechLanguage::Japanese) != 0;
}

void WebSoundService::Speak(const Utterance& utterance) {
  // The copy ensures the terminating zero, up to which UTF8ToString reads when it gets no length.
  const std::string text(utterance.text);
  SpeakInPage(text.c_str(), utterance.language == SpeechLanguage::Japanese, gain());
}

void WebSoundService::Emit(const SoundEvent& event) {
  DefineSounds();
  PlaySoundInPage(static_cast<int>(event.cue), event.column, Loudness(event));
}

void WebSoundService::DefineSounds() {
  // The page is asked each time, so no flag here has to be kept in step with it.
  if (SoundsDefined()) return;
  const CueSynth synth;
  for (int cue = 0; cue < kSoundCueCount; ++cue) {
    const auto samples = synth.Samples(static_cast<SoundCue>(cue));
    DefineSound(cue, samples.data(), static_cast<int>(samples.size()));
  }
}

void WebSoundService::LevelChanged() { SetSoundLevel(gain()); }

}  // namespace zorvella
