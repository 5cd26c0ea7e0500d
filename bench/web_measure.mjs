// Measures the browser page in Debian's Chromium as a phone (390 x 844, three device pixels per
// CSS pixel, touch), each figure the median of several runs in fresh browser contexts:
//   node bench/web_measure.mjs [runs] [--gpu] [--throttle N]   (after scripts/web has built the page)
// --throttle N slows the page's CPU N times (Chromium's CPU throttling), as a slower phone's.
// --gpu runs Chromium with SwiftShader's GPU, so the canvas is accelerated as on a phone;
// without it the canvas is drawn in software on the main thread.
// - navigation to a usable board: the first frame drawn and the pointer listeners attached;
// - bytes of the first load, raw and gzip (the local server sends no compression, so the gzip
//   figure is the files compressed here, as a server would send them);
// - the renderer's memory after the load: JavaScript heap and the wasm memory, and the whole
//   renderer process's proportional and resident set sizes (from /proc);
// - main-thread time of a 30-move bead drag made as a finger makes it, one move a display frame
//   (60 Hz), and the time of its frames: the frame step (stepping the scene and drawing it) as
//   the page times it, the main-thread time per animation frame, and the time between
//   animation frames; the same touches on the letterbox (where nothing is redrawn) give the
//   cost of delivering them, so the difference is the page's own share;
// - main-thread time and animation-frame callbacks over 5 s of idling.
import { gzipSync } from "node:zlib";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const support = await import(path.resolve(here, "../tests/web/support.mjs"));
const { Touches, launchBrowser, openPhone, pageFolder, settle, startServer, toPage } = support;
const runs = Number(process.argv.find((arg) => /^\d+$/.test(arg)) || 5);
const gpu = process.argv.includes("--gpu");
const throttleAt = process.argv.indexOf("--throttle");
const throttle = throttleAt >= 0 ? Number(process.argv[throttleAt + 1]) : 1;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

async function taskMilliseconds(cdp) {
  const { metrics } = await cdp.send("Performance.getMetrics");
  return metrics.find((metric) => metric.name === "TaskDuration").value * 1000;
}

// The renderer main thread's tasks while `action` runs, from a trace of Chromium's top-level
// task events: their wall time and the thread's processor time within them. The wall time
// grows when other programs keep the processor busy; the processor time much less. Also the
// frames the display compositor put on the screen: the bead layer's desynchronized frames
// reach it without the renderer's own frame (DrawFrame), so they are counted there.
async function tracedTasks(cdp, action) {
  const events = [];
  const collect = (event) => events.push(...event.value);
  cdp.on("Tracing.dataCollected", collect);
  const complete = new Promise((resolve) => cdp.once("Tracing.tracingComplete", resolve));
  const categories = "toplevel,disabled-by-default-display.framedisplayed";
  await cdp.send("Tracing.start", { categories, transferMode: "ReportEvents" });
  const result = await action();
  await cdp.send("Tracing.end");
  await complete;
  cdp.off("Tracing.dataCollected", collect);
  const main = events.find((event) => event.name === "thread_name" && event.args.name === "CrRendererMain");
  let wall = 0;
  let cpu = 0;
  for (const event of events) {
    if (!main || event.pid !== main.pid || event.tid !== main.tid) continue;
    if (event.ph !== "X" || event.name !== "ThreadControllerImpl::RunTask") continue;
    wall += event.dur / 1000;
    cpu += (event.tdur || 0) / 1000;
  }
  const shown = events.filter((event) => event.name === "Display::FrameDisplayed").length;
  return { result, wall, cpu, shown };
}

// Chromium's renderer processes now: pid, resident and proportional set size in KB.
function renderers() {
  const found = new Map();
  for (const pid of fs.readdirSync("/proc").filter((name) => /^\d+$/.test(name))) {
    try {
      if (!fs.readFileSync(`/proc/${pid}/cmdline`, "utf8").includes("--type=renderer")) continue;
      const rss = Number(/VmRSS:\s+(\d+)/.exec(fs.readFileSync(`/proc/${pid}/status`, "utf8"))[1]);
      const pss = Number(/Pss:\s+(\d+)/.exec(fs.readFileSync(`/proc/${pid}/smaps_rollup`, "utf8"))[1]);
      found.set(pid, { rss, pss });
    } catch (e) {
      // A process that ended while it was read.
    }
  }
  return found;
}

async function measureOnce(browser, url) {
  const earlier = renderers();
  const { context, page } = await openPhone(browser, null);
  try {
    const cdp = await context.newCDPSession(page);
    if (throttle > 1) await cdp.send("Emulation.setCPUThrottlingRate", { rate: throttle });
    await cdp.send("Performance.enable");
    await cdp.send("Network.enable");
    let rawBytes = 0;
    cdp.on("Network.loadingFinished", (event) => (rawBytes += event.encodedDataLength));
    await page.goto(url);
    await page.waitForFunction(() => window.zorvella && window.zorvella.usableAt() > 0);
    const usable = await page.evaluate(() => window.zorvella.usableAt());
    const times = await page.evaluate(() => window.zorvella.startTimes());
    await page.waitForLoadState("networkidle");
    await settle(page, 4);
    const memory = { heap: 0 };
    const { metrics } = await cdp.send("Performance.getMetrics");
    const jsHeap = metrics.find((metric) => metric.name === "JSHeapUsedSize").value;
    // The page's renderer: the largest of the renderer processes started for this context.
    let process = { rss: 0, pss: 0 };
    for (const [pid, memory] of renderers()) {
      if (!earlier.has(pid) && memory.pss > process.pss) process = memory;
    }

    // A drag of 30 moves, up and back down: on the units column's bead, and on the letterbox.
    const unit = (await toPage(page, 720, 0)).x - (await toPage(page, 0, 0)).x;
    // The moves are sent one display frame apart, as a finger's reach a page. The protocol
    // answers a touch only after the frame that handled it and the next, so waiting for each
    // answer would make a drag of 30 moves at 30 Hz over 60 frames, half of them without a move.
    const framePeriod = 1000 / 60;
    const dragAt = async (x, y) => {
      const touches = new Touches(page);
      const start = await toPage(page, x, y);
      const framesBefore = await page.evaluate(() => window.zorvella.animationFrames());
      const before = await taskMilliseconds(cdp);
      const began = performance.now();
      await touches.down(1, start);
      const moves = [];
      for (let i = 1; i <= 30; i++) {
        const wait = began + i * framePeriod - performance.now();
        if (wait > 0) await new Promise((resolve) => setTimeout(resolve, wait));
        const offset = (i <= 15 ? i : 30 - i) * 2 * (unit / 720);
        moves.push(touches.move(1, { x: start.x, y: start.y - offset }));
      }
      await Promise.all(moves);
      await touches.up(1);
      await settle(page, 2);
      const time = (await taskMilliseconds(cdp)) - before;
      const frames = (await page.evaluate(() => window.zorvella.animationFrames())) - framesBefore;
      return { time, frames };
    };
    await page.waitForTimeout(2500);
    const delivery = (await dragAt(360, 1290)).time;
    // (Builds of the page from before these measurements lack the frame times.)
    await page.evaluate(() => window.zorvella.clearFrameTimes?.());
    const traced = await tracedTasks(cdp, () => dragAt(544, 1075));
    const dragged = traced.result;
    const drag = dragged.time;
    const dragSteps = await page.evaluate(() => window.zorvella.stepTimes());
    const intervals = await page.evaluate(() => window.zorvella.frameIntervals?.() ?? [0]);

    // Idle: once the loop has stopped, five quiet seconds. (Builds of the page from before the
    // loop said so ran on for 2 s.)
    await page.evaluate(() => window.zorvella.looping === undefined
      ? new Promise((resolve) => setTimeout(resolve, 2500))
      : window.zorvella.looping && new Promise((resolve) => window.addEventListener("zorvellarest", resolve, { once: true })));
    const idleFramesBefore = await page.evaluate(() => window.zorvella.animationFrames());
    const idleBefore = await taskMilliseconds(cdp);
    await page.waitForTimeout(5000);
    const idle = (await taskMilliseconds(cdp)) - idleBefore;
    const idleFrames = (await page.evaluate(() => window.zorvella.animationFrames())) - idleFramesBefore;
    return {
      usable, moduleReady: times.module, sceneBuilt: times.scene - times.module,
      firstFrame: times.frame - times.scene, rawBytes, rendererRss: process.rss * 1024,
      rendererPss: process.pss * 1024, jsHeap: jsHeap || memory.heap, drag, delivery, share: drag - delivery,
      stepMedian: median(dragSteps),
      stepMax: Math.max(...dragSteps), perFrame: drag / dragged.frames, dragFrames: dragged.frames,
      dragTraceWall: traced.wall, dragCpu: traced.cpu, dragShown: traced.shown,
      intervalMedian: median(intervals), intervalMax: Math.max(...intervals), idle, idleFrames,
    };
  } finally {
    await context.close();
  }
}

function fileSizes() {
  const sizes = {};
  for (const name of fs.readdirSync(pageFolder, { recursive: true })) {
    if (!fs.statSync(path.join(pageFolder, name)).isFile()) continue;
    const bytes = fs.readFileSync(path.join(pageFolder, name));
    sizes[name] = { raw: bytes.length, gzip: gzipSync(bytes, { level: 9 }).length };
  }
  return sizes;
}

const server = await startServer();
const browser = await launchBrowser(gpu ? ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist"] : []);
try {
  const results = [];
  for (let i = 0; i < runs; i++) results.push(await measureOnce(browser, server.url));
  const sizes = fileSizes();
  const code = ["zorvella.js", "zorvella.wasm"];
  const sum = (names, kind) => names.reduce((total, name) => total + sizes[name][kind], 0);
  const kb = (bytes) => (bytes / 1024).toFixed(1) + " KB";
  const mb = (bytes) => (bytes / 1048576).toFixed(1) + " MB";
  const ms = (value) => value.toFixed(2) + " ms";
  const of = (key) => median(results.map((result) => result[key]));
  const range = (key) => {
    const values = results.map((result) => result[key]);
    return `${Math.min(...values).toFixed(1)}-${Math.max(...values).toFixed(1)}`;
  };
  const wasmMemory = await (async () => {
    const { context, page } = await openPhone(browser, server.url);
    const cdp = await context.newCDPSession(page);
    const { usedSize, totalSize } = await cdp.send("Runtime.getHeapUsage");
    const wasm = await page.evaluate(() => window.zorvella.memoryBytes());
    await context.close();
    return { usedSize, totalSize, wasm };
  })();
  console.log(`runs: ${runs} (medians), canvas ${gpu ? "on SwiftShader's GPU" : "in software"}${throttle > 1 ? `, CPU throttled ${throttle}x` : ""}; load average ${os.loadavg().map((load) => load.toFixed(1)).join(" ")} on ${os.cpus().length} processors`);
  console.log(`navigation to usable board: ${ms(of("usable"))} (runs ${range("usable")} ms; module compiled and ready at ${ms(of("moduleReady"))}, scene built in ${ms(of("sceneBuilt"))}, first frame in ${ms(of("firstFrame"))})`);
  console.log(`first load transferred: ${kb(of("rawBytes"))} raw`);
  console.log(`wasm + js: ${kb(sum(code, "raw"))} raw, ${kb(sum(code, "gzip"))} gzip`);
  console.log(`whole page: ${kb(sum(Object.keys(sizes), "raw"))} raw, ${kb(sum(Object.keys(sizes), "gzip"))} gzip`);
  for (const [name, size] of Object.entries(sizes)) console.log(`  ${name}: ${kb(size.raw)} raw, ${kb(size.gzip)} gzip`);
  console.log(`renderer memory after load: JS heap ${kb(of("jsHeap"))} used (${kb(wasmMemory.totalSize)} reserved), wasm memory ${kb(wasmMemory.wasm)}; the renderer process ${mb(of("rendererPss"))} proportional (${mb(of("rendererRss"))} resident, shared libraries counted whole)`);
  console.log(`main-thread time of a 30-move drag: ${ms(of("drag"))} (runs ${range("drag")} ms); the same touches on the letterbox ${ms(of("delivery"))}; the page's share ${ms(of("share"))}`);
  console.log(`  the drag traced: tasks ${ms(of("dragTraceWall"))} of wall time, ${ms(of("dragCpu"))} of the main thread's processor time`);
  console.log(`frames during the drag: ${of("dragFrames")} animation frames, ${of("dragShown")} shown on the screen; step (scene and drawing) median ${ms(of("stepMedian"))}, slowest ${ms(of("stepMax"))}; main-thread time per frame ${ms(of("perFrame"))}; between frames median ${ms(of("intervalMedian"))}, longest ${ms(of("intervalMax"))}`);
  console.log(`idle main-thread time over 5 s: ${ms(of("idle"))}; animation frames at idle: ${of("idleFrames")}`);
} finally {
  await browser.close();
  server.stop();
}
