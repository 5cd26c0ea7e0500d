#!/usr/bin/env node
// Marks the Japanese texts for the layout: readings over kanji as {漢字|かんじ}, and a zero
// width space (U+200B) between phrases as the BudouX phrase segmenter finds them, so that a line
// never breaks inside a word. The lesson pages (content/lesson*.ja.txt) get both; the app's own
// texts, the Japanese string literals of the C++ sources, get the phrase breaks, written as
// "\u200b" (their readings are written by hand). The marked files are committed; the build
// needs no node.
//
//   cd scripts/phrases && npm install && node mark.mjs     marks the pages and sources again
//   node mark.mjs --check                                  fails, naming each text, if one is
//                                                          not marked so
//
// Readings: lessons 1 and 2 on every kanji; from lesson 3 on, on a word's first use on a page
// and on every word with a kanji that first-graders have not learnt. Marks already in a file are
// taken out first, so editing the plain words and running this again is enough; a reading in
// brackets right after its word, 梁（はり）, becomes the word's reading.
import { readFileSync, writeFileSync, readdirSync } from "node:fs";
import { execFileSync } from "node:child_process";
import { dirname, join, relative } from "node:path";
import { fileURLToPath } from "node:url";
import { loadDefaultJapaneseParser } from "budoux";

const ROOT = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const CONTENT = join(ROOT, "content");
const BREAK = "\u200b";
const SPACES = /^[ \n]$/u;
const NO_LINE_START = /[、。，．・：；？！）」』】〕〉》ー～ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ,.:;?!)\]}]/u;
const MARKED_KEYWORDS = ["title", "page", "text", "caption", "try"];

// The kanji of the first school year.
const FIRST_GRADE = new Set(
  "一右雨円王音下火花貝学気九休玉金空月犬見五口校左三山子四糸字耳七車手十出女小上森人水正生" +
    "青夕石赤千川先早草足村大男竹中虫町天田土二日入年白八百文木本名目立力林六",
);

// Each run of kanji the pages use, with its reading; a function reads the kana after the run.
const READINGS = {
  足: "た", 引: "ひ", 五珠: "ごだま", 一珠: "いちだま", 位: "くらい", 友達: "ともだち",
  十: "じゅう", 百: "ひゃく", 桁: "けた", 入: "い", 算: "ざん", 梁: "はり", 使: "つか",
  補数: "ほすう", 珠: "たま", 払: "はら", 計算: "けいさん", 指: "ゆび", 同: "おな", 大: "おお",
  破算: "はさん", 方: "かた", 動: "うご", 人差: "ひとさ", 棒: "ぼう", 点: "てん",
  親指: "おやゆび", 覚: "おぼ", 変: "か", 通: "とお", 横: "よこ", 枠: "わく",
  定位点: "ていいてん", 右: "みぎ", 画面: "がめん", 左: "ひだり", 次: "つぎ", 残: "のこ",
  九九: "くく", 今: "いま", 場所: "ばしょ", 小: "ちい", 少: "すく", 心: "こころ", 教: "おし",
  教室: "きょうしつ", 考: "かんが", 青: "あお", 頭: "あたま", 中: "なか",
  九九: "くく", 今: "いま", 場所: "ばしょ", 小: "ちい", 少: "すく", 心: "こころ", 教: "おし",
  教室: "きょうしつ", 考: "かんが", 青: "あお", 頭: "あたま", 中: "なか", 分: "ぶん", 回: "かい",
  千: "せん", 数字: "すうじ", 見: "み",
  先: "さき", 組: "くみ", 練習: "れんしゅう", 出: "で", 連続: "れんぞく", 答: "こた", 線: "せん", 問題: "もんだい", 読: "よ",
  上: (after) => (/^[げが]/.test(after) ? "あ" : "うえ"),
  下: (after) => (/^[げが]/.test(after) ? "さ" : "した"),
  一: (after) => (after.startsWith("つ") ? "ひと" : "いち"),
  数: (after) => (after.startsWith("え") ? "かぞ" : "かず"),
};

const KANJI_RUN = /[\u4e00-\u9fff々]+/gu;

// The words as written, every mark taken out: {梁|はり} and 梁（はり） become 梁.
function unmark(text) {
  const bracketed = new Map();
  const plain = text
    .replaceAll(BREAK, "")
    .replace(/\{([^{}|\n]+)\|([^{}|\n]+)\}/gu, "$1")
    .replace(/([\u4e00-\u9fff々]+)（([ぁ-ん]+)）/gu, (whole, word, reading) => {
      bracketed.set(word, reading);
      return word;
    });
  return { plain, bracketed };
}

function readingOf(word, after, bracketed, where) {
  const entry = READINGS[word] ?? bracketed.get(word);
  if (entry === undefined) throw new Error(`${where}: no reading for ${word}; add it to READINGS`);
  return typeof entry === "function" ? entry(after) : entry;
}

// Splits `plain` into units: a kanji run with its reading, or one character.
function units(plain, lesson, seenOnPage, bracketed, where) {
  const result = [];
  let at = 0;
  for (const match of plain.matchAll(KANJI_RUN)) {
    for (const c of plain.slice(at, match.index)) result.push({ text: c });
    const word = match[0];
    const after = plain.slice(match.index + word.length);
    const reading = readingOf(word, after, bracketed, where);
    const learnt = [...word].every((c) => FIRST_GRADE.has(c));
    const shown = lesson <= 2 || !learnt || !seenOnPage.has(word);
    seenOnPage.add(word);
    result.push({ text: shown ? `{${word}|${reading}}` : word, length: word.length });
    at = match.index + word.length;
  }
  for (const c of plain.slice(at)) result.push({ text: c });
  return result;
}

// Words BudouX cuts in two, that a line must not break inside: a run of kana it misreads, and
// the names of the rods and places a class says as one word (一の位, 上の桁).
const KEEP_WHOLE = ["けた数", "のこり", "となり", "一の位", "十の位", "百の位", "上の桁", "ろくいち"];

function cuts(plain, boundary, word) {
  for (let at = plain.indexOf(word); at >= 0; at = plain.indexOf(word, at + 1)) {
    if (at < boundary && boundary < at + word.length) return true;
  }
  return false;
}

// Joins `pieces` (units of `plain`: a character, or a word with its reading counting as its
// base's length) with a break mark wherever BudouX ends a phrase.
function joinPhrases(pieces, plain, parser) {
  // Where each unit starts in the plain text, in UTF-16 units as BudouX counts.
  const starts = new Map();
  let offset = 0;
  for (const [i, unit] of pieces.entries()) {
    starts.set(offset, i);
    offset += unit.length ?? unit.text.length;
  }
  const breaks = new Set();
  let boundary = 0;
  const phrases = parser.parse(plain);
  for (const [i, phrase] of phrases.slice(0, -1).entries()) {
    boundary += phrase.length;
    // BudouX reads long runs of kana poorly ("しく/み"): a lone kana is no phrase of its own.
    if (/^[ぁ-ん]$/u.test(phrases[i + 1]) || /^[ぁ-ん]$/u.test(phrase)) continue;
    let next = starts.get(boundary);
    // A phrase ends after the full-width spaces that follow it.
    while (next !== undefined && pieces[next]?.text === "\u3000") next++;
    if (next === pieces.length) continue;
    // A space or a line end breaks by itself; a boundary inside a word with its reading is none.
    if (next === undefined || SPACES.test(pieces[next].text) || SPACES.test(pieces[next - 1].text)) {
      continue;
    }
    // Nor inside a word BudouX is known to cut.
    if (KEEP_WHOLE.some((word) => cuts(plain, boundary, word))) continue;
    // Nor before a mark that may not start a line (the layout keeps it on the line before).
    if (!NO_LINE_START.test(pieces[next].text[0])) {
      breaks.add(next);
    }
  }
  return pieces.map((unit, i) => (breaks.has(i) ? BREAK : "") + unit.text).join("");
}

function markText(text, lesson, seenOnPage, parser, where) {
  const { plain, bracketed } = unmark(text);
  return joinPhrases(units(plain, lesson, seenOnPage, bracketed, where), plain, parser);
}

function markFile(name, parser) {
  const lesson = Number(/lesson(\d+)\.ja\.txt/u.exec(name)[1]);
  const lines = readFileSync(join(CONTENT, name), "utf8").split("\n");
  let seenOnPage = new Set();
  return lines
    .map((line, index) => {
      const keyword = line.split(" ", 1)[0];
      if (!MARKED_KEYWORDS.includes(keyword)) return line;
      if (keyword === "page" || keyword === "title") seenOnPage = new Set();
      // A try line's value stays as it is.
      const head = keyword === "try" ? line.split(" ", 2).join(" ") + " " : keyword + " ";
      const where = `${name}:${index + 1}`;
      return head + markText(line.slice(head.length), lesson, seenOnPage, parser, where);
    })
    .join("\n");
}

// The app's own Japanese texts in the C++ sources, marked for the layout's line breaking as the
// pages are; their readings are written by hand. Not marked: the browser host and the writers of
// HTML pages (a browser lays those out), and the files of texts drawn exactly as they stand.
const SOURCES = join(ROOT, "src");
const UNMARKED_SOURCES = [
  "hosts/web/",
  "pages/LessonHtml.cpp",
  "pages/LessonWebPages.cpp",
  "progress/ProgressReport.cpp",
  "lessons/PracticeResult.cpp",
  "lessons/TestResult.cpp",
  "problems/HintTexts.cpp",
  "platform/JapanesePhraseModel.cpp",
  "platform/KanjiReadings.cpp",
  "platform/TextAnnotation.cpp",
  "timeattack/TimeAttackResult.h",
];
const JAPANESE = /[\u3040-\u30ff\u4e00-\u9fff]/u;
const ESCAPES = { n: "\n", t: "\t", '"': '"', "'": "'", "\\": "\\", "?": "?" };

// The string literals of a C++ source, adjacent ones joined into one text: each character of
// the text with the bytes of the source it was written as.
function literalTexts(source) {
  const texts = [];
  let current = null;
  let at = 0;
  while (at < source.length) {
    const c = source[at];
    if (source.startsWith("//", at)) {
      at = source.indexOf("\n", at);
      if (at < 0) break;
      continue;
    }
    if (source.startsWith("/*", at)) {
      at = source.indexOf("*/", at + 2);
      if (at < 0) break;
      at += 2;
      continue;
    }
    // A character literal, or a digit separator (1'000).
    if (c === "'") {
      if (/[0-9A-Fa-f]/u.test(source[at - 1])) {
        at++;
        continue;
      }
      at++;
      while (source[at] !== "'") at += source[at] === "\\" ? 2 : 1;
      at++;
      current = null;
      continue;
    }
    if (c !== '"') {
      if (!/\s/u.test(c)) current = null;
      at++;
      continue;
    }
    // U"..." and its kin are tables of characters, not texts.
    const table = /[uUL]/u.test(source[at - 1]) && !source.startsWith("u8", at - 2);
    if (table) current = null;
    if (current === null) {
      current = { line: source.slice(0, at).split("\n").length, chars: [] };
      if (!table) texts.push(current);
    }
    at++;
    while (source[at] !== '"') {
      const begin = at;
      let char = source[at];
      if (char === "\\") {
        const kind = source[at + 1];
        if (kind === "u") {
          char = String.fromCodePoint(parseInt(source.slice(at + 2, at + 6), 16));
          at += 6;
        } else {
          char = ESCAPES[kind] ?? kind;
          at += 2;
        }
      } else {
        char = String.fromCodePoint(source.codePointAt(at));
        at += char.length;
      }
      current.chars.push({ char, begin, end: at });
    }
    at++;
  }
  return texts.filter((text) => text.chars.some(({ char }) => JAPANESE.test(char)));
}

// The units of a text written by hand: a word with its reading, or a character; marks dropped.
function handUnits(text) {
  const pieces = [];
  let plain = "";
  for (const match of text.replaceAll(BREAK, "").matchAll(/\{([^{}|]+)\|([^{}|]+)\}|./gsu)) {
    pieces.push(match[1] === undefined ? { text: match[0] } : { text: match[0], length: match[1].length });
    plain += match[1] ?? match[0];
  }
  return { pieces, plain };
}

// The source with its Japanese texts marked, and where each text was not.
function markSource(path, parser) {
  const source = readFileSync(path, "utf8");
  const edits = [];
  const stale = [];
  for (const { line, chars } of literalTexts(source)) {
    const text = chars.map(({ char }) => char).join("");
    const { pieces, plain } = handUnits(text);
    const marked = joinPhrases(pieces, plain, parser);
    if (marked === text) continue;
    stale.push(`${line}: ${marked.replaceAll(BREAK, "|").replaceAll("\n", "\\n")}`);
    for (const { char, begin, end } of chars) {
      if (char === BREAK) edits.push({ begin, end, text: "" });
    }
    // The marked text's characters, marks left out, are the source's in the same order.
    let index = 0;
    const kept = chars.filter(({ char }) => char !== BREAK);
    for (const char of marked) {
      if (char === BREAK) edits.push({ begin: kept[index].begin, end: kept[index].begin, text: "\\u200b" });
      else index++;
    }
  }
  let result = source;
  for (const edit of edits.sort((a, b) => b.begin - a.begin || b.end - a.end)) {
    result = result.slice(0, edit.begin) + edit.text + result.slice(edit.end);
  }
  return { result, stale };
}

function sourceFiles(folder) {
  return readdirSync(folder, { withFileTypes: true, recursive: true })
    .filter((entry) => entry.isFile() && /\.(cpp|h)$/u.test(entry.name))
    .map((entry) => join(entry.parentPath ?? entry.path, entry.name))
    .filter((path) => !UNMARKED_SOURCES.some((skip) => relative(SOURCES, path).startsWith(skip)))
    .sort();
}

const check = process.argv.includes("--check");
const parser = loadDefaultJapaneseParser();
let stale = 0;
for (const name of readdirSync(CONTENT).filter((n) => /^lesson\d+\.ja\.txt$/u.test(n)).sort()) {
  const before = readFileSync(join(CONTENT, name), "utf8");
  const after = markFile(name, parser);
  if (after === before) continue;
  if (check) {
    console.error(`${name} is not marked; run node scripts/phrases/mark.mjs`);
    stale++;
  } else {
    writeFileSync(join(CONTENT, name), after);
    console.log(`marked ${name}`);
  }
}
for (const path of sourceFiles(SOURCES)) {
  const { result, stale: texts } = markSource(path, parser);
  if (texts.length === 0) continue;
  const name = relative(ROOT, path);
  if (check) {
    for (const text of texts) console.error(`${name}:${text}  (not marked at |)`);
    stale += texts.length;
  } else {
    writeFileSync(path, result);
    // The marks lengthen lines; the repository's format breaks them again.
    execFileSync("clang-format", ["-i", path]);
    console.log(`marked ${name}`);
  }
}
process.exit(stale > 0 ? 1 : 0);
