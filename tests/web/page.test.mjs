// The page in Debian's Chromium as a phone: loading, fingers and the mouse on the beads, saved
// data across reloads, offline start, the language, storage failures and the idle loop.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { Touches, automate, drawnTexts, keptForOffline, launchBrowser, load, openPhone, problemAnswer, settle, shows, startServer, tap, toPage } from "./support.mjs";

// The board of the reference screen (720 x 1280, origin top-left): column centres from the
// left, and the rest position of the upper one-bead of each column.
const kColumnX = [175, 267, 360, 452, 544];
const kUnits = 4;
const kOneBeadY = 1075;
const kCount = 30; // far enough up that the bead counts

let server;
let browser;
before(async () => {
  server = await startServer();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  server?.stop();
});

// Resolves once the page's animation-frame loop has stopped (at once if it is not running);
// a loop still running after 10 s fails the test rather than hanging it.
function rested(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    if (!window.zorvella.looping) return resolve();
    window.addEventListener("zorvellarest", () => resolve(), { once: true });
    setTimeout(() => reject(new Error("the animation-frame loop never rested")), 10000);
  }));
}

async function board(page) {
  return String((await automate(page, "screen")).board);
}

// Drags the upper one-bead of each listed column up with its own finger, all at once.
async function dragUp(page, columns, { lift = true } = {}) {
  const touches = new Touches(page);
  const starts = [];
  for (const column of columns) starts.push(await toPage(page, kColumnX[column], kOneBeadY));
  for (let i = 0; i < columns.length; i++) await touches.down(i + 1, starts[i]);
  const scale = (await toPage(page, 720, 0)).x - (await toPage(page, 0, 0)).x;
  for (let step = 1; step <= 10; step++) {
    for (let i = 0; i < columns.length; i++) {
      await touches.move(i + 1, { x: starts[i].x, y: starts[i].y - (step * kCount * scale) / 720 / 10 });
    }
  }
  await settle(page);
  if (lift) {
    for (let i = 0; i < columns.length; i++) await touches.up(i + 1);
    await settle(page, 20);
  }
  return touches;
}

describe("the page on a phone", () => {
  test("loads with no console errors, sized to the screen, and shows the board", async () => {
    const { context, page, errors } = await openPhone(browser, server.url);
    try {
      assert.equal(await board(page), "0");
      const size = await page.evaluate(() => {
        const canvas = document.getElementById("zorvella");
        return { width: canvas.width, height: canvas.height, scrolls: document.scrollingElement.scrollHeight > innerHeight };
      });
      // Only the app's 720:1280 area, in whole CSS pixels (694 of the screen's 844 rows).
      assert.deepEqual(size, { width: 390 * 3, height: 694 * 3, scrolls: false });
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test("before its first frame the page asks only for what the first screen needs", async () => {
    const { context, page } = await openPhone(browser, null);
    try {
      const asked = [];
      context.on("request", (request) => asked.push(request));
      await load(page, server.url);
      // On the browser's clock: when each request started, and when the first frame was drawn.
      const firstFrameAt = await page.evaluate(() => performance.timeOrigin + window.zorvella.usableAt());
      // The service worker comes only once the page has rested a while.
      const registeredAt = await page.evaluate(() => navigator.serviceWorker.ready.then(() => performance.timeOrigin + performance.now()));
      assert.ok(registeredAt - firstFrameAt > 9000, `the service worker came ${registeredAt - firstFrameAt} ms after the first frame`);
      const startedAt = (request) => request.timing().startTime;
      const path = (request) => new URL(request.url()).pathname;
      await Promise.all(asked.map((request) => request.response()));
      const before = asked.filter((request) => startedAt(request) <= firstFrameAt).map(path).sort();
      // The code as its gzip copy, and the font's first file only.
      assert.deepEqual(before, ["/", "/code.js", "/page.js", "/zorvella-jp.woff2", "/zorvella.js", "/zorvella.wasm.gz"]);
      // The rest comes after it: the icon, and the service worker, which keeps the first
      // screen's files, the code only in the form the page used. What the first screen does
      // not show (the font's second file, the lesson pages) is fetched only when wanted.
      const after = asked.filter((request) => startedAt(request) > firstFrameAt).map(path);
      for (const file of ["/icon-32.png", "/sw.js"]) assert.ok(after.includes(file), `${file} is not among ${after.join(" ")}`);
      for (const file of ["/zorvella.wasm", "/zorvella-jp-2.woff2", "/lessons/index.html"]) {
        assert.ok(!asked.some((request) => path(request) === file), `${file} is among ${asked.map(path).join(" ")}`);
      }
    } finally {
      await context.close();
    }
  });

  test("a window whose texts need the font's second file is drawn again once it arrives", async () => {
    // Its file comes late, after the window has faded in and the loop has rested (and from
    // the network, not from the service worker's cache).
    const { context, page, errors } = await openPhone(browser, null, { context: { serviceWorkers: "block" } });
    let release;
    const held = new Promise((resolve) => (release = resolve));
    await context.route("**/zorvella-jp-2.woff2", async (route) => {
      await held;
      await route.continue();
    });
    try {
      await load(page, server.url);
      // The second file's face is added after the first frame, and fetched only when a text
      // needs it: the settings' texts do.
      await page.waitForFunction(() => [...document.fonts].some((face) => face.unicodeRange.startsWith("U+0-")));
      assert.equal(await page.evaluate(() => [...document.fonts].find((face) => face.unicodeRange.startsWith("U+0-")).status), "unloaded");
      await page.evaluate(() => {
        const face = [...document.fonts].find((face) => face.unicodeRange.startsWith("U+0-"));
        face.loaded.then(() => (window.framesAtFontLoad = window.zorvella.drawnFrames()));
      });
      await automate(page, "tap 設定");
      await rested(page);
      release();
      await page.waitForFunction(() => window.framesAtFontLoad !== undefined);
      await rested(page);
      assert.ok(await page.evaluate(() => window.zorvella.drawnFrames() > window.framesAtFontLoad), "nothing was drawn after the face arrived");
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test("a finger drags a bead, and two fingers move beads on two columns at once", async () => {
    const { context, page, errors } = await openPhone(browser, server.url);
    try {
      await dragUp(page, [kUnits]);
      assert.equal(await board(page), "1");
      await dragUp(page, [1, 3]);
      assert.equal(await board(page), "1011");
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test("a frame drawn only where it changed equals the frame drawn whole", async () => {
    const { context, page } = await openPhone(browser, server.url);
    try {
      // What the screen shows: the canvas, and the small layer of the moving beads over it.
      const pixels = () => page.evaluate(() => Array.from(window.zorvella.shownPixels().data));
      const counts = () => page.evaluate(() => [window.zorvella.drawnFrames(), window.zorvella.partlyDrawnFrames()]);
      // Becoming visible again draws the next frame whole.
      const compareWithWhole = async (partly) => {
        const drawn = await page.evaluate(() => window.zorvella.drawnFrames());
        await page.evaluate(() => document.dispatchEvent(new Event("visibilitychange")));
        await page.waitForFunction((drawn) => window.zorvella.drawnFrames() > drawn, drawn);
        const whole = await pixels();
        let differing = 0;
        for (let i = 0; i < whole.length; i += 4) {
          if (Math.abs(whole[i] - partly[i]) + Math.abs(whole[i + 1] - partly[i + 1]) + Math.abs(whole[i + 2] - partly[i + 2]) > 24) differing++;
        }
        return differing;
      };
      // Beads moving under two fingers.
      const [framesBefore, partlyBefore] = await counts();
      const touches = await dragUp(page, [kUnits, 2], { lift: false });
      const [framesHeld, partlyHeld] = await counts();
      assert.ok(partlyHeld - partlyBefore >= framesHeld - framesBefore - 1, "the moves are drawn only where they changed");
      let differing = await compareWithWhole(await pixels());
      assert.ok(differing < 50, `${differing} pixels differ while the fingers are down`);
      // The fingers lift, the beads snap and the read-out's number changes: its text is drawn
      // again where it was and where it is, not the whole frame.
      await touches.up(1);
      await touches.up(2);
      await settle(page, 20);
      assert.equal(await board(page), "101");
      const [framesLifted, partlyLifted] = await counts();
      assert.ok(framesLifted > framesHeld + 1 && partlyLifted - partlyHeld === framesLifted - framesHeld - 1,
        `after the lift ${framesLifted - framesHeld - 1} frames (the first whole), ${partlyLifted - partlyHeld} of them in part`);
      differing = await compareWithWhole(await pixels());
      assert.ok(differing < 50, `${differing} pixels differ after the read-out changed`);
      // Texts that stand still are drawn from their lines as last laid out; the changed one is
      // laid out anew, whether the frame is drawn in part or whole.
      const texts = await drawnTexts(page);
      assert.ok(texts.includes("101") && !texts.includes("0"), texts.join(" "));
    } finally {
      await context.close();
    }
  });

  test("the mouse drags a bead as a finger does", async () => {
    const { context, page } = await openPhone(browser, server.url, { context: { isMobile: false, hasTouch: false } });
    try {
      const start = await toPage(page, kColumnX[3], kOneBeadY);
      const end = await toPage(page, kColumnX[3], kOneBeadY - kCount);
      await page.mouse.move(start.x, start.y);
      await page.mouse.down();
      await page.mouse.move(end.x, end.y, { steps: 10 });
      await page.mouse.up();
      await settle(page, 20);
      assert.equal(await board(page), "10");
    } finally {
      await context.close();
    }
  });

  for (const [name, end] of [
    ["a cancelled touch", (page, touches) => touches.cancel()],
    [
      "a page hidden mid-drag",
      (page) => page.evaluate(() => {
        Object.defineProperty(document, "hidden", { value: true, configurable: true });
        document.dispatchEvent(new Event("visibilitychange"));
        delete document.hidden;
        document.dispatchEvent(new Event("visibilitychange"));
      }),
    ],
  ]) {
    test(`${name} leaves no finger behind`, async () => {
      const { context, page, errors } = await openPhone(browser, server.url);
      try {
        const touches = await dragUp(page, [kUnits], { lift: false });
        await end(page, touches);
        await settle(page, 20);
        // The bead lets go where the finger last was, as at a lift: moved far enough, it counts.
        // The engine no longer follows that finger: a new drag on another column works alone.
        await dragUp(page, [2]);
        assert.equal(await board(page), "101");
        assert.deepEqual(errors, []);
      } finally {
        await context.close();
      }
    });
  }

  test("resizing and rotating keep the beads under the finger", async () => {
    const { context, page } = await openPhone(browser, server.url);
    try {
      const expected = ["1", "1001", "1011"];
      const sizes = [{ width: 390, height: 844 }, { width: 844, height: 390 }, { width: 500, height: 500 }];
      // The canvas's box in CSS pixels, centred: the rows or columns the app's area touches.
      const boxes = [[0, 75, 390, 694], [312, 0, 220, 390], [109, 0, 282, 500]];
      const columns = [kUnits, 1, 3];
      for (let i = 0; i < sizes.length; i++) {
        await page.setViewportSize(sizes[i]);
        await settle(page, 4);
        const { box, backing, corner } = await page.evaluate(() => {
          const canvas = document.getElementById("zorvella");
          const { left, top, width, height } = canvas.getBoundingClientRect();
          const shown = document.elementFromPoint(0, 0);
          return { box: [left, top, width, height], backing: [canvas.width, canvas.height],
            corner: shown === canvas ? "the canvas" : getComputedStyle(shown).backgroundColor };
        });
        assert.deepEqual(box, boxes[i], `at ${sizes[i].width} x ${sizes[i].height}`);
        assert.deepEqual(backing, [boxes[i][2] * 3, boxes[i][3] * 3]);
        // The letterbox beside the canvas is the page's background, of the bars' colour.
        assert.equal(corner, "rgb(24, 24, 28)");
        await dragUp(page, [columns[i]]);
        assert.equal(await board(page), expected[i], `at ${sizes[i].width} x ${sizes[i].height}`);
      }
    } finally {
      await context.close();
    }
  });

  test("the saved files are kept across a reload and read back, not reset", async () => {
    const { context, page, errors, logs } = await openPhone(browser, server.url);
    try {
      const key = "zorvella:file:/zorvella/SettingData.xml";
      const saved = await page.evaluate((key) => localStorage.getItem(key), key);
      assert.match(saved, /<sorobanColor>/);
      // A blue frame, as the settings window would store it.
      const blue = saved.replace(/<sorobanColor>[\s\S]*<\/sorobanColor>/,
        "<sorobanColor><r>0</r><g>0</g><b>1</b><a>1</a></sorobanColor>");
      await page.evaluate(([key, blue]) => localStorage.setItem(key, blue), [key, blue]);
      logs.length = 0;
      await load(page, server.url);
      await settle(page, 4);
      assert.equal(await page.evaluate((key) => localStorage.getItem(key), key), blue);
      const files = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith("zorvella:file:")).sort());
      assert.deepEqual(files, ["AnzanData", "LessonList", "PreferenceData", "ProductLessonData", "ProgressData", "RankingData", "SettingData", "UserRateData"].map((name) => `zorvella:file:/zorvella/${name}.xml`));
      assert.deepEqual(logs.filter((line) => /^(warning|error)/.test(line)), []);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  // Two tabs of one browser answering in turn: each answer builds on the other tab's, so none
  // is lost, in the answer count or in the day's total.
  test("two tabs answering in turn keep every answer", async () => {
    const { context, page: first, errors } = await openPhone(browser, server.url + "?lang=en");
    try {
      const second = await context.newPage();
      await load(second, server.url + "?lang=en");
      const tabs = [first, second];
      const progressOf = (page) => page.evaluate(() => localStorage.getItem("zorvella:file:/zorvella/ProgressData.xml"));
      for (const page of tabs) {
        await tap(page, "1");
        await tap(page, "Start Lesson");
        while (!(await shows(page, "Finish")) && (await shows(page, "Next"))) await tap(page, "Next");
        if (await shows(page, "Finish")) await tap(page, "Finish");
        await tap(page, "Practice");
        await tap(page, "Start");
      }
      const before = Number(/<answers>(\d+)<\/answers>/.exec((await progressOf(first)) || "<answers>0</answers>")[1]);
      for (let turn = 0; turn < 8; turn++) {
        const page = tabs[turn % 2];
        await automate(page, `board ${await problemAnswer(page)}`);
        await tap(page, "Answer", 0.1);
      }
      const xml = await progressOf(first);
      assert.equal(Number(/<answers>(\d+)<\/answers>/.exec(xml)[1]), before + 8);
      assert.equal(Number(/<DayProgress>[\s\S]*?<problems>(\d+)<\/problems>/.exec(xml)[1]), 8);
      await load(first, server.url + "?lang=en");
      await tap(first, "Progress");
      const texts = (await automate(first, "screen")).texts.map((t) => t.text);
      assert.ok(texts.some((text) => /^1 day, 8 problems/.test(text)), texts.join(" | "));
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  // Today comes from the browser's clock in milliseconds, so the calendar is right past 2038.
  for (const [year, moment, range] of [[2040, 2214216000000, "1/8 – 3/3"], [2100, 4107585600000, "1/10 – 3/6"]]) {
    test(`the calendar of a page whose clock says ${year}-03-01 ends in that week`, async () => {
      const { context, page, errors } = await openPhone(browser, server.url + "?lang=en", {
        context: { timezoneId: "UTC" },
        initScript: `Date.now = () => ${moment};`,
      });
      try {
        await tap(page, "Progress");
        const texts = (await automate(page, "screen")).texts.map((t) => t.text);
        assert.ok(texts.includes(range), texts.join(" | "));
        assert.deepEqual(errors, []);
      } finally {
        await context.close();
      }
    });
  }

  // A stored value holding U+0000 is read whole: what follows it is not lost, nor ignored.
  test("a save file holding a NUL is read whole and kept aside whole", async () => {
    const { context, page } = await openPhone(browser, server.url + "?lang=en");
    try {
      const key = "zorvella:file:/zorvella/SettingData.xml";
      const saved = await page.evaluate((key) => localStorage.getItem(key), key);
      const damaged = saved + "\u0000<junk/>";
      await page.evaluate(([key, damaged]) => localStorage.setItem(key, damaged), [key, damaged]);
      await load(page, server.url + "?lang=en");
      const kept = await page.evaluate((key) => localStorage.getItem(key + ".unreadable"), key);
      assert.equal(kept, damaged);
      assert.equal(await page.evaluate((key) => localStorage.getItem(key), key), saved);
    } finally {
      await context.close();
    }
  });

  test("starts offline after the first visit", async () => {
    const { context, page, errors } = await openPhone(browser, server.url);
    try {
      await keptForOffline(page);
      await context.setOffline(true);
      await load(page, server.url + "?lang=en");
      assert.equal(await board(page), "0");
      await dragUp(page, [kUnits]);
      assert.equal(await board(page), "1");
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test("offline, has what was opened online and not a lesson page never opened", async () => {
    const { context, page, errors } = await openPhone(browser, server.url);
    const kept = (file) => page.evaluate((file) => caches.match(file).then((found) => found !== undefined), file);
    try {
      await keptForOffline(page);
      assert.deepEqual([await kept("zorvella-jp-2.woff2"), await kept("lessons/index.html")], [false, false]);
      // The settings' texts need the font's second file: fetched now, through the worker.
      await automate(page, "tap 設定");
      await page.waitForFunction(() => [...document.fonts].find((face) => face.unicodeRange.startsWith("U+0-"))?.status === "loaded");
      assert.deepEqual([await kept("zorvella-jp-2.woff2"), await kept("lessons/index.html")], [true, false]);
      await context.setOffline(true);
      await load(page, server.url);
      await automate(page, "tap 設定");
      await page.waitForFunction(() => [...document.fonts].find((face) => face.unicodeRange.startsWith("U+0-"))?.status === "loaded");
      const lessonPage = await page.evaluate(() => fetch("lessons/index.html").then((r) => r.status, (e) => e.name));
      assert.equal(lessonPage, "TypeError");
      // The one error is that lesson page's.
      assert.deepEqual(errors, ["Failed to load resource: net::ERR_FAILED"]);
    } finally {
      await context.close();
    }
  });

  // Storage that fails: the application goes on in memory and says once, in the page's
  // language, that progress will not be kept.
  const quotaFull = () => {
    Storage.prototype.setItem = function () {
      throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
    };
  };
  const storageBlocked = () => {
    Object.defineProperty(window, "localStorage", {
      get() {
        throw new DOMException("Access is denied for this document.", "SecurityError");
      },
    });
  };
  for (const [name, locale, query, initScript, words] of [
    ["a full quota, in Japanese", "ja-JP", "", quotaFull, /保存できません/],
    ["a full quota, in English", "en-US", "", quotaFull, /will not be kept/],
    ["blocked storage, ?lang=en over a Japanese browser", "ja-JP", "?lang=en", storageBlocked, /will not be kept/],
    ["blocked storage, ?lang=ja over an English browser", "en-GB", "?lang=ja", storageBlocked, /保存できません/],
  ]) {
    test(`${name}: the user is told, and the board works`, async () => {
      const { context, page, errors } = await openPhone(browser, server.url + query, { locale, initScript });
      try {
        const notice = page.locator("#notice");
        await notice.waitFor({ state: "visible" });
        assert.match(await notice.textContent(), words);
        assert.ok(errors.some((line) => /progress is not kept|cannot write/.test(line)), errors.join("\n"));
        await notice.tap();
        await dragUp(page, [kUnits]);
        assert.equal(await board(page), "1");
        assert.equal(await notice.isVisible(), false);
      } finally {
        await context.close();
      }
    });
  }

  test("an idle page asks for no animation frames", async () => {
    const { context, page } = await openPhone(browser, server.url);
    try {
      // The loop rests at the first frame that draws nothing new: a few frames after the first.
      await rested(page);
      const before = await page.evaluate(() => window.zorvella.animationFrames());
      assert.ok(before <= 5, `${before} animation frames before the loop rested`);
      await page.waitForTimeout(1000);
      assert.equal(await page.evaluate(() => window.zorvella.animationFrames()), before);
      // A touch starts the loop again, and once the bead has snapped it rests again.
      await dragUp(page, [kUnits]);
      assert.equal(await board(page), "1");
      await rested(page);
      const after = await page.evaluate(() => window.zorvella.animationFrames());
      await page.waitForTimeout(500);
      assert.equal(await page.evaluate(() => window.zorvella.animationFrames()), after);
    } finally {
      await context.close();
    }
  });
});
