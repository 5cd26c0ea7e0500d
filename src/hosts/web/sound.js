// The browser's sound (WebSoundService.cpp calls these through EM_JS): the cues' samples, made
// by the application's own synthesiser, played through Web Audio. Browsers let a page sound only
// after a touch, so the audio starts at the first one; a page in the background is silent. A
// landed bead also ticks the phone's vibration where the browser offers it. Included in the
// module with --pre-js, like canvas.js.
//
// Making the audio context opens the sound device, which holds the main thread for tens of
// milliseconds: done at the first touch, it stalls the first drag. So the page makes it once
// its first frame is up (prepare, unless the sound is off), held suspended, and the first touch
// only resumes it.
Module.zvSound = (function () {
  const kSampleRate = 48000;
  const kBeadLanded = 0;
  const kVibrationMs = 8;
  const samples = []; // by cue: Float32Array
  const buffers = []; // by cue: AudioBuffer, made once the context exists
  const columnVoices = new Map(); // column -> its sounding source, cut by the next click
  let context = null;
  let master = null;
  let gain = 0.8;
  let queued = 0;
  let touched = false; // whether a touch has let the context run

  // The context, suspended until a touch: one the browser lets run at once would otherwise play
  // silence until then.
  function make() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    try {
      context = new Context({ latencyHint: "interactive" });
    } catch (e) {
      return;
    }
    master = context.createGain();
    master.gain.value = gain;
    master.connect(context.destination);
    context.suspend();
  }

  // At a touch (or key): the context made if the page had not made it yet, and resumed.
  function start() {
    if (context === null) make();
    if (context === null) return;
    touched = true;
    if (context.state === "suspended" && !document.hidden) context.resume();
  }
  for (const type of ["pointerdown", "touchend", "keydown"]) {
    document.addEventListener(type, start, { capture: true, passive: true });
  }
  document.addEventListener("visibilitychange", () => {
    if (context === null || !touched) return;
    if (document.hidden) context.suspend();
    else context.resume();
  });

  function bufferOf(cue) {
    if (buffers[cue] === undefined && samples[cue] !== undefined) {
      const buffer = context.createBuffer(1, samples[cue].length, kSampleRate);
      buffer.getChannelData(0).set(samples[cue]);
      buffers[cue] = buffer;
    }
    return buffers[cue];
  }

  // The browser's voice of a language, if it has one: its list fills in after the page loads.
  function voiceOf(japanese) {
    const speech = window.speechSynthesis;
    if (!speech) return null;
    const prefix = japanese ? "ja" : "en";
    return speech.getVoices().find((voice) => voice.lang.toLowerCase().startsWith(prefix)) || null;
  }

  return {
    // Whether a phrase of the language can be said; without a voice the drill shows captions.
    canSpeak(japanese) {
      return voiceOf(japanese) !== null;
    },
    // Says `text`, cutting off what was still being said, so the drill's pace holds.
    speak(text, japanese, volume) {
      const voice = voiceOf(japanese);
      if (voice === null) return;
      const utterance = new SpeechSynthesisUtterance(text);
      utterance.voice = voice;
      utterance.lang = voice.lang;
      utterance.volume = volume;
      window.speechSynthesis.cancel();
      window.speechSynthesis.speak(utterance);
    },
    // Makes the audio context ahead of the first touch (the switch turned on later makes it at
    // the next touch).
    prepare() {
      if (context === null) make();
    },
    // Set once per cue: `length` floats at `pointer` in the module's memory, copied.
    define(cue, pointer, length) {
      samples[cue] = HEAPF32.slice(pointer >> 2, (pointer >> 2) + length);
    },
    defined() {
      return samples.length > 0;
    },
    // The learner's volume, 0 when the sound is off (and the vibration with it).
    level(value) {
      gain = value;
      if (master !== null) master.gain.value = value;
    },
    play(cue, column, strength) {
      if (gain <= 0 || document.hidden) return;
      if (cue === kBeadLanded && navigator.vibrate) navigator.vibrate(kVibrationMs);
      if (context === null || context.state !== "running") {
        if (context !== null) context.resume();
        return;
      }
      const buffer = bufferOf(cue);
      if (buffer === undefined) return;
      const source = context.createBufferSource();
      source.buffer = buffer;
      const level = context.createGain();
      level.gain.value = strength;
      source.connect(level).connect(master);
      if (column >= 0) {
        const previous = columnVoices.get(column);
        if (previous !== undefined) {
          try {
            previous.stop();
          } catch (e) {}
        }
        columnVoices.set(column, source);
        source.onended = () => {
          if (columnVoices.get(column) === source) columnVoices.delete(column);
        };
      }
      source.start();
      queued += 1;
    },
    // How many cues were handed to the audio context, its state and the seconds it takes from
    // there to the speaker: for the page's tests and measurements.
    stats: () => ({
      queued,
      state: context === null ? "none" : context.state,
      baseLatency: context === null ? 0 : context.baseLatency || 0,
      outputLatency: context === null ? 0 : context.outputLatency || 0,
    }),
  };
})();
