// Shared by the browser tests and the measurements: serves the built page on 127.0.0.1 with
// python's http.server (as scripts/web does), and opens it in Debian's Chromium as a phone.
import { spawn } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const here = path.dirname(fileURLToPath(import.meta.url));
export const pageFolder = process.env.ZORVELLA_PAGE || path.resolve(here, "../../build/web/page");
const chromiumPath = process.env.ZORVELLA_CHROMIUM || "/usr/bin/chromium";

// The phone the page is made for: 390 x 844 CSS pixels at three device pixels each, touch.
export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

export async function startServer() {
  const server = spawn("/usr/bin/python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", pageFolder], {
    stdio: ["ignore", "pipe", "pipe"],
  });
  const port = await new Promise((resolve, reject) => {
    let seen = "";
    const timer = setTimeout(() => reject(new Error("http.server did not start: " + seen)), 10000);
    server.stdout.on("data", (chunk) => {
      seen += chunk;
      const match = /port (\d+)/.exec(seen);
      if (match) {
        clearTimeout(timer);
        resolve(Number(match[1]));
      }
    });
    server.on("exit", (code) => reject(new Error("http.server exited with " + code + ": " + seen)));
  });
  server.stderr.resume();
  return { url: `http://127.0.0.1:${port}/`, stop: () => server.kill() };
}

// `extra` arguments replace --disable-gpu, e.g. to give the canvas SwiftShader's GPU.
export async function launchBrowser(extra = []) {
  const args = ["--no-sandbox", ...(extra.length ? extra : ["--disable-gpu"])];
  return chromium.launch({ executablePath: chromiumPath, args });
}

// A new phone context and page; `errors` collects console errors and uncaught exceptions.
export async function openPhone(browser, url, options = {}) {
  const context = await browser.newContext({ ...phone, locale: options.locale || "ja-JP", ...options.context });
  if (options.initScript) await context.addInitScript(options.initScript);
  const page = await context.newPage();
  const errors = [];
  const logs = [];
  page.on("console", (message) => {
    logs.push(message.type() + ": " + message.text());
    if (message.type() === "error") errors.push(message.text());
  });
  page.on("pageerror", (error) => errors.push(String(error)));
  if (url) await load(page, url);
  return { context, page, errors, logs };
}

// Resolves once the service worker, which the page registers only after resting a while,
// controls the page with the first screen's files kept.
export async function keptForOffline(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 60000 });
}

export async function load(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.zorvella && window.zorvella.drawnFrames() > 0);
}

// Where a point of the 720 x 1280 reference screen (origin top-left, as in a screenshot of the
// desktop build) lies in the page's CSS pixels, with the canvas's letterbox.
export async function toPage(page, x, y) {
  return page.evaluate(([x, y]) => {
    const box = document.getElementById("zorvella").getBoundingClientRect();
    const scale = Math.min(box.width / 720, box.height / 1280);
    return {
      x: box.left + (box.width - 720 * scale) / 2 + x * scale,
      y: box.top + (box.height - 1280 * scale) / 2 + y * scale,
    };
  }, [x, y]);
}

// Real touch events through the browser's input pipeline, several fingers at once.
export class Touches {
  constructor(page) {
    this.page = page;
    this.points = new Map();
  }
  async session() {
    if (!this.cdp) this.cdp = await this.page.context().newCDPSession(this.page);
    return this.cdp;
  }
  async send(type) {
    const cdp = await this.session();
    const touchPoints = [...this.points].map(([id, p]) => ({ id, x: p.x, y: p.y, radiusX: 4, radiusY: 4, force: 1 }));
    await cdp.send("Input.dispatchTouchEvent", { type, touchPoints });
  }
  async down(id, point) {
    this.points.set(id, point);
    await this.send("touchStart");
  }
  async move(id, point) {
    this.points.set(id, point);
    await this.send("touchMove");
  }
  async up(id) {
    const cdp = await this.session();
    this.points.delete(id);
    const touchPoints = [...this.points].map(([pid, p]) => ({ id: pid, x: p.x, y: p.y }));
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints });
  }
  async cancel() {
    const cdp = await this.session();
    this.points.clear();
    await cdp.send("Input.dispatchTouchEvent", { type: "touchCancel", touchPoints: [] });
  }
}

// Frames for the page's animation loop to take in what was sent.
export function settle(page, frames = 6) {
  return page.evaluate((frames) => new Promise((resolve) => {
    const step = (left) => (left === 0 ? resolve() : requestAnimationFrame(() => step(left - 1)));
    step(frames);
  }), frames);
}

export async function drawnTexts(page) {
  return page.evaluate(() => window.zorvella.texts());
}

// One automation command through window.zorvella.automate, its JSON answer parsed; an error
// answer throws.
export async function automate(page, line) {
  const answer = JSON.parse(await page.evaluate((line) => window.zorvella.automate(line), line));
  if (answer.error) throw new Error(`${line}: ${answer.error}`);
  return answer;
}

export async function shows(page, text) {
  return (await automate(page, "screen")).texts.some((t) => t.text === text);
}

export async function tap(page, text, settle = 0.4) {
  await automate(page, "tap " + JSON.stringify(text));
  await automate(page, `wait ${settle}`);
}

// The problem on screen: a number to set, or rows to add up.
export async function problemAnswer(page) {
  for (const t of (await automate(page, "screen")).texts) {
    const lines = t.text.split("\n").filter((line) => line);
    if (t.kind === "label" && lines.length && lines.every((line) => /^-?\d+$/.test(line)) && t.box.h >= 200) {
      return lines.reduce((sum, line) => sum + Number(line), 0);
    }
  }
  throw new Error("no problem on screen");
}
