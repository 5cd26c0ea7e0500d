// Minifies a script of the page with Debian's terser (node-terser): the page's own scripts are
// written for people to read, and Emscripten's -Oz output keeps its local names.
//   NODE_PATH=/usr/share/nodejs node web_minify.mjs IN OUT   (IN and OUT may be the same file)
import fs from "node:fs";
import { createRequire } from "node:module";

const require = createRequire(import.meta.url);
const { minify } = require("terser");
const [input, output] = process.argv.slice(2);
if (!input || !output) {
  console.error("usage: web_minify.mjs IN OUT");
  process.exit(2);
}
// Top-level names stay: the page's scripts find each other by them (createZorvella).
const result = await minify(fs.readFileSync(input, "utf8"), { ecma: 2020, compress: true, mangle: true });
fs.writeFileSync(output, result.code);
