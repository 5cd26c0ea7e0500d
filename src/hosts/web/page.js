// The page around the application: sizes the canvas to the screen (sharp when pinch-zoomed),
// turns pointer events into the engine's fingers and keys into the application's keyboard,
// runs the animation-frame loop only while something moves, keeps the accessible tree in step
// with what the screen lists, lays the name field over the scene's text input, and, once the
// first frame is up, names the icons and the manifest; once the page has rested a while, it
// registers the service worker for offline use.
"use strict";
(function () {
  const canvas = document.getElementById("zorvella");
  const field = document.getElementById("name");
  const notice = document.getElementById("notice");
  const kPointerDown = 0, kPointerMove = 1, kPointerUp = 2, kPointerCancel = 3;

  let app = null;
  // The accessible tree and the keys (access.js), once the module is there.
  let access = null;
  let framePending = false;
  let animationFrames = 0;
  let usableAt = 0;
  // When the module was compiled and instantiated, the first screen built, the first frame
  // drawn, and the rest of the scene built.
  const startTimes = {};
  // How long the last steps took (stepping, comparing and drawing), and the time between the
  // last animation frames, in milliseconds.
  const stepTimes = [];
  const frameIntervals = [];
  let lastFrameAt = -1;
  const down = new Set();
  let resolveReady;
  const ready = new Promise((resolve) => (resolveReady = resolve));
  // The preloaded font file becomes a usable face only once something asks for it: asked now,
  // while the module compiles, it is usually ready for the first frame. A space asks for the
  // first screen's face, not for the second file's.
  if (document.fonts) document.fonts.load('32px "Zorvella JP"', " ");

  // The module that code.js compiles, instantiated when zorvella.js asks for it.
  function instantiateWasm(imports, receive) {
    window.zorvellaCode
      .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
      .catch((e) => console.error("zorvella: the code did not load: " + e));
    return {};
  }

  function languageTag() {
    const asked = new URLSearchParams(location.search).get("lang");
    if (asked === "ja" || asked === "en") return asked;
    return navigator.language || "";
  }

  function step(now) {
    const start = performance.now();
    const more = app._zorvella_frame(now);
    if (stepTimes.length === 256) stepTimes.shift();
    stepTimes.push(performance.now() - start);
    access.stepped();
    return more;
  }

  function frame(now) {
    framePending = false;
    animationFrames++;
    // Only between frames of one run of the loop: a pause while idle is no slow frame.
    if (lastFrameAt >= 0) {
      if (frameIntervals.length === 256) frameIntervals.shift();
      frameIntervals.push(now - lastFrameAt);
    }
    lastFrameAt = -1;
    if (!document.hidden && step(now)) {
      lastFrameAt = now;
      wake();
    } else {
      // The loop rests until input, a resize or the page showing again wakes it.
      window.dispatchEvent(new Event("zorvellarest"));
      if (!keeping && !keepTimer) keepTimer = setTimeout(keepForOffline, kRestBeforeKeeping);
    }
  }

  // The service worker, which keeps the page's files for offline use, is registered only once
  // the loop has rested this long, or the page is put away: its thread, its memory and its
  // fetches then take nothing from the learner's first seconds.
  const kRestBeforeKeeping = 10000;
  let keepTimer = 0;
  let keeping = false;
  function keepForOffline() {
    keepTimer = 0;
    if (keeping) return;
    keeping = true;
    if ("serviceWorker" in navigator && location.protocol !== "file:") {
      navigator.serviceWorker.register("sw.js").catch((e) => console.warn("zorvella: offline use unavailable: " + e));
    }
  }

  function wake() {
    if (keepTimer) {
      clearTimeout(keepTimer);
      keepTimer = 0;
    }
    if (framePending || !app || document.hidden) return;
    framePending = true;
    requestAnimationFrame(frame);
  }

  // The canvas covers only the app's 720:1280 area of the screen, centred, so that no canvas
  // pixels are spent on the letterbox around it, which is the page's own background of the
  // bars' colour. Its box is in whole CSS pixels: the rows (or columns) the app's area touches
  // when letterboxed on the whole screen, so that the app lies on the screen's pixels exactly
  // as on a full-screen canvas. The backing store is that box times the device pixel ratio,
  // so lines stay sharp.
  const kAppWidth = 720, kAppHeight = 1280;
  let sized = false;
  // The canvas's box in CSS pixels, as the last resize placed it.
  let canvasBox = canvas.getBoundingClientRect();
  // Pinch-zoomed in, the canvas has as many more pixels as the zoom, up to a bound on their
  // count: it stays sharp on a zoomed phone without a canvas of hundreds of megabytes.
  const kMostZoomedPixels = 3840 * 2160;
  function resize() {
    if (!app) return;
    const screenWidth = Math.max(1, window.innerWidth);
    const screenHeight = Math.max(1, window.innerHeight);
    const scale = Math.min(screenWidth / kAppWidth, screenHeight / kAppHeight);
    const left = Math.floor((screenWidth - kAppWidth * scale) / 2);
    const top = Math.floor((screenHeight - kAppHeight * scale) / 2);
    const style = canvas.style;
    style.left = left + "px";
    style.top = top + "px";
    style.width = screenWidth - 2 * left + "px";
    style.height = screenHeight - 2 * top + "px";
    canvasBox = { left, top, width: screenWidth - 2 * left, height: screenHeight - 2 * top };
    const zoom = Math.max(1, window.visualViewport ? window.visualViewport.scale : 1);
    const cssPixels = (screenWidth - 2 * left) * (screenHeight - 2 * top);
    const ratio = (window.devicePixelRatio || 1) *
      Math.min(zoom, Math.max(1, Math.sqrt(kMostZoomedPixels / (cssPixels * (window.devicePixelRatio || 1) ** 2))));
    const width = Math.max(1, Math.round((screenWidth - 2 * left) * ratio));
    const height = Math.max(1, Math.round((screenHeight - 2 * top) * ratio));
    // The same size again (a rotation back) keeps what is drawn.
    if (canvas.width === width && canvas.height === height && sized) return;
    sized = true;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    app._zorvella_resize(width, height);
    access.moved();
    wake();
  }

  // Canvas pixels, origin bottom-left, y up, as the engine reads touches. The canvas's box is
  // the one the last resize gave it: asking the browser at every move would lay the page out
  // again after a frame that moved the bead layer.
  function send(action, event) {
    const box = canvasBox;
    const x = ((event.clientX - box.left) * canvas.width) / box.width;
    const y = canvas.height - ((event.clientY - box.top) * canvas.height) / box.height;
    app._zorvella_pointer(action, event.pointerId, x, y);
  }

  function onPointerDown(event) {
    if (!app || (event.pointerType === "mouse" && event.button !== 0)) return;
    event.preventDefault();
    try {
      canvas.setPointerCapture(event.pointerId);
    } catch (e) {
      // A pointer that is already gone cannot be captured; its up or cancel follows.
    }
    down.add(event.pointerId);
    send(kPointerDown, event);
    wake();
  }

  function onPointerMove(event) {
    if (!app || !down.has(event.pointerId)) return;
    event.preventDefault();
    send(kPointerMove, event);
    wake();
  }

  function onPointerEnd(action, event) {
    if (!app || !down.has(event.pointerId)) return;
    down.delete(event.pointerId);
    send(action, event);
    // Stepped at once, inside the gesture: a tap that focuses the name field may then open the
    // phone's keyboard, which browsers allow only while handling the user's own input.
    if (step(performance.now())) wake();
  }

  function dropTouches() {
    if (!app) return;
    down.clear();
    app._zorvella_cancel_all();
    step(performance.now());
  }

  function onVisibility() {
    if (document.hidden) {
      dropTouches();
      keepForOffline();
    } else {
      app._zorvella_invalidate(0);
      wake();
    }
  }

  // The name field: shown over the scene's focused text input, its text handed to it as typed.
  let fieldShown = false;
  let fieldEnding = false;
  const fieldPlace = { left: -1, top: -1, width: -1, height: -1, font: -1 };
  // The scene's text as last given to the field or kept from it.
  let fieldSceneText = "";

  // `text` is the scene's text, or null while it is the one handed over last. Called every
  // frame while the field shows: the canvas's box is the last resize's, as for touches.
  function showInput(left, top, width, height, fontPixels, limit, text) {
    const box = canvasBox;
    const scale = box.width / canvas.width;
    const place = {
      left: box.left + left * scale, top: box.top + top * scale,
      width: width * scale, height: height * scale, font: fontPixels * scale,
    };
    if (Object.keys(place).some((key) => Math.abs(place[key] - fieldPlace[key]) > 0.5)) {
      Object.assign(fieldPlace, place);
      field.style.left = place.left + "px";
      field.style.top = place.top + "px";
      field.style.width = place.width + "px";
      field.style.height = place.height + "px";
      field.style.fontSize = place.font + "px";
    }
    if (fieldShown) {
      // The scene changed its text itself (the automation types into it): the field follows.
      if (text !== null && text !== fieldSceneText) field.value = fieldSceneText = text;
      return;
    }
    fieldShown = true;
    // maxlength counts UTF-16 units, as the text input's limit does.
    if (limit > 0) field.maxLength = limit;
    else field.removeAttribute("maxlength");
    if (text !== null) fieldSceneText = text;
    field.value = fieldSceneText;
    field.style.display = "block";
    field.focus();
  }

  function hideInput() {
    if (!fieldShown) return;
    fieldShown = false;
    fieldEnding = true;
    field.style.display = "none";
    field.blur();
    fieldEnding = false;
  }

  function fieldChanged() {
    if (!fieldShown) return;
    const kept = app.ccall("zorvella_text_changed", "string", ["string"], [field.value]);
    fieldSceneText = kept;
    if (kept !== field.value) field.value = kept;
    wake();
  }

  function fieldEnded() {
    if (!fieldShown || fieldEnding) return;
    fieldChanged();
    app._zorvella_text_ended();
    hideInput();
    wake();
  }

  field.addEventListener("input", (event) => {
    if (!event.isComposing) fieldChanged();
  });
  field.addEventListener("compositionend", fieldChanged);
  field.addEventListener("keydown", (event) => {
    if (event.key === "Enter" && !event.isComposing) {
      event.preventDefault();
      fieldEnded();
    }
  });
  field.addEventListener("blur", fieldEnded);

  function showNotice(japanese) {
    notice.textContent = japanese
      ? "このブラウザには保存できません。ページを閉じると、進み具合は残りません。"
      : "This browser does not let Zorvella save: your progress will not be kept when the page closes.";
    notice.hidden = false;
    const dismiss = () => (notice.hidden = true);
    notice.addEventListener("pointerdown", dismiss, { once: true });
    setTimeout(dismiss, 10000);
  }

  const page = { showInput, hideInput, showNotice };

  window.zorvella = {
    ready,
    // What the last drawn frame showed, line by line, how many frames have been drawn and
    // animation frames run, when the board first took input and how long the last steps
    // took: for page scripts, tests and measurements.
    texts() {
      const joined = app ? app.ccall("zorvella_drawn_texts", "string", [], []) : "";
      return joined === "" ? [] : joined.split("\n");
    },
    // Where each line of the last frame's texts begins but a text's first: "|" between
    // phrases, "!" inside one, then the line's first piece.
    lineStarts() {
      const joined = app ? app.ccall("zorvella_drawn_line_starts", "string", [], []) : "";
      return joined === "" ? [] : joined.split("\n");
    },
    drawnFrames: () => (app ? app.zvCanvas.frames : 0),
    partlyDrawnFrames: () => (app ? app.zvCanvas.partialFrames : 0),
    animationFrames: () => animationFrames,
    // Whether the animation-frame loop runs; a "zorvellarest" event on window says it stopped.
    get looping() {
      return framePending;
    },
    usableAt: () => usableAt,
    // Whether the accessible tree shows what the last frame drawn lists, and when it was built
    // last (a stopwatch's screen changes with every frame).
    treeCurrent: () => !!app && access.current(),
    treeBuiltAt: () => (app ? access.builtAt() : -Infinity),
    startTimes: () => ({ ...startTimes }),
    // One automation command ("screen", "tap TEXT", "board N", "wait S", ...), answered with
    // the same line of JSON as the desktop's --automate gives.
    automate(line) {
      if (!app) return '{"error":"the application has not started"}';
      const answer = app.ccall("zorvella_automate", "string", ["string"], [String(line)]);
      wake();
      return answer;
    },
    stepTimes: () => stepTimes.slice(),
    frameIntervals: () => frameIntervals.slice(),
    clearFrameTimes() {
      stepTimes.length = 0;
      frameIntervals.length = 0;
      lastFrameAt = -1;
    },
    memoryBytes: () => (app ? app.HEAPU8.length : 0),
    sound: () => (app ? app.zvSound.stats() : null),
    // What the screen shows, the canvas with the layer of the last frame drawn in part on top,
    // as one ImageData.
    shownPixels() {
      const shown = document.createElement("canvas");
      shown.width = canvas.width;
      shown.height = canvas.height;
      const g = shown.getContext("2d");
      g.drawImage(canvas, 0, 0);
      const layer = app ? app.zvCanvas.layer() : null;
      if (layer) g.drawImage(layer.canvas, layer.area[0], layer.area[1]);
      return g.getImageData(0, 0, shown.width, shown.height);
    },
  };

  const lessMotion = window.matchMedia ? window.matchMedia("(prefers-reduced-motion: reduce)") : null;

  createZorvella({ zvCanvasElement: canvas, zvPage: page, instantiateWasm }).then((module) => {
    app = module;
    access = app.zvAccess.attach(app, {
      canvasBox: () => canvasBox,
      fingersDown: () => down.size > 0,
      typing: () => fieldShown,
      wake,
    });
    startTimes.module = performance.now();
    app.ccall("zorvella_start", null, ["string", "number"], [languageTag(), lessMotion && lessMotion.matches ? 1 : 0]);
    if (lessMotion) {
      lessMotion.addEventListener("change", () => {
        app._zorvella_reduced_motion(lessMotion.matches ? 1 : 0);
        wake();
      });
    }
    startTimes.scene = performance.now();
    resize();
    new ResizeObserver(resize).observe(document.documentElement);
    window.addEventListener("resize", resize);
    window.addEventListener("orientationchange", resize);
    if (window.visualViewport) window.visualViewport.addEventListener("resize", resize);
    canvas.addEventListener("pointerdown", onPointerDown);
    canvas.addEventListener("pointermove", onPointerMove);
    canvas.addEventListener("pointerup", (event) => onPointerEnd(kPointerUp, event));
    canvas.addEventListener("pointercancel", (event) => onPointerEnd(kPointerCancel, event));
    canvas.addEventListener("lostpointercapture", (event) => onPointerEnd(kPointerCancel, event));
    document.addEventListener("visibilitychange", onVisibility);
    window.addEventListener("pagehide", dropTouches);
    for (const type of ["contextmenu", "selectstart", "dragstart", "gesturestart"]) {
      document.addEventListener(type, (event) => event.preventDefault());
    }
    // The page does not scroll, and zooms only by two fingers beside the board: the canvas
    // takes no touch gesture and the page only that one (touch-action: none and pinch-zoom,
    // which every browser with pointer events honours). A touchmove listener that cancels
    // moves would add nothing to that, and make every move of a drag wait for the main thread.
    // A face of the Japanese font that comes after a frame has drawn without it (the first
    // screen's, late; the second file's, asked for by a text of another window) has every text
    // measured and drawn again with it.
    if (document.fonts) {
      document.fonts.addEventListener("loadingdone", () => {
        app._zorvella_invalidate(1);
        wake();
      });
    }
    // The first frame is stepped now: the board is there before the next animation frame.
    step(performance.now());
    usableAt = performance.now();
    startTimes.frame = usableAt;
    wake();
    resolveReady();
    afterFirstFrame();
  });

  // The face of the font's second file, for every character the first screen's face has not:
  // added to the family only now, since a second face slows every text of the first frame.
  // The browser fetches its file when a text needs one of them.
  function addRestOfFont() {
    const first = [...document.fonts].find((face) => face.family.replace(/"/g, "") === "Zorvella JP");
    if (!first) return;
    const rest = [];
    let next = 0;
    for (const span of first.unicodeRange.split(",")) {
      const [from, to = from] = span.trim().slice(2).split("-").map((hex) => parseInt(hex, 16));
      if (next < from) rest.push(next, from - 1);
      next = to + 1;
    }
    if (next <= 0x10ffff) rest.push(next, 0x10ffff);
    const spans = [];
    for (let i = 0; i < rest.length; i += 2) spans.push("U+" + rest[i].toString(16) + "-" + rest[i + 1].toString(16));
    document.fonts.add(new FontFace("Zorvella JP", "url(zorvella-jp-2.woff2)", { unicodeRange: spans.join(","), display: "swap" }));
  }

  // What the first screen does without: the other windows of the scene, the rest of the font,
  // the sound's audio context, the icons and the manifest. Built and asked for once the first
  // frame has been shown, so that none of it comes before the board (a touch before then builds
  // the scene's rest itself).
  function afterFirstFrame() {
    requestAnimationFrame(() => requestAnimationFrame(() => {
      app._zorvella_build_rest();
      startTimes.rest = performance.now();
      if (document.fonts) addRestOfFont();
      app._zorvella_prepare_sound();
      document.getElementById("icon").href = "icon-32.png";
      for (const [rel, href] of [["manifest", "manifest.webmanifest"], ["apple-touch-icon", "icon-192.png"]]) {
        const link = document.createElement("link");
        link.rel = rel;
        link.href = href;
        document.head.append(link);
      }
    }));
  }
})();
