// Prints every level's mock exam paper in Chromium, in both languages, and checks it: A4 pages
// (the problems on one, or two for the longest papers, and the answer sheet on a page of its
// own), and no cell or line whose text is cut or runs past the page.
// Usage: node tests/web/exam-print.mjs ZORVELLA_BINARY [SHOTS_DIR]
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

let chromium;
try {
  ({ chromium } = await import("playwright-core"));
} catch {
  console.log("playwright-core is not installed in tests/web: skipped");
  process.exit(77);
}

const [binary, shots] = process.argv.slice(2);
const levels = [
  ...[10, 9, 8, 7, 6, 5, 4, 3].map((level) => ["federation", level]),
  ...[15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4].map((level) => ["league", level]),
  ...[10, 9, 8, 7].map((level) => ["mental", level]),
];
// The problems fit on one page of A4 but on the longest papers: the Federation's from 6級, with
// 50 problems of three sections, and the League's three sections of 5級 and 4級.
const onePage = (body, level) => body === "mental" || level >= (body === "league" ? 6 : 7);

const folder = mkdtempSync(join(tmpdir(), "zorvella-exam-"));
const browser = await chromium.launch({ executablePath: process.env.ZORVELLA_CHROMIUM || "/usr/bin/chromium" });
const failures = [];
try {
  const page = await browser.newPage();
  await page.emulateMedia({ media: "print" });
  for (const lang of ["ja", "en"]) {
    for (const [body, level] of levels) {
      const name = `${body}-${level}-${lang}`;
      const file = join(folder, `${name}.html`);
      execFileSync(binary, ["--data-dir", join(folder, "data"), "--lang", lang, "--export-exam",
        body, String(level), file, "--seed", "11"], { stdio: "pipe" });
      await page.goto(pathToFileURL(file).href);
      const cut = await page.evaluate(() => {
        const page = document.querySelector(".sheet").getBoundingClientRect();
        const found = [];
        for (const element of document.querySelectorAll("td, th, li, h1, h2, p")) {
          const box = element.getBoundingClientRect();
          if (element.scrollWidth > element.clientWidth + 1 || box.right > page.right + 1) {
            found.push(element.textContent.slice(0, 40));
          }
        }
        return found;
      });
      if (cut.length > 0) failures.push(`${name}: cut or overflowing: ${cut.join(" | ")}`);
      const pdf = (await page.pdf({ preferCSSPageSize: true })).toString("latin1");
      const pages = (pdf.match(/\/Type\s*\/Page[^s]/g) || []).length;
      const answerPages = await page.evaluate(() => {
        const key = document.querySelector(".answers");
        return key && getComputedStyle(key).breakBefore === "page";
      });
      if (!answerPages) failures.push(`${name}: the answer sheet does not begin a page`);
      const want = onePage(body, level) ? 2 : 3;
      if (pages !== want) failures.push(`${name}: ${pages} pages, wanted ${want}`);
      if (shots) {
        await page.emulateMedia({ media: "screen" });
        await page.screenshot({ path: join(shots, `${name}.png`), fullPage: true });
        await page.emulateMedia({ media: "print" });
      }
    }
  }
} finally {
  await browser.close();
  rmSync(folder, { recursive: true, force: true });
}
if (failures.length > 0) {
  console.error(failures.join("\n"));
  process.exit(1);
}
console.log(`${levels.length * 2} papers print on A4 without overflow`);
