// Walks every screen of the built browser page on a phone 390 CSS pixels wide (Debian's
// Chromium, three device pixels to one, touch) through window.zorvella.automate, in Japanese and
// in English, and saves a PNG of each: the title, every lesson's menu and explanation pages,
// practice (with its hint and the coach), test, results, review, progress, settings, the time
// attack's windows, the × confirmations and the rate dialog. For looking at, not for the
// repository: nothing is compared.
//
//   scripts/web test               (or any build of build/web/page)
//   node tests/web/phone-shots.mjs [OUTDIR]      default /tmp/zorvella-phone-shots
//
// The learner for the lessons' pages and the progress screen is the one scripts/screenshots
// seeds (eight weeks of practice), with every lesson open.
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { automate, launchBrowser, openPhone, startServer } from "./support.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
const out = path.resolve(process.argv[2] || path.join(tmpdir(), "zorvella-phone-shots"));

const kWords = {
  ja: {
    read: "説明を読む", next: "つぎへ", finish: "おわる", practice: "練習", exam: "進級テスト",
    start: "はじめる", hint: "ヒント", answer: "こたえる", restart: "新しい問題", retry: "やり直す",
    exit: "おわる", menuBack: "もどる", nextLesson: "つぎの\nレッスンへ", goOn: "つづける",
    settings: "設定", timeAttack: "タイムアタック", rules: "ルール", close: "とじる",
    taStart: "スタート", digits: "2けた", name: "なまえ", set: "登録", taExit: "おわる",
    ranking: "ランキング", taBack: "もどる", typed: "さくら", review: "ふくしゅう",
    progress: "きろく", techniques: "わざ", times: "タイム", exams: "けんてい", progressBack: "もどる",
  },
  en: {
    read: "Start Lesson", next: "Next", finish: "Finish", practice: "Practice",
    exam: "Promotion Exam.", start: "Start", hint: "Hint", answer: "Answer", restart: "ReStart",
    retry: "Retry", exit: "Exit", menuBack: "Exit", nextLesson: "Next lesson", goOn: "Keep going",
    settings: "Settings", timeAttack: "Time Attack", rules: "Rules", close: "Exit",
    taStart: "Start", digits: "2Digits", name: "Name", set: "Set", taExit: "Exit",
    ranking: "Ranking", taBack: "Exit", typed: "Sakura", review: "Review", progress: "Progress",
    techniques: "Techniques", times: "Times", exams: "Exams", progressBack: "Back",
  },
};

const kHeader =
  '<?xml version="1.0" encoding="utf-8"?>\n<{} xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">\n';

// Every lesson open, the first five passed: each lesson's menu and pages can be reached.
function lessonsAllOpen() {
  let xml = kHeader.replace("{}", "ArrayOfLessonState");
  for (let lesson = 0; lesson < 7; lesson++) {
    const passed = lesson < 5;
    xml +=
      "  <LessonState>\n    <enabled>true</enabled>\n    <explainFinished>true</explainFinished>\n" +
      `    <practiceCnt>${passed ? 5 : 0}</practiceCnt>\n` +
      `    <practiceFinished>${passed}</practiceFinished>\n    <lessonFinished>${passed}</lessonFinished>\n  </LessonState>\n`;
  }
  return xml + "</ArrayOfLessonState>\n";
}

// The practice record scripts/screenshots seeds, read from the folder it writes.
function seededProgress() {
  const folder = mkdtempSync(path.join(tmpdir(), "zorvella-seed-"));
  try {
    const loader =
      "import importlib.machinery, sys\n" +
      "m = importlib.machinery.SourceFileLoader('shots', sys.argv[1]).load_module()\n" +
      "m.seed_learner(sys.argv[2])\n";
    execFileSync("/usr/bin/python3", ["-c", loader, path.join(root, "scripts/screenshots"), folder]);
    return readFileSync(path.join(folder, "ProgressData.xml"), "utf8");
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

const kRateAsked = kHeader.replace("{}", "UserRate") +
  "  <rated>false</rated>\n  <ratereq>true</ratereq>\n  <execcount>0</execcount>\n</UserRate>\n";

// A script run before the page's own that puts save files into its storage.
function seedScript(files) {
  return `for (const [name, text] of ${JSON.stringify(Object.entries(files))}) localStorage.setItem("zorvella:file:/zorvella/" + name, text);`;
}

class Session {
  constructor(page, language, folder) {
    this.page = page;
    this.words = kWords[language];
    this.folder = folder;
    this.count = readdirSync(folder).length;
  }
  send(line) {
    return automate(this.page, line);
  }
  async texts() {
    return (await this.send("screen")).texts;
  }
  async shows(text) {
    return (await this.texts()).some((t) => t.text === text);
  }
  async tap(text, settle = 0.4) {
    await this.send("tap " + JSON.stringify(text));
    await this.send(`wait ${settle}`);
  }
  async shot(name) {
    const file = path.join(this.folder, `${String(++this.count).padStart(3, "0")}-${name}.png`);
    await this.page.screenshot({ path: file });
  }
  // The problem on screen: a number to set, or rows to add up.
  async answer() {
    for (const t of await this.texts()) {
      const lines = t.text.split("\n").filter((line) => line);
      if (t.kind === "label" && lines.length && lines.every((line) => /^-?\d+$/.test(line)) && t.box.h >= 150) {
        return lines.reduce((sum, line) => sum + Number(line), 0);
      }
    }
    throw new Error("no problem on screen");
  }
  async answerSeries(count, wrongAt = -1, settle = 0.1) {
    for (let i = 0; i < count; i++) {
      const value = await this.answer();
      await this.send(`board ${i === wrongAt ? value + 1 : value}`);
      await this.tap(this.words.answer, settle);
    }
  }
  async pages(lesson) {
    const w = this.words;
    await this.tap(w.read);
    for (let n = 1; ; n++) {
      await this.shot(`lesson${lesson}-page${n}`);
      if (!(await this.shows(w.next))) break;
      await this.tap(w.next);
    }
    if (await this.shows(w.finish)) await this.tap(w.finish);
  }
  // The × of a series, its question, and back to the series.
  async cross(name) {
    await this.tap("×", 0.3);
    await this.shot(`${name}-quit`);
    await this.tap(this.words.goOn, 0.3);
  }
}

async function lessonOne(s) {
  const w = s.words;
  await s.send("wait 0.5");
  await s.shot("title-new");
  await s.tap("1");
  await s.shot("lesson1-menu");
  await s.pages(1);
  await s.tap(w.practice);
  await s.shot("practice-opening");
  await s.tap(w.start);
  await s.shot("practice");
  await s.tap(w.hint, 0.6);
  await s.shot("practice-hint");
  await s.send("tap 360 650");
  await s.send("wait 6");
  await s.shot("practice-coach");
  await s.cross("practice");
  await s.answerSeries(5, 2);
  await s.send("wait 6");
  await s.shot("practice-results-wrong");
  for (let series = 0; series < 5; series++) {
    await s.tap(w.restart, 0.1);
    await s.answerSeries(5);
    await s.send("wait 6");
  }
  await s.shot("practice-results-right");
  await s.tap(w.exit);
  await s.shot("lesson1-menu-practised");
  await s.tap(w.exam);
  await s.shot("test-opening");
  await s.tap(w.start);
  await s.shot("test");
  await s.cross("test");
  await s.answerSeries(10);
  await s.send("wait 6");
  await s.shot("test-passed");
  await s.tap(w.nextLesson);
  await s.shot("lesson2-menu-opened");
  await s.tap(w.menuBack);
  await s.shot("title-lesson1-passed");
  await s.tap(w.settings, 0.5);
  await s.shot("settings");
}

async function timeAttack(s) {
  const w = s.words;
  await s.send("wait 0.5");
  await s.tap(w.timeAttack, 0.5);
  await s.shot("timeattack-menu");
  await s.tap(w.rules, 0.2);
  await s.shot("timeattack-rules");
  await s.tap(w.close, 0.2);
  await s.tap(w.ranking, 0.2);
  await s.shot("timeattack-ranking-empty");
  await s.tap(w.taBack, 0.2);
  for (const [run, wrongAt] of [["right", -1], ["wrong", 4]]) {
    await s.tap(w.taStart, 0.2);
    if (run === "right") await s.shot("timeattack-digits");
    await s.tap(w.digits, 0);
    await s.tap(w.taStart, 1.0);
    if (run === "right") await s.shot("timeattack-countdown");
    await s.send("wait 2.3");
    if (run === "right") {
      await s.shot("timeattack-run");
      await s.cross("timeattack-run");
    }
    await s.answerSeries(10, wrongAt, 0.05);
    await s.send("wait 1.5");
    await s.shot(`timeattack-result-${run}`);
    if (run === "right") {
      await s.tap(w.name, 0);
      await s.send("type " + w.typed);
      await s.send("wait 0.1");
      await s.shot("timeattack-ranked");
      await s.tap(w.set, 0);
    }
    await s.tap(w.taExit, 0.3);
  }
  await s.tap(w.ranking, 0.2);
  await s.tap(w.digits, 0.2);
  await s.shot("timeattack-ranking");
}

async function everyLesson(s) {
  const w = s.words;
  await s.send("wait 0.5");
  await s.shot("title-learner");
  for (let lesson = 1; lesson <= 7; lesson++) {
    await s.tap(String(lesson));
    await s.shot(`lesson${lesson}-menu`);
    if (lesson > 1) await s.pages(lesson);
    await s.tap(w.menuBack, 0.5);
  }
  await s.tap(w.review);
  await s.shot("review-opening");
  await s.tap(w.start);
  await s.tap(w.hint, 0.6);
  await s.shot("review-hint");
  await s.send("tap 193 395"); // the hint bubble beside the rows
  await s.send("wait 0.2");
  await s.answerSeries(5, 3);
  await s.send("wait 6");
  await s.shot("review-results");
  await s.tap(w.exit);
  await s.tap(w.progress);
  await s.shot("progress-calendar");
  await s.tap(w.techniques, 0.2);
  await s.shot("progress-techniques");
  await s.tap(">", 0.2);
  await s.shot("progress-techniques-2");
  await s.tap(w.times, 0.2);
  await s.shot("progress-times");
  await s.tap(w.exams, 0.2);
  await s.shot("progress-exams");
}

// The mental-arithmetic ladder, a flashed test (its number, the pad, a verdict, the score) and a
// reading aloud, which says so and shows captions where the browser has no voice.
async function mentalMath(s) {
  const ja = s.words === kWords.ja;
  const w = ja
    ? { anzan: "あんざん", test: "テスト", answer: "こたえる", next: "つぎへ", back: "もどる", read: "よみあげざん" }
    : { anzan: "Mental math", test: "Test", answer: "Answer", next: "Next", back: "Back", read: "Read aloud" };
  await s.send("wait 0.5");
  await s.tap(w.anzan);
  await s.shot("anzan-ladder");
  await s.tap(w.test, 1.6);
  await s.shot("anzan-flash");
  await s.send("wait 4");
  await s.send("type 12");
  await s.shot("anzan-pad");
  await s.tap(w.answer);
  await s.shot("anzan-judged");
  for (let problem = 1; problem < 10; problem++) {
    await s.tap(w.next, 5.6);
    await s.send("type 5");
    await s.tap(w.answer, 0.1);
  }
  await s.tap(w.next);
  await s.shot("anzan-score");
  await s.tap(w.back);
  await s.tap(w.read, 2);
  await s.shot("anzan-read");
}

async function rateDialog(s) {
  await s.send("wait 1");
  await s.shot("rate-dialog");
}

const server = await startServer();
const browser = await launchBrowser();
let failed = 0;
try {
  const learner = { "LessonList.xml": lessonsAllOpen(), "ProgressData.xml": seededProgress() };
  const sessions = [
    [lessonOne, {}],
    [timeAttack, {}],
    [everyLesson, learner],
    [mentalMath, learner],
    [rateDialog, { "UserRateData.xml": kRateAsked }],
  ];
  for (const language of ["ja", "en"]) {
    const folder = path.join(out, language);
    rmSync(folder, { recursive: true, force: true });
    mkdirSync(folder, { recursive: true });
    for (const [play, files] of sessions) {
      const phone = await openPhone(browser, `${server.url}?lang=${language}`, {
        locale: language === "ja" ? "ja-JP" : "en-US",
        initScript: seedScript(files),
      });
      try {
        await play(new Session(phone.page, language, folder));
      } catch (error) {
        failed++;
        console.error(`${language} ${play.name}: ${error.message}`);
      } finally {
        for (const error of phone.errors) console.error(`${language} ${play.name}: page error: ${error}`);
        await phone.context.close();
      }
    }
    console.log(`${readdirSync(folder).length} screens in ${folder}`);
  }
} finally {
  await browser.close();
  server.stop();
}
process.exit(failed > 0 ? 1 : 0);
