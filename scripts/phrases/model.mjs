#!/usr/bin/env node
// Writes BudouX's Japanese phrase model, as the npm package budoux ships it, into a C++ source
// the layout's own scorer reads (src/platform/JapanesePhraseModel.cpp), and the breaks BudouX
// finds in a table of sentences (tests/platform/PhraseBreakCases.inc), which the scorer's test
// must find too. Both files are committed; the build needs no node.
//
//   cd scripts/phrases && npm ci && node model.mjs     writes both files again
//   node model.mjs --check                             fails if either differs from the package
//
// To add a sentence to the table, add a line to the cases file (its breaks written or not) and
// run the script: it writes every sentence again with BudouX's breaks as "|".
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join, relative } from "node:path";
import { fileURLToPath } from "node:url";
import { jaModel, Parser } from "budoux";

const ROOT = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const MODEL_SOURCE = join(ROOT, "src", "platform", "JapanesePhraseModel.cpp");
const CASES = join(ROOT, "tests", "platform", "PhraseBreakCases.inc");
const VERSION = JSON.parse(
  readFileSync(join(dirname(fileURLToPath(import.meta.url)), "node_modules", "budoux", "package.json"), "utf8"),
).version;
// The scorer's order of the features: a character 3 before the boundary to 3 after it (UW),
// pairs (BW) and triples (TW) around it.
const FEATURES = ["UW1", "UW2", "UW3", "UW4", "UW5", "UW6", "BW1", "BW2", "BW3", "TW1", "TW2", "TW3", "TW4"];
const WIDTHS = [1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3];

// A C++ UTF-16 literal of `text`, its characters as written but for quotes and backslashes.
function literal(text) {
  for (const c of text) {
    if (c.codePointAt(0) < 0x20 || c.codePointAt(0) > 0xffff) throw new Error(`cannot write ${c}`);
  }
  return `u"${text.replaceAll("\\", "\\\\").replaceAll('"', '\\"')}"`;
}

function compareUnits(a, b) {
  for (let i = 0; i < Math.min(a.length, b.length); i++) {
    if (a.charCodeAt(i) !== b.charCodeAt(i)) return a.charCodeAt(i) - b.charCodeAt(i);
  }
  return a.length - b.length;
}

function modelSource() {
  let sum = 0;
  const tables = FEATURES.map((name, f) => {
    const entries = Object.entries(jaModel[name] ?? {}).sort(([a], [b]) => compareUnits(a, b));
    for (const [key, score] of entries) {
      if (key.length !== WIDTHS[f] || [...key].length !== WIDTHS[f]) throw new Error(`${name}: key ${key}`);
      if (!Number.isInteger(score) || Math.abs(score) > 32767) throw new Error(`${name}: score ${score}`);
      sum += score;
    }
    const keys = [];
    for (let i = 0; i < entries.length; i += 24) {
      keys.push(`    ${literal(entries.slice(i, i + 24).map(([key]) => key).join(""))}`);
    }
    const scores = [];
    for (let i = 0; i < entries.length; i += 12) {
      scores.push(`    ${entries.slice(i, i + 12).map(([, score]) => score).join(", ")},`);
    }
    return [
      `constexpr char16_t k${name}Keys[] =\n${keys.join("\n") || '    u""'};`,
      `constexpr int16_t k${name}Scores[] = {\n${scores.join("\n")}\n};`,
    ].join("\n");
  });
  const features = FEATURES.map(
    (name, f) => `    PhraseFeature{{k${name}Keys, std::size(k${name}Keys) - 1}, k${name}Scores, ${WIDTHS[f]}},`,
  );
  return `// Written by scripts/phrases/model.mjs from the Japanese model of budoux ${VERSION}
// (Apache-2.0); run it again rather than editing this file.
#include "platform/JapanesePhraseModel.h"

#include <iterator>

// clang-format off
namespace zorvella {
namespace {

${tables.join("\n\n")}

}  // namespace

const PhraseModel kJapanesePhraseModel{
  {{
${features.join("\n")}
  }},
  ${sum},
};

}  // namespace zorvella
// clang-format on
`;
}

// The sentences of the cases file, breaks taken out: one C++ string literal a line.
function sentences() {
  return readFileSync(CASES, "utf8")
    .split("\n")
    .filter((line) => line.startsWith('"'))
    .map((line) => JSON.parse(line.replace(/,$/u, "")).replaceAll("|", ""));
}

function casesSource() {
  const parser = new Parser(jaModel);
  const lines = sentences().map((sentence) => `${JSON.stringify(parser.parse(sentence).join("|"))},`);
  return `// Sentences with the phrase breaks BudouX ${VERSION} finds in them as "|"; written by
// scripts/phrases/model.mjs, which checks them against the package.
// clang-format off
${lines.join("\n")}
// clang-format on
`;
}

const check = process.argv.includes("--check");
let stale = 0;
for (const [path, text] of [
  [MODEL_SOURCE, modelSource()],
  [CASES, casesSource()],
]) {
  if (existsSync(path) && readFileSync(path, "utf8") === text) continue;
  if (check) {
    console.error(`${relative(ROOT, path)} differs from budoux ${VERSION}; run node scripts/phrases/model.mjs`);
    stale++;
  } else {
    writeFileSync(path, text);
    console.log(`wrote ${relative(ROOT, path)}`);
  }
}
process.exit(stale > 0 ? 1 : 0);
