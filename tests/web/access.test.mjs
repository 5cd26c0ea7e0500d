// The page for children who do not use it by sight or by a finger: its accessible tree beside
// the canvas, checked by axe-core on every screen of the lesson path and the time attack; the
// keyboard; zoom; and less motion when the system asks for it.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import AxeBuilder from "@axe-core/playwright";
import { automate, launchBrowser, load, openPhone, problemAnswer, shows, startServer, tap } from "./support.mjs";

const kWords = {
  ja: { locale: "ja-JP", anzan: "あんざん", test: "テスト", back: "もどる", stop: "やめる", tabs: ["わざ", "タイム", "けんてい"], review: "ふくしゅう", read: "説明を読む", next: "つぎへ", finish: "おわる", practice: "練習", start: "はじめる", hint: "ヒント", answer: "こたえる", exit: "おわる", exam: "進級テスト", timeAttack: "タイムアタック", go: "スタート", oneDigit: "1けた", progress: "きろく" },
  en: { locale: "en-US", anzan: "Mental math", test: "Test", back: "Back", stop: "Stop", tabs: ["Techniques", "Times", "Exams"], review: "Review", read: "Start Lesson", next: "Next", finish: "Finish", practice: "Practice", start: "Start", hint: "Hint", answer: "Answer", exit: "Exit", exam: "Promotion Exam.", timeAttack: "Time Attack", go: "Start", oneDigit: "1Digit", progress: "Progress" },
};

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

// Resolves once the tree shows what the last frame lists (the page rebuilds it shortly after),
// or, on a screen that changes all the time, once it has been built again since now.
async function treeCurrent(page) {
  const now = await page.evaluate(() => performance.now());
  return page.waitForFunction((now) => window.zorvella.treeCurrent() || window.zorvella.treeBuiltAt() > now, now, { timeout: 10000 });
}

async function screen(page) {
  await treeCurrent(page);
  return automate(page, "screen");
}

// The tree as a reader meets it: its texts, its buttons (with whether they are greyed) and rods.
function readTree(page) {
  return page.evaluate(() => {
    const tree = document.getElementById("access");
    return {
      lang: document.documentElement.lang,
      texts: [...tree.querySelectorAll("p")].map((p) => p.textContent),
      // Each button's captions, without what its marks say after them.
      buttons: [...tree.querySelectorAll("button")].map((b) => ({
        text: b.dataset.state ? b.textContent.slice(0, -(b.dataset.state.length + 1)) : b.textContent,
        state: b.dataset.state || "",
        disabled: b.getAttribute("aria-disabled") === "true",
      })),
      rods: [...tree.querySelectorAll("[role=spinbutton]")].map((r) => Number(r.getAttribute("aria-valuenow"))),
    };
  });
}

async function expectTreeListsScreen(page, language, where) {
  const listed = await screen(page);
  const tree = await readTree(page);
  assert.equal(tree.lang, language, where);
  for (const text of listed.texts) {
    if (text.kind === "label") {
      assert.ok(tree.texts.includes(text.text), `${where}: the text ${JSON.stringify(text.text)} is in the tree`);
    } else {
      // A button of two captions holds both: the one that is the caption itself, else the one
      // it begins, else the one it ends (a lesson's topic "Friends of 5" ends in another's "5").
      const button = tree.buttons.find((b) => b.text === text.text) ||
        tree.buttons.find((b) => b.text.startsWith(text.text + " ")) ||
        tree.buttons.find((b) => b.text.endsWith(" " + text.text));
      assert.ok(button, `${where}: the button ${JSON.stringify(text.text)} is in the tree`);
      assert.equal(button.disabled, !text.pressable, `${where}: ${text.text} greyed as drawn`);
      assert.equal(button.state, text.state || "", `${where}: what the marks of ${text.text} say`);
    }
  }
  assert.deepEqual(tree.rods, listed.rods.map((rod) => rod.value), where);
}

async function expectNoSeriousViolation(page, where) {
  await treeCurrent(page);
  const { violations } = await new AxeBuilder({ page }).analyze();
  const serious = violations.filter((v) => v.impact === "serious" || v.impact === "critical");
  assert.deepEqual(serious.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(" ")).join(", ")})`), [], where);
}

async function openPractice(page, words) {
  await tap(page, "1");
  await tap(page, words.read);
  while (!(await shows(page, words.finish)) && (await shows(page, words.next))) await tap(page, words.next);
  if (await shows(page, words.finish)) await tap(page, words.finish);
  await tap(page, words.practice);
}

describe("the page for every child", () => {
  for (const language of ["ja", "en"]) {
    const words = kWords[language];
    test(`the accessible tree holds what the screen lists, on the title and in a practice (${language})`, async () => {
      const { context, page, errors } = await openPhone(browser, server.url, { locale: words.locale });
      try {
        await expectTreeListsScreen(page, language, "the title");
        await openPractice(page, words);
        await tap(page, words.start);
        await automate(page, "board 7");
        await tap(page, words.hint, 0.8);
        await expectTreeListsScreen(page, language, "a practice problem with its hint");
        // The board's value and the coach's phrase are said in the live region.
        const said = await page.evaluate(() => document.querySelector("[aria-live=polite]").textContent);
        assert.ok(said.length > 0, "something was said");
        assert.deepEqual(errors, []);
      } finally {
        await context.close();
      }
    });

    test(`mental math, the progress tabs and the review: the tree holds what the screen lists, and axe-core finds no serious violation (${language})`, async () => {
      const { context, page, errors } = await openPhone(browser, server.url, { locale: words.locale });
      try {
        // Lessons 1 and 2 passed, as a learner who has done them has it kept.
        await page.evaluate(() => {
          const key = "zorvella:file:/zorvella/LessonList.xml";
          let lesson = 0;
          const passed = localStorage.getItem(key).replace(/<LessonState>[\s\S]*?<\/LessonState>/g, (state) => {
            const done = lesson++ < 2;
            return state.replace("<enabled>false", "<enabled>true").replace("<lessonFinished>false", done ? "<lessonFinished>true" : "<lessonFinished>false");
          });
          localStorage.setItem(key, passed);
        });
        await load(page, server.url);
        const check = async (where) => {
          await expectTreeListsScreen(page, language, where);
          await expectNoSeriousViolation(page, where);
        };
        await check("the title of a learner with two lessons passed");
        const states = (await readTree(page)).buttons.map((b) => b.state).filter((state) => state);
        assert.deepEqual(states, language === "ja" ? ["ごうかく", "ごうかく", "つぎは ここ"] : ["passed", "passed", "next"]);
        await tap(page, words.anzan);
        await check("mental math's ladder");
        await tap(page, words.test, 6);
        await check("the answer's number pad");
        await tap(page, "×");
        await tap(page, words.stop);
        await tap(page, words.back);
        await tap(page, words.progress);
        await check("the progress calendar");
        for (const tab of words.tabs) {
          await tap(page, tab);
          await check(`the progress tab ${tab}`);
        }
        await tap(page, words.back);
        await tap(page, words.review);
        await check("the review's start");
        assert.deepEqual(errors, []);
      } finally {
        await context.close();
      }
    });

    test(`axe-core finds no serious violation on the lesson path and the time attack (${language})`, async () => {
      const { context, page, errors } = await openPhone(browser, server.url, { locale: words.locale });
      try {
        await expectNoSeriousViolation(page, "the title");
        await tap(page, "1");
        await expectNoSeriousViolation(page, "the lesson menu");
        await tap(page, words.read);
        await expectNoSeriousViolation(page, "an explanation page");
        while (!(await shows(page, words.finish)) && (await shows(page, words.next))) await tap(page, words.next);
        await tap(page, words.finish);
        await tap(page, words.practice);
        await expectNoSeriousViolation(page, "the practice's start");
        await tap(page, words.start);
        await tap(page, words.hint, 0.8);
        await expectNoSeriousViolation(page, "a practice problem with its hint and coach");
        await automate(page, "tap 360 650");
        for (let i = 0; i < 5; i++) {
          await automate(page, `board ${await problemAnswer(page)}`);
          await tap(page, words.answer, 0.1);
        }
        await automate(page, "wait 6");
        await expectNoSeriousViolation(page, "the practice's results");
        await tap(page, words.exit);
        await tap(page, "×", 0.5).catch(() => {});
        await automate(page, "restart");
        await tap(page, words.timeAttack);
        await expectNoSeriousViolation(page, "the time attack's menu");
        await tap(page, words.go);
        await expectNoSeriousViolation(page, "the time attack's digits");
        await tap(page, words.oneDigit);
        await tap(page, words.go, 3.5);
        await expectNoSeriousViolation(page, "a time attack run");
        assert.deepEqual(errors, []);
      } finally {
        await context.close();
      }
    });
  }

  test("the keyboard moves the focus, presses, leaves and sets the board, and the tree's focus follows", async () => {
    const { context, page, errors } = await openPhone(browser, server.url, { locale: "en-US" });
    try {
      await treeCurrent(page);
      await page.keyboard.press("Tab");
      const focused = () => page.evaluate(() => document.activeElement.textContent);
      assert.equal(await focused(), "Progress");
      assert.equal((await automate(page, "screen")).focus.text, 1);
      while (!(await focused()).startsWith("1 ")) await page.keyboard.press("Tab");
      await page.keyboard.press("Enter");
      await automate(page, "wait 0.5");
      assert.ok(await shows(page, "Start Lesson"), "Enter opened lesson 1");
      await page.keyboard.press("Escape");
      await automate(page, "wait 0.5");
      assert.ok(await shows(page, "Setting numbers"), "Escape went back to the title");
      // The focus is back on lesson 1; before it, Progress, and before that the board.
      await page.keyboard.press("Shift+Tab");
      await page.keyboard.press("Shift+Tab");
      assert.deepEqual((await automate(page, "screen")).focus, { rod: 0 });
      for (const key of ["ArrowLeft", "ArrowLeft", "3", "ArrowRight", "ArrowRight", "ArrowUp", "ArrowUp"]) {
        await page.keyboard.press(key);
      }
      assert.equal((await automate(page, "screen")).board, 302);
      await treeCurrent(page);
      assert.equal(await page.evaluate(() => document.activeElement.getAttribute("aria-valuenow")), "2");
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test("the page zooms, and its canvas stays sharp zoomed in", async () => {
    const { context, page, errors } = await openPhone(browser, server.url);
    try {
      const viewport = await page.evaluate(() => document.querySelector("meta[name=viewport]").content);
      assert.doesNotMatch(viewport, /user-scalable=no|maximum-scale/);
      const before = await page.evaluate(() => document.getElementById("zorvella").width);
      const cdp = await context.newCDPSession(page);
      await cdp.send("Emulation.setPageScaleFactor", { pageScaleFactor: 2 });
      await page.waitForFunction((before) => document.getElementById("zorvella").width > before * 1.5, before);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test("a system that asks for less motion has the windows change at once", async () => {
    // `later`: the wish the system changes to once the page runs.
    const fadeAfter = async (reducedMotion, later) => {
      const { context, page } = await openPhone(browser, server.url, { context: { reducedMotion } });
      try {
        if (later) {
          // The change reaches the page's own listener first (its query was made first), so once
          // this one has heard it, the app has been told.
          await page.evaluate(() => {
            window.motionChanged = new Promise((heard) =>
              matchMedia("(prefers-reduced-motion: reduce)").addEventListener("change", heard, { once: true }));
          });
          await page.emulateMedia({ reducedMotion: later });
          await page.evaluate(() => window.motionChanged);
        }
        // In one task, so that no animation frame of the page's own runs between the commands:
        // the tap and the nine frames after it are all that moves the fade.
        return await page.evaluate(() => {
          const run = (line) => JSON.parse(window.zorvella.automate(line));
          run("tap 1");
          run("wait 0.15");
          return run("screen").texts.some((t) => t.text === "Zorvella");
        });
      } finally {
        await context.close();
      }
    };
    assert.equal(await fadeAfter("no-preference"), true, "the title still fades out");
    assert.equal(await fadeAfter("reduce"), false, "the title has gone");
    assert.equal(await fadeAfter("no-preference", "reduce"), false, "asked for while the page runs");
    assert.equal(await fadeAfter("reduce", "no-preference"), true, "no longer asked for");
  });
});
