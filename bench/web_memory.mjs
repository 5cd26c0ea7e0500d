// Where the page's renderer memory goes, in Debian's Chromium as a phone: the renderer process's
// proportional set size (PSS, from /proc/PID/smaps_rollup) a few seconds after the load event,
// as the shared page harness samples it, with its mappings grouped by kind (/proc/PID/smaps)
// and Chromium's own account by allocator (a memory-infra dump: malloc, partition_alloc, v8,
// skia, cc, canvas, font caches, ...). Each figure is the median of fresh browsers.
//   node bench/web_memory.mjs URL [--runs N] [--viewport 390x844] [--dpr 3] [--settle MS]
//     [--no-service-worker] [--init FILE.js] [--dump] [--json FILE]
// --no-service-worker blocks the page's service worker; --init runs FILE's script in the page
// before its own, to switch one thing off for an A/B (e.g. `window.AudioContext = undefined`).
// --dump adds the allocator breakdown of the last run, taken after the PSS sample.
import fs from "node:fs";
import path from "node:path";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const { chromium } = createRequire(path.resolve(here, "../tests/web/package.json"))("playwright-core");

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 ? args[at + 1] : fallback;
};
const url = args.find((arg) => /^https?:/.test(arg));
if (!url) {
  console.error("usage: node bench/web_memory.mjs URL [--runs N] [--viewport WxH] [--dpr N] [--settle MS] [--no-service-worker] [--init FILE] [--dump] [--json FILE]");
  process.exit(2);
}
const runs = Number(option("--runs", 5));
const [width, height] = option("--viewport", "390x844").split("x").map(Number);
const ratio = Number(option("--dpr", 3));
const settleMs = Number(option("--settle", 4000));
const initFile = option("--init", null);
const initScript = initFile ? fs.readFileSync(initFile, "utf8") : null;
const blockWorker = args.includes("--no-service-worker");
const wantDump = args.includes("--dump");

// As the shared harness launches it: headless, software drawing, no network past loopback.
const launchArgs = [
  "--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync", "--proxy-server=http://127.0.0.1:9",
  "--proxy-bypass-list=127.0.0.1;localhost", "--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1 , EXCLUDE localhost",
];

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const mb = (bytes) => (bytes / 1048576).toFixed(1);

// The mapping's kind, as smaps names it: the module's memory (the anonymous mapping of its
// size), code compiled at run time (anonymous and executable), the other anonymous memory (the
// allocators'), the browser's code, a font, the shared memory handed to other processes.
function kindOf(name, perms, bytes, wasmBytes) {
  if (!name && bytes === wasmBytes) return "wasm memory";
  if (!name && perms.includes("x")) return "compiled code";
  if (!name) return "anonymous";
  if (/chromium|libchrome|\.so/.test(name)) return name.includes("chromium") ? "chromium code" : "libraries";
  if (/\.(ttf|ttc|otf|pfb)/.test(name)) return "font files";
  if (/memfd:|\/dev\/shm|SYSV/.test(name)) return "shared memory";
  if (/\[stack|\[heap\]/.test(name)) return name.replace(/:.*\]/, "]");
  if (name.startsWith("[")) return name;
  return "other files";
}

// `wasmBytes`: the module's memory, a mapping of its own of that size.
function smapsByKind(pid, wasmBytes) {
  const kinds = {};
  let kind = null;
  for (const line of fs.readFileSync(`/proc/${pid}/smaps`, "utf8").split("\n")) {
    const header = /^([0-9a-f]+)-([0-9a-f]+) (\S+) \S+ \S+ \S+\s*(.*)$/.exec(line);
    if (header) {
      kind = kindOf(header[4], header[3], Number(BigInt("0x" + header[2]) - BigInt("0x" + header[1])), wasmBytes);
      continue;
    }
    const pss = /^Pss:\s+(\d+) kB/.exec(line);
    if (pss && kind) kinds[kind] = (kinds[kind] || 0) + Number(pss[1]) * 1024;
  }
  return kinds;
}

const pssOf = (pid) => Number(/Pss:\s+(\d+)/.exec(fs.readFileSync(`/proc/${pid}/smaps_rollup`, "utf8"))[1]) * 1024;

// The page's renderer: the renderer process whose processor time is the page's own.
async function rendererPid(browserSession, pageSession) {
  const { metrics } = await pageSession.send("Performance.getMetrics");
  const processTime = metrics.find((metric) => metric.name === "ProcessTime").value;
  const { processInfo } = await browserSession.send("SystemInfo.getProcessInfo");
  const renderers = processInfo.filter((p) => p.type === "renderer");
  renderers.sort((a, b) => Math.abs(a.cpuTime - processTime) - Math.abs(b.cpuTime - processTime));
  return { pid: renderers[0].id, renderers: renderers.length };
}

// Chromium's memory-infra account of the renderer: each allocator's size, and the children of
// the larger ones one level down.
async function allocatorDump(browserSession, pid) {
  const events = [];
  const collect = (event) => events.push(...event.value);
  browserSession.on("Tracing.dataCollected", collect);
  const complete = new Promise((resolve) => browserSession.once("Tracing.tracingComplete", resolve));
  await browserSession.send("Tracing.start", {
    transferMode: "ReportEvents",
    traceConfig: {
      includedCategories: ["disabled-by-default-memory-infra"], excludedCategories: ["*"],
      memoryDumpConfig: { triggers: [] },
    },
  });
  await browserSession.send("Tracing.requestMemoryDump", { deterministic: true, levelOfDetail: "detailed" });
  await browserSession.send("Tracing.end");
  await complete;
  browserSession.off("Tracing.dataCollected", collect);
  const dump = events.find((event) => event.ph === "v" && event.pid === pid && event.args?.dumps?.allocators);
  if (!dump) return null;
  const sizes = {};
  for (const [name, entry] of Object.entries(dump.args.dumps.allocators)) {
    const size = entry.attrs?.size;
    if (size && size.units === "bytes") sizes[name] = parseInt(size.value, 16);
  }
  return sizes;
}

function printAllocators(sizes) {
  const top = Object.entries(sizes).filter(([name]) => !name.includes("/")).sort((a, b) => b[1] - a[1]);
  for (const [name, size] of top) {
    if (size < 256 * 1024) continue;
    console.log(`  ${name.padEnd(28)} ${mb(size).padStart(6)} MB`);
    const children = Object.entries(sizes).filter(([child]) => child.startsWith(name + "/") && child.split("/").length <= 3);
    for (const [child, childSize] of children.sort((a, b) => b[1] - a[1]).slice(0, 8)) {
      if (childSize >= 256 * 1024) console.log(`    ${child.slice(name.length + 1).padEnd(40)} ${mb(childSize).padStart(6)} MB`);
    }
  }
}

const results = [];
let lastDump = null;
for (let run = 0; run < runs; run++) {
  const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", headless: true, args: launchArgs });
  try {
    const context = await browser.newContext({
      viewport: { width, height }, deviceScaleFactor: ratio, hasTouch: true, isMobile: true,
      serviceWorkers: blockWorker ? "block" : "allow",
    });
    if (initScript) await context.addInitScript(initScript);
    const page = await context.newPage();
    const pageSession = await context.newCDPSession(page);
    await pageSession.send("Performance.enable");
    const browserSession = await browser.newBrowserCDPSession();
    await page.goto(url, { waitUntil: "load" });
    await sleep(settleMs);
    const { pid, renderers } = await rendererPid(browserSession, pageSession);
    const pss = pssOf(pid);
    const page_ = await page.evaluate(() => ({
      wasm: window.zorvella ? window.zorvella.memoryBytes() : 0,
      heap: performance.memory ? performance.memory.usedJSHeapSize : 0,
      worker: navigator.serviceWorker && navigator.serviceWorker.controller ? "controlling" : "none",
    }));
    const kinds = smapsByKind(pid, page_.wasm);
    results.push({ pss, kinds, renderers, ...page_ });
    if (wantDump && run === runs - 1) lastDump = await allocatorDump(browserSession, pid);
  } finally {
    await browser.close();
  }
}

const of = (pick) => median(results.map(pick));
console.log(`${url} at ${width}x${height}@${ratio}, ${runs} fresh browsers, sampled ${settleMs} ms after load` +
  (blockWorker ? ", no service worker" : "") + (initFile ? `, with ${path.basename(initFile)}` : ""));
console.log(`renderer PSS ${mb(of((r) => r.pss))} MB (each: ${results.map((r) => mb(r.pss)).join(" ")}; renderers: ${results.map((r) => r.renderers).join(" ")})`);
console.log(`PSS without the browser's code pages (shared with every Chromium process on the machine, so they move with what else runs): ${mb(of((r) => r.pss - (r.kinds["chromium code"] || 0) - (r.kinds.libraries || 0)))} MB`);
console.log(`wasm memory ${mb(of((r) => r.wasm))} MB, JS heap used ${mb(of((r) => r.heap))} MB`);
const kindNames = [...new Set(results.flatMap((r) => Object.keys(r.kinds)))];
const byKind = kindNames.map((kind) => [kind, of((r) => r.kinds[kind] || 0)]).sort((a, b) => b[1] - a[1]);
console.log("PSS by mapping: " + byKind.filter(([, size]) => size >= 102400).map(([kind, size]) => `${kind} ${mb(size)}`).join(", "));
if (lastDump) {
  console.log("allocators (memory-infra, last run):");
  printAllocators(lastDump);
}
const jsonFile = option("--json", null);
if (jsonFile) fs.writeFileSync(jsonFile, JSON.stringify({ url, width, height, ratio, settleMs, blockWorker, initFile, results, allocators: lastDump }, null, 1));
