// The page's sound in Debian's Chromium as a phone: Web Audio runs from the first touch, beads
// and buttons are heard, the sound switch silences them and, saved, is remembered across a reload.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { Touches, automate, launchBrowser, load, openPhone, settle, startServer, toPage } from "./support.mjs";

let server;
let browser;
before(async () => {
  server = await startServer();
  browser = await launchBrowser(["--disable-gpu", "--autoplay-policy=user-gesture-required"]);
});
after(async () => {
  await browser?.close();
  server?.stop();
});

const sound = (page) => page.evaluate(() => window.zorvella.sound());

// The upper one-bead of the units column, up to the bar with a finger.
async function dragUnitsBead(page) {
  const touches = new Touches(page);
  const start = await toPage(page, 544, 1075);
  const scale = (await toPage(page, 720, 0)).x - (await toPage(page, 0, 0)).x;
  await touches.down(1, start);
  for (let step = 1; step <= 10; step++) {
    await touches.move(1, { x: start.x, y: start.y - (step * 30 * scale) / 720 / 10 });
  }
  await touches.up(1);
  await settle(page);
}

test("beads click from the first touch, and the sound switch silences them across a reload", async () => {
  const { context, page, errors, logs } = await openPhone(browser, server.url);
  try {
    // The context is made once the board is up, so that the first touch does not wait for it,
    // and runs only from that touch.
    await page.waitForFunction(() => window.zorvella.sound().state !== "none");
    const beforeTouch = await sound(page);
    assert.equal(beforeTouch.state, "suspended", "made, and silent before a touch");
    assert.equal(beforeTouch.queued, 0);
    await dragUnitsBead(page);
    const heard = await sound(page);
    assert.equal(heard.state, "running");
    assert.ok(heard.queued >= 1, "the bead's click was queued");
    console.log(`web audio: ${heard.baseLatency * 1000} ms base, ${heard.outputLatency * 1000} ms output latency`);

    await automate(page, "tap 設定");
    await automate(page, "wait 0.5");
    await automate(page, "tap おと");
    // Kept by "Save & Exit", as everything the settings window changes.
    await automate(page, "tap 保存する");
    await automate(page, "wait 0.5");
    const silenced = (await sound(page)).queued;
    await dragUnitsBead(page);
    assert.equal((await sound(page)).queued, silenced, "nothing is heard with the sound off");

    await load(page, server.url);
    await dragUnitsBead(page);
    assert.equal(await automate(page, "screen").then((s) => s.board), 1, "the bead moved");
    assert.equal((await sound(page)).queued, 0, "still off after a reload");
    assert.deepEqual(errors, [], logs.join("\n"));
  } finally {
    await context.close();
  }
});
