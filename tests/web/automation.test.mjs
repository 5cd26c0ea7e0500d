// The application played through window.zorvella.automate, as page scripts drive it: a
// practice series of lesson 1, its progress after a reload, and both languages.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { automate, launchBrowser, load, openPhone, problemAnswer, shows, startServer, tap } from "./support.mjs";

const kWords = {
  ja: { title: "たし算とひき算の\nそろばん入門", read: "説明を読む", next: "つぎへ", finish: "おわる", practice: "練習", start: "はじめる", answer: "こたえる", progress: "きろく", back: "もどる", day: /^1日 +5問/, exitApp: "アプリを終了" },
  en: { read: "Start Lesson", next: "Next", finish: "Finish", practice: "Practice", start: "Start", answer: "Answer", progress: "Progress", back: "Back", day: /^1 day, 5 problems/, exitApp: "Exit App" },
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

async function playPracticeSeries(page, words) {
  await tap(page, "1");
  await tap(page, words.read);
  while (!(await shows(page, words.finish)) && (await shows(page, words.next))) await tap(page, words.next);
  if (await shows(page, words.finish)) await tap(page, words.finish);
  await tap(page, words.practice);
  await tap(page, words.start);
  for (let i = 0; i < 5; i++) {
    const value = await problemAnswer(page);
    assert.equal((await automate(page, `board ${value}`)).board, value);
    await tap(page, words.answer, 0.1);
  }
  await automate(page, "wait 6");
}

function practiceCount(xml) {
  return Number(/<LessonState>[\s\S]*?<practiceCnt>(\d+)<\/practiceCnt>/.exec(xml)[1]);
}

describe("the page driven by automation commands", () => {
  for (const [language, locale] of [["ja", "ja-JP"], ["en", "en-US"]]) {
    test(`a practice series in ${language === "ja" ? "Japanese" : "English"}, kept across a reload`, async () => {
      const { context, page, errors } = await openPhone(browser, server.url, { locale });
      try {
        const words = kWords[language];
        const title = (await automate(page, "screen")).texts.map((t) => t.text);
        assert.ok(title.includes("1"), title.join(" | "));
        if (words.title) assert.ok(title.includes(words.title), title.join(" | "));
        else assert.ok(!title.some((text) => /[\u3040-\u30ff]/.test(text)), title.join(" | "));
        // A page cannot close its tab, so the title offers no Exit App.
        assert.ok(!title.includes(words.exitApp), title.join(" | "));
        await playPracticeSeries(page, words);
        const key = "zorvella:file:/zorvella/LessonList.xml";
        const count = practiceCount(await page.evaluate((key) => localStorage.getItem(key), key));
        assert.ok(count >= 1, `practice count ${count}`);

        await load(page, server.url);
        assert.equal(practiceCount(await page.evaluate((key) => localStorage.getItem(key), key)), count);
        // The learner's progress came through the reload too: today's five answers.
        await tap(page, words.progress);
        const progress = (await automate(page, "screen")).texts.map((t) => t.text);
        assert.ok(progress.some((text) => words.day.test(text)), progress.join(" | "));
        await tap(page, words.back);
        await tap(page, "1");
        const practice = (await automate(page, "screen")).texts.find((t) => t.text === words.practice);
        assert.equal(practice.pressable, true, "the practice stays open after the reload");
        assert.deepEqual(errors, []);
      } finally {
        await context.close();
      }
    });
  }

  test("a time attack run, and a name typed with the keyboard into the field over the name input", async () => {
    const { context, page, errors } = await openPhone(browser, server.url, { locale: "en-US" });
    try {
      for (const line of ["wait 0.5", "tap Time Attack", "wait 0.5", "tap Start", "tap 1Digit", "tap Start", "wait 3.2"]) {
        await automate(page, line);
      }
      for (let i = 0; i < 10; i++) {
        await automate(page, `board ${await problemAnswer(page)}`);
        await automate(page, "tap Answer");
      }
      await automate(page, "wait 1");
      const field = page.locator("#name");
      assert.equal(await field.isVisible(), false);
      await automate(page, "tap Name");
      await field.waitFor({ state: "visible" });
      assert.equal(await page.evaluate(() => document.activeElement.id), "name");
      // The field lies over the text input's box.
      const box = (await automate(page, "screen")).texts.find((t) => t.text === "Name").box;
      const scale = 390 / 720;
      const shown = await field.boundingBox();
      assert.ok(Math.abs(shown.width - box.w * scale) < 2 && Math.abs(shown.height - box.h * scale) < 2, JSON.stringify([shown, box]));
      // A text the automation types into the scene's input shows in the field too.
      assert.equal((await automate(page, "type Ken")).text, "Ken");
      assert.equal(await field.inputValue(), "Ken");
      for (let i = 0; i < 3; i++) await page.keyboard.press("Backspace");
      await page.keyboard.type("Sakura");
      assert.ok((await automate(page, "screen")).texts.some((t) => t.text === "Sakura"));
      // Typing past the limit keeps what fits, in the field and in the scene alike.
      const limit = await field.evaluate((input) => input.maxLength);
      assert.ok(limit > 0 && limit < 40, `limit ${limit}`);
      await page.keyboard.type("x".repeat(40));
      const value = await field.inputValue();
      assert.equal(value.length, limit);
      assert.ok((await automate(page, "screen")).texts.some((t) => t.text === value));
      for (let i = value.length; i > "Sakura".length; i--) await page.keyboard.press("Backspace");
      await page.keyboard.press("Enter");
      await field.waitFor({ state: "hidden" });
      for (const line of ["tap Set", "wait 0.5", "tap Exit", "wait 0.5", "tap Ranking", "wait 0.5"]) await automate(page, line);
      assert.ok((await automate(page, "screen")).texts.some((t) => t.text.includes("Sakura")));
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test("the explanation's web button opens the lesson's bundled page in a new tab", async () => {
    const { context, page, errors } = await openPhone(browser, server.url);
    try {
      await tap(page, "1");
      await tap(page, kWords.ja.read);
      const opened = context.waitForEvent("page");
      await automate(page, "tap ブラウザで開く");
      const lesson = await opened;
      await lesson.waitForLoadState();
      assert.match(lesson.url(), /\/lessons\/lesson1\.ja\.html$/);
      assert.match(await lesson.content(), /<html/);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test("the progress screen's page to print opens from local storage in a new tab", async () => {
    const { context, page, errors } = await openPhone(browser, server.url);
    try {
      await tap(page, kWords.ja.progress);
      const opened = context.waitForEvent("page");
      await automate(page, "tap 印刷用ページ");
      const report = await opened;
      await report.waitForLoadState();
      assert.match(report.url(), /^blob:/);
      const html = await report.content();
      assert.match(html, /そろばんの きろく/);
      assert.match(html, /<svg/);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  // Where the hint bubble's card stands, to tap it closed: under the number (lesson 1) or
  // beside the rows.
  const kBubbleCard = ["360 594", "193 395"];

  test("Japanese lines on the lesson path break only between phrases, 390 pixels wide", async () => {
    let lessons = '<?xml version="1.0" encoding="utf-8"?>\n<ArrayOfLessonState>\n';
    for (let lesson = 0; lesson < 7; lesson++) {
      lessons +=
        "  <LessonState><enabled>true</enabled><explainFinished>true</explainFinished><practiceCnt>0</practiceCnt>" +
        "<practiceFinished>false</practiceFinished><lessonFinished>false</lessonFinished></LessonState>\n";
    }
    lessons += "</ArrayOfLessonState>\n";
    const seed = `localStorage.setItem("zorvella:file:/zorvella/LessonList.xml", ${JSON.stringify(lessons)});`;
    const { context, page, errors } = await openPhone(browser, server.url, { locale: "ja-JP", initScript: seed });
    const words = kWords.ja;
    const cuts = [];
    const check = async (where) => {
      for (const start of await page.evaluate(() => window.zorvella.lineStarts())) {
        if (start.startsWith("!")) cuts.push(`${where}: ${start.slice(1)}`);
      }
    };
    try {
      await check("title");
      for (let lesson = 1; lesson <= 7; lesson++) {
        await tap(page, String(lesson));
        await check(`lesson ${lesson} menu`);
        await tap(page, words.practice);
        await tap(page, words.start);
        for (let problem = 1; problem <= 5; problem++) {
          await tap(page, "ヒント", 0.6);
          await check(`lesson ${lesson}, hint ${problem}`);
          await automate(page, `tap ${kBubbleCard[lesson === 1 ? 0 : 1]}`);
          await automate(page, "wait 0.2");
          const value = await problemAnswer(page);
          await automate(page, `board ${problem === 1 ? value + 1 : value}`);
          await check(`lesson ${lesson}, problem ${problem} set`);
          await tap(page, words.answer, 0.1);
        }
        await automate(page, "wait 6");
        await check(`lesson ${lesson} results`);
        await tap(page, words.finish);
        await tap(page, words.back);
      }
      assert.deepEqual(cuts, []);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  test("a bad command is answered with an error and the session goes on", async () => {
    const { context, page } = await openPhone(browser, server.url);
    try {
      const answer = JSON.parse(await page.evaluate(() => window.zorvella.automate("fly 3")));
      assert.ok(answer.error);
      assert.equal((await automate(page, "board 7")).board, 7);
    } finally {
      await context.close();
    }
  });
});
