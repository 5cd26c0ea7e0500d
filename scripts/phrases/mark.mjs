#!/usr/bin/env node
// Marks the Japanese lesson pages for the layout: readings over kanji as {漢字|かんじ}, and a
// zero width space (U+200B) between phrases as the BudouX phrase segmenter finds them, so that a
// line never breaks inside a word. The marked files are committed; the build needs no node.
//
//   cd scripts/phrases && npm install && node mark.mjs     marks content/lesson*.ja.txt again
//   node mark.mjs --check                                  fails if a file is not marked so
//
// Readings: lessons 1 and 2 on every kanji; from lesson 3 on, on a word's first use on a page
// and on every word with a kanji that first-graders have not learnt. Marks already in a file are
// taken out first, so editing the plain words and running this again is enough; a reading in
// brackets right after its word, 梁（はり）, becomes the word's reading.
import { readFileSync, writeFileSync, readdirSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { loadDefaultJapaneseParser } from "budoux";

const CONTENT = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "content");
const BREAK = "\u200b";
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

function markText(text, lesson, seenOnPage, parser, where) {
  const { plain, bracketed } = unmark(text);
  const pieces = units(plain, lesson, seenOnPage, bracketed, where);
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
    const next = starts.get(boundary);
    // A space breaks by itself; a boundary inside a word with its reading is no boundary.
    if (next !== undefined && pieces[next].text !== " " && pieces[next - 1].text !== " ") {
      breaks.add(next);
    }
  }
  return pieces.map((unit, i) => (breaks.has(i) ? BREAK : "") + unit.text).join("");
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
process.exit(stale > 0 ? 1 : 0);
