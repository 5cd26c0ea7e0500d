// The page's accessible tree: what the automation's `screen` lists, as elements beside the
// canvas that a screen reader reads and the keyboard's focus follows. Every text in reading
// order, every button a real button over its drawn box (greyed ones marked disabled), the
// board a group of rods each with its digit, and a polite live region that says the board's
// value, the coach's phrase and each result as they change. Drawn by the canvas, the tree is
// see-through and lets every touch through to it. Beside it, the keys the application's
// keyboard takes. Included in the module with --pre-js, like canvas.js; page.js attaches it.
Module.zvAccess = (function (canvas) {
  const kReferenceWidth = 720;
  const document = canvas.ownerDocument;
  const words = {
    ja: { board: "そろばん", places: ["いちのくらい", "じゅうのくらい", "ひゃくのくらい", "せんのくらい", "まんのくらい"] },
    en: { board: "Abacus", places: ["ones", "tens", "hundreds", "thousands", "ten thousands"] },
  };
  let tree = null;
  let said = null;
  // What was said last of each announced text, and the board's value, so that only a change
  // is said again.
  let announced = new Set();
  let boardValue = null;
  let language = "";
  // Elements by the index of their text in the screen's list, the rods from the left.
  let byText = [];
  let group = null;
  const rods = [];
  // The element the keyboard's focus was last handed to.
  let focusedElement = null;
  // The page's name field, laid over the scene's text input while it types: named after what
  // the input asks for (its placeholder, "Answer"), kept by the input's place on the screen
  // for when its text is typed over the placeholder.
  const field = document.getElementById("name");
  const asked = new Map();

  function make() {
    tree = document.createElement("main");
    tree.id = "access";
    said = document.createElement("div");
    said.setAttribute("aria-live", "polite");
    said.className = "said";
    document.body.append(tree, said);
  }

  // A box of the screen's reference units (top-left, y down) over the canvas's CSS box.
  function place(element, box, canvasBox) {
    const scale = canvasBox.width / kReferenceWidth;
    const style = element.style;
    style.left = canvasBox.left + box.x * scale + "px";
    style.top = canvasBox.top + box.y * scale + "px";
    style.width = box.w * scale + "px";
    style.height = box.h * scale + "px";
  }

  function sameBox(a, b) {
    return a.x === b.x && a.y === b.y && a.w === b.w && a.h === b.h;
  }

  // The element for one text of the screen: the one that stood for the same text last time,
  // when there was one, so that a screen reader keeps its place in a tree built again.
  function elementFor(text, spare, press) {
    const key = text.kind + "\n" + text.text;
    const reused = spare.get(key);
    if (reused && reused.length > 0) return reused.shift();
    const element = document.createElement(text.kind === "label" ? "p" : "button");
    element.dataset.key = key;
    element.textContent = text.text;
    if (text.kind !== "label") {
      element.type = "button";
      element.tabIndex = -1;
      element.addEventListener("click", () => press(element.tapAt[0], element.tapAt[1]));
    }
    return element;
  }

  // The rods' group, made once and kept, its rods made as the board has them.
  function rodsFor(screen, lang, canvasBox) {
    if (!group) {
      group = document.createElement("div");
      group.setAttribute("role", "group");
    }
    group.setAttribute("aria-label", words[lang].board + " " + screen.board);
    const count = screen.rods.length;
    while (rods.length < count) {
      const element = document.createElement("div");
      element.setAttribute("role", "spinbutton");
      element.tabIndex = -1;
      element.setAttribute("aria-valuemin", "0");
      element.setAttribute("aria-valuemax", "9");
      rods.push(element);
      group.append(element);
    }
    while (rods.length > count) rods.pop().remove();
    screen.rods.forEach((rod, i) => {
      const element = rods[i];
      element.setAttribute("aria-label", words[lang].places[count - 1 - i] || String(count - i));
      element.setAttribute("aria-valuenow", String(rod.value));
      place(element, rod.box, canvasBox);
    });
    return group;
  }

  // `press(x, y)` taps a point of the screen; `japanese` is the texts' language.
  function update(screen, canvasBox, japanese, press) {
    if (!tree) make();
    const lang = japanese ? "ja" : "en";
    if (lang !== language) {
      language = lang;
      document.documentElement.lang = lang;
    }
    const texts = screen.texts || [];
    const spare = new Map();
    for (const element of tree.children) {
      if (!element.dataset.key) continue;
      if (!spare.has(element.dataset.key)) spare.set(element.dataset.key, []);
      spare.get(element.dataset.key).push(element);
    }
    const elements = [];
    byText = [];
    for (let i = 0; i < texts.length; i++) {
      const text = texts[i];
      const previous = elements[elements.length - 1];
      // A button with two captions (a lesson's number and topic) is one button.
      if (text.kind === "button" && previous && previous.dataset.kind === "button" &&
          sameBox(previous.box, text.box)) {
        name(previous, previous.firstText + " " + text.text, text.state);
        byText[i] = previous;
        continue;
      }
      const element = elementFor(text, spare, press);
      element.dataset.kind = text.kind;
      element.box = text.box;
      element.firstText = text.text;
      name(element, text.text, text.state);
      if (text.kind === "input") nameField(text);
      if (text.kind !== "label") {
        element.tapAt = [text.box.x + text.box.w / 2, text.box.y + text.box.h / 2];
        if (text.pressable) element.removeAttribute("aria-disabled");
        else element.setAttribute("aria-disabled", "true");
      }
      place(element, text.box, canvasBox);
      elements.push(element);
      byText[i] = element;
    }
    if (screen.rods && screen.rods.length > 0) elements.push(rodsFor(screen, lang, canvasBox));
    const focused = document.activeElement && tree.contains(document.activeElement);
    // Put in place only when the list changed, so that what stays stays where it is.
    const children = tree.children;
    if (children.length !== elements.length || elements.some((element, i) => children[i] !== element)) {
      tree.replaceChildren(...elements);
    }
    announce(screen, texts, lang);
    follow(screen.focus, focused);
  }

  // A button's words: its captions, then what its marks say (a lesson passed), if anything.
  function name(element, caption, state) {
    const words = state ? caption + " " + state : caption;
    if (element.textContent !== words) element.textContent = words;
    if (state) element.dataset.state = state;
    else delete element.dataset.state;
  }

  function nameField(input) {
    const place = input.box.x + "," + input.box.y;
    if (input.placeholder) asked.set(place, input.text);
    const name = asked.get(place);
    if (input.focused && field && name && field.getAttribute("aria-label") !== name) {
      field.setAttribute("aria-label", name);
    }
  }

  function announce(screen, texts, lang) {
    const now = new Set();
    const news = [];
    for (const text of texts) {
      if (!text.live) continue;
      now.add(text.text);
      if (!announced.has(text.text)) news.push(text.text);
    }
    announced = now;
    if (boardValue !== null && screen.board !== boardValue && screen.board !== null) {
      news.push(words[lang].board + " " + screen.board);
    }
    boardValue = screen.board;
    if (news.length > 0) said.textContent = news.join(lang === "ja" ? "。" : ". ");
  }

  // The keyboard's focus, from the scene to its element, so that a screen reader follows it:
  // only when it moved, so that a reader's own place is left alone while the screen changes,
  // or when the tree put back in place took it from the element that holds it.
  function follow(focus, hadFocus) {
    let element = null;
    if (focus && focus.text !== undefined) element = byText[focus.text] || null;
    if (focus && focus.rod !== undefined) element = rods[rods.length - 1 - focus.rod] || null;
    const lost = element && hadFocus && document.activeElement !== element;
    if (element === focusedElement && !lost) return;
    focusedElement = element;
    if (element) element.focus({ preventScroll: true });
    else if (hadFocus && tree.contains(document.activeElement)) document.activeElement.blur();
  }

  // The keys the application knows, by the names its keyboard takes; null for the others.
  function keyName(event) {
    if (event.ctrlKey || event.altKey || event.metaKey || event.isComposing) return null;
    const arrows = { ArrowLeft: "Left", ArrowRight: "Right", ArrowUp: "Up", ArrowDown: "Down" };
    if (event.key === "Tab") return event.shiftKey ? "Shift+Tab" : "Tab";
    if (event.key === " ") return "Space";
    if (event.key === "Enter" || event.key === "Escape") return event.key;
    if (/^[0-9]$/.test(event.key)) return event.key;
    return arrows[event.key] || null;
  }

  // The tree and the keys for the page: `page` tells the canvas's CSS box, whether a finger is
  // down, whether the name field is typing, and wakes the frame loop. The tree is read again
  // from the screen only when a frame changed what it lists, and at most every kTreeMs while it
  // keeps changing (a fade, a stopwatch): a screen at rest costs it nothing. While a finger is
  // down it waits for the lift, so that a drag's frames are not slowed by it and the board's
  // value is said once, where the beads stopped.
  function attach(app, page) {
    const kTreeMs = 100;
    let version = -1;
    let timer = 0;
    let builtAt = -Infinity;

    function build() {
      timer = 0;
      version = app._zorvella_screen_version();
      builtAt = performance.now();
      const screen = JSON.parse(app.ccall("zorvella_screen", "string", [], []));
      update(screen, page.canvasBox(), app._zorvella_japanese() === 1, press);
    }

    // A button of the tree pressed (a screen reader's activation): a tap on what it stands for.
    function press(x, y) {
      app.ccall("zorvella_automate", "string", ["string"], ["tap " + x + " " + y]);
      page.wake();
    }

    function onKeyDown(event) {
      if (page.typing()) return;
      const name = keyName(event);
      if (!name || !app.ccall("zorvella_key", "number", ["string"], [name])) return;
      event.preventDefault();
      // At once: the focus and the tree follow the key without waiting for a frame.
      build();
      page.wake();
    }

    document.addEventListener("keydown", onKeyDown);
    // A button of the tree with the focus is pressed by the application's own Space, not by
    // the browser's click at the key's release as well.
    document.addEventListener("keyup", (event) => {
      if (event.key === " " && !page.typing()) event.preventDefault();
    });

    return {
      // After every frame stepped.
      stepped() {
        if (timer || page.fingersDown() || app._zorvella_screen_version() === version) return;
        timer = setTimeout(build, Math.max(0, builtAt + kTreeMs - performance.now()));
      },
      // The canvas moved: the tree is placed again over its new box with the next frame.
      moved() {
        version = -1;
      },
      // Whether the tree shows what the last frame drawn lists, and when it was built last (a
      // stopwatch's screen changes with every frame).
      current: () => !timer && version === app._zorvella_screen_version(),
      builtAt: () => builtAt,
    };
  }

  return { attach };
})(Module.zvCanvasElement);
