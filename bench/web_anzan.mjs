// How flash anzan's numbers stand in the browser page, in real time: a 10段 test (15 numbers of
// 3 digits in 3 s) run by the page's own animation loop in Debian's Chromium as a phone, with
// the CPU at full speed and slowed 4 times (Chromium's CPU throttling). For each it prints the
// display rate the count-in found, the frames each number stood and the blank after it as the
// page counted them, and each number's time on the screen as the animation frames saw it.
//   node bench/web_anzan.mjs   (after scripts/web has built the page)
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const { automate, launchBrowser, openPhone, startServer } = await import(
  path.resolve(here, "../tests/web/support.mjs"));

// Lessons 1 and 2 passed, and every level of the ladder but 10段.
function learnerFiles() {
  const lesson = (enabled, done) => `  <LessonState>\n    <enabled>${enabled}</enabled>\n` +
    `    <explainFinished>${done}</explainFinished>\n    <practiceCnt>${done ? 5 : 0}</practiceCnt>\n` +
    `    <practiceFinished>${done}</practiceFinished>\n    <lessonFinished>${done}</lessonFinished>\n  </LessonState>\n`;
  let lessons = `<?xml version="1.0" encoding="utf-8"?>\n<ArrayOfLessonState>\n`;
  for (let i = 0; i < 8; ++i) lessons += lesson(i < 3, i < 2);
  lessons += "</ArrayOfLessonState>\n";
  let anzan = `<?xml version="1.0" encoding="utf-8"?>\n<Anzan>\n  <levels>\n`;
  for (let i = 0; i < 20; ++i) {
    const best = i < 19 ? 100 : 0;
    anzan += `    <AnzanLevel><attempts>${best ? 1 : 0}</attempts><best>${best}</best><last>${best}</last></AnzanLevel>\n`;
  }
  anzan += "  </levels>\n  <pace>100</pace>\n</Anzan>\n";
  return { "LessonList.xml": lessons, "AnzanData.xml": anzan };
}

async function measure(browser, url, throttle) {
  const files = learnerFiles();
  const { context, page } = await openPhone(browser, url, {
    locale: "en-US",
    initScript: { content: `for (const [name, text] of Object.entries(${JSON.stringify(files)})) ` +
      `localStorage.setItem("zorvella:file:/zorvella/" + name, text);` },
  });
  try {
    const cdp = await context.newCDPSession(page);
    await automate(page, "tap Mental math");
    await automate(page, "wait 0.3");
    await automate(page, "tap 10th dan");
    if (throttle > 1) await cdp.send("Emulation.setCPUThrottlingRate", { rate: throttle });
    await automate(page, "tap Test");
    // Each animation frame's time and the three-digit number drawn in it, if any.
    const frames = await page.evaluate(() => new Promise((resolve) => {
      const seen = [];
      const start = performance.now();
      const step = (now) => {
        const number = window.zorvella.texts().find((text) => /^\d{3}$/.test(text));
        seen.push([now, number || null]);
        if (now - start < 6500) requestAnimationFrame(step); else resolve(seen);
      };
      requestAnimationFrame(step);
    }));
    if (throttle > 1) await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
    const run = (await automate(page, "screen")).flash;
    // Each number's time on the screen: from the frame it appeared in to the frame it left.
    const stood = [];
    let since = null;
    let firstShown = null;
    let lastGone = null;
    for (let i = 1; i < frames.length; ++i) {
      const [now, number] = frames[i];
      const before = frames[i - 1][1];
      if (number !== before) {
        if (before !== null && since !== null) stood.push(now - since);
        if (number !== null) {
          since = now;
          if (firstShown === null) firstShown = now;
        } else {
          lastGone = now;
        }
      }
    }
    return { throttle, run, stood, runMs: lastGone !== null ? lastGone - firstShown : null };
  } finally {
    await context.close();
  }
}

const server = await startServer();
const browser = await launchBrowser();
try {
  for (const throttle of [1, 4]) {
    const { run, stood, runMs } = await measure(browser, server.url + "?lang=en", throttle);
    const ms = stood.map((value) => value.toFixed(1)).join(" ");
    console.log(`CPU ${throttle}x: rate found ${run ? run.rate : "?"} Hz; frames shown ` +
      `${run ? run.shown.join(" ") : "?"}; blank ${run ? run.blank.join(" ") : "?"}`);
    console.log(`  on screen (ms): ${ms}; first number to last blank: ${runMs === null ? "?" : runMs.toFixed(1)} ms`);
  }
} finally {
  await browser.close();
  server.stop();
}
