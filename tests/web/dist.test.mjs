// The folder `scripts/web dist` writes, served as the README's hosting section says: its files
// named after their contents with precompressed copies, the page working under the site's
// Content-Security-Policy and its own with no violation, and offline after the first visit.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdtempSync, readFileSync, readdirSync, rmSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { brotliDecompressSync, gunzipSync } from "node:zlib";
import { after, before, describe, test } from "node:test";
import { automate, keptForOffline, launchBrowser, load, openPhone, pageFolder } from "./support.mjs";
import { kHashedName, startStaticHost } from "./static-host.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const distScript = path.resolve(here, "../../scripts/web_dist.py");

let dist;
let host;
let browser;
before(async () => {
  dist = mkdtempSync(path.join(os.tmpdir(), "zorvella-dist-"));
  execFileSync("/usr/bin/python3", [distScript, pageFolder, dist], { stdio: ["ignore", "ignore", "inherit"] });
  host = await startStaticHost(dist);
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  await host?.stop();
  if (dist) rmSync(dist, { recursive: true, force: true });
});

function distFiles() {
  return readdirSync(dist, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => path.relative(dist, path.join(entry.parentPath ?? entry.path, entry.name)));
}

// Every policy violation the page meets, recorded before any of its own scripts runs.
function recordViolations() {
  window.violations = [];
  document.addEventListener("securitypolicyviolation", (event) => {
    window.violations.push(`${event.effectiveDirective} ${event.blockedURI}`);
  });
}

function policyComplaints(logs) {
  return logs.filter((line) => /Content Security Policy|Content-Security-Policy|Refused to/i.test(line));
}

describe("the page as a folder for a static server", () => {
  test("names the cached files after their contents and keeps the addresses others know", () => {
    const files = distFiles();
    const originals = files.filter((file) => !/\.(br|gz)$/.test(file));
    for (const stable of ["index.html", "sw.js", "manifest.webmanifest"]) assert.ok(files.includes(stable), stable);
    const hashed = originals.filter((file) => kHashedName.test(file));
    for (const name of ["zorvella", "code", "page", "zorvella-jp"]) {
      assert.ok(hashed.some((file) => file.startsWith(name + ".")), `${name} has no hashed name: ${hashed}`);
      assert.ok(!originals.includes(`${name}.js`), `${name}.js is left under its old name`);
    }
    for (const file of hashed) {
      const digest = createHash("sha256").update(readFileSync(path.join(dist, file))).digest("hex");
      assert.equal(/\.([0-9a-f]{10})\.[a-z0-9]+$/.exec(file)[1], digest.slice(0, 10), file);
    }
    // What the page and its service worker name are the files as written.
    const index = readFileSync(path.join(dist, "index.html"), "utf8");
    const worker = readFileSync(path.join(dist, "sw.js"), "utf8");
    for (const reference of [...index.matchAll(/(?:src|href)="(?!data:)([^"]+)"/g)].map((m) => m[1])) {
      assert.ok(originals.includes(reference), `index.html names ${reference}, which is not there`);
    }
    // The code as the file itself, which such a server sends as brotli: the page's own gzip
    // copy, for hosts that compress nothing, is left out.
    assert.ok(!files.some((file) => /^zorvella\.wasm\./.test(file)), files.join(" "));
    assert.match(index, /id="code" rel="preload" href="zorvella\.[0-9a-f]{10}\.wasm"/);
    const listed = JSON.parse(/const kFiles = (\[.*\]);/.exec(worker)[1]);
    assert.deepEqual(listed.filter((name) => name !== "./").sort(), originals.filter((f) => f !== "sw.js").sort());
    // The copies hold the files; the code and the pages have both, the formats compressed
    // already have none.
    for (const file of originals) {
      const data = readFileSync(path.join(dist, file));
      if (/\.(js|wasm|html)$/.test(file) && data.length > 1000) {
        assert.ok(files.includes(file + ".br") && files.includes(file + ".gz"), file);
      }
      if (/\.(png|woff2)$/.test(file)) assert.ok(!files.includes(file + ".br") && !files.includes(file + ".gz"), file);
      if (files.includes(file + ".br")) assert.ok(brotliDecompressSync(readFileSync(path.join(dist, file + ".br"))).equals(data), file);
      if (files.includes(file + ".gz")) assert.ok(gunzipSync(readFileSync(path.join(dist, file + ".gz"))).equals(data), file);
    }
  });

  test("refuses a folder that holds something", () => {
    assert.throws(() => execFileSync("/usr/bin/python3", [distScript, pageFolder, dist], { stdio: "pipe" }),
      (error) => /not an empty folder/.test(String(error.stderr)));
  });

  test("works behind the site's policy and its own, with no violation, from compressed files", async () => {
    const { context, page, errors, logs } = await openPhone(browser, host.url, { initScript: recordViolations });
    try {
      assert.equal((await automate(page, "board 25")).board, 25);
      await automate(page, "tap 1");
      await automate(page, "wait 0.5");
      const texts = (await automate(page, "screen")).texts.map((t) => t.text);
      assert.ok(texts.includes("説明を読む"), texts.join(" | "));
      assert.deepEqual(await page.evaluate(() => window.violations), []);
      assert.deepEqual(policyComplaints(logs), []);
      assert.deepEqual(errors, []);
      const served = host.requests.filter((r) => /\.(wasm|js)$/.test(r.path) && kHashedName.test(r.path));
      assert.ok(served.length >= 3 && served.every((r) => r.status === 200 && ["br", "gzip"].includes(r.encoding)), JSON.stringify(served));
      assert.ok(served.some((r) => r.path.endsWith(".wasm") && r.encoding === "br"), JSON.stringify(served));
      // The page's own policy is enforced: stricter than the site's, which lets inline styles
      // pass, and with no code but the page's files.
      const own = await page.evaluate(() => document.querySelector('meta[http-equiv="Content-Security-Policy"]').content);
      assert.match(own, /default-src 'none'/);
      // An image may be data: (the empty icon that stands in until the first frame); nothing
      // that runs or styles may.
      const ownButImages = own.replace(/img-src [^;]*;?/, "");
      assert.doesNotMatch(ownButImages, /'unsafe-inline'|'unsafe-eval'|\*|https?:|data:/);
      assert.doesNotMatch(own, /img-src[^;]*(\*|https?:)/);
      const blocked = await page.evaluate(() => {
        document.body.insertAdjacentHTML("beforeend", '<p style="color: red">x</p>');
        const script = document.createElement("script");
        script.textContent = "window.inlineRan = true";
        document.head.appendChild(script);
        return new Promise((resolve) => setTimeout(() => resolve({ ran: window.inlineRan === true, violations: window.violations }), 100));
      });
      assert.equal(blocked.ran, false);
      for (const directive of ["style-src-attr", "script-src-elem"]) {
        assert.ok(blocked.violations.some((v) => v.startsWith(directive)), blocked.violations.join(", "));
      }
    } finally {
      await context.close();
    }
  });

  test("the lessons' pages, with their inline styles and figures, show under the site's policy", async () => {
    const { context, page, errors, logs } = await openPhone(browser, null, { initScript: recordViolations });
    try {
      await page.goto(host.url + "lessons/lesson1.ja.html");
      const shown = await page.evaluate(() => ({
        background: getComputedStyle(document.body).backgroundColor,
        figures: document.querySelectorAll("svg").length,
      }));
      assert.equal(shown.background, "rgb(246, 241, 231)", "the page's style was refused");
      assert.ok(shown.figures > 0);
      assert.deepEqual(await page.evaluate(() => window.violations), []);
      assert.deepEqual(policyComplaints(logs), []);
      // The browser's own ask for /favicon.ico, which these pages do not name, is no fault.
      const missing = host.requests.filter((r) => r.status === 404 && r.path !== "/favicon.ico");
      assert.deepEqual(missing, []);
      assert.deepEqual(errors.filter((e) => !/status of 404/.test(e)), []);
    } finally {
      await context.close();
    }
  });

  test("starts offline after the first visit", async () => {
    const { context, page, errors, logs } = await openPhone(browser, host.url, { initScript: recordViolations });
    try {
      await keptForOffline(page);
      await context.setOffline(true);
      await load(page, host.url + "?lang=en");
      assert.equal((await automate(page, "board 7")).board, 7);
      await automate(page, "tap 1");
      await automate(page, "wait 0.5");
      assert.ok((await automate(page, "screen")).texts.some((t) => t.text === "Start Lesson"));
      assert.deepEqual(await page.evaluate(() => window.violations), []);
      assert.deepEqual(policyComplaints(logs), []);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});
