// node browser.mjs MODULES ARGS.json: one scenario of ARGS ("scenario": crossword, wordsearch,
// hostile, print) on puzzle pages in Debian's chromium, headless, through puppeteer-core, with real
// key, mouse and touch input. Prints {"failures": [...], ...} as JSON; every scenario also fails on
// a dialog, a request for anything but the page itself, or a breach of the page's security policy.
import { createRequire } from "node:module";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";

const [modules, argsPath] = process.argv.slice(2);
const require = createRequire(path.join(modules, "node_modules", "index.js"));
const puppeteer = require("puppeteer-core");
const args = JSON.parse(fs.readFileSync(argsPath, "utf8"));
const failures = [];
const result = { failures };

function expect(ok, what) {
  if (!ok) failures.push(what);
  return ok;
}
function expectEqual(actual, wanted, what) {
  return expect(actual === wanted, `${what}: got ${JSON.stringify(actual)}, wanted ${JSON.stringify(wanted)}`);
}

// A page of the browser with its file open, watched for dialogs, requests and policy breaches.
async function open(browser, file, options = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width: options.width || 1280, height: options.height || 1200, hasTouch: true });
  if (options.noScript) await page.setJavaScriptEnabled(false);
  const url = pathToFileURL(file).href;
  page.on("dialog", async (d) => {
    failures.push(`${path.basename(file)}: a ${d.type()} dialog: ${d.message()}`);
    await d.dismiss();
  });
  page.on("request", (r) => {
    if (r.url() !== url && !r.url().startsWith("data:")) failures.push(`${path.basename(file)}: a request for ${r.url()}`);
  });
  page.on("console", (m) => {
    if (/Content Security Policy|Refused to/i.test(m.text())) failures.push(`${path.basename(file)}: ${m.text()}`);
  });
  page.on("pageerror", (e) => failures.push(`${path.basename(file)}: script error ${e.message}`));
  await page.goto(url, { waitUntil: "load" });
  return page;
}

const status = (page) => page.$eval("#status", (e) => e.textContent);
const filledSquares = (page) => page.$$eval("#grid td.s .l", (ls) => ls.filter((l) => l.textContent !== "").length);
const squareCount = (page) => page.$$eval("#grid td.s", (ts) => ts.length);
const selectedClue = (page) => page.$eval(".cluelist li.on", (li) => Number(li.dataset.w)).catch(() => -1);

// The renderer hands what the page keeps to the browser a moment later (longer on a busy machine),
// and a person reloads later still: the page is reloaded until ready(page) holds, a few times.
async function reload(page, ready) {
  for (let i = 0; i < 6; i++) {
    await new Promise((r) => setTimeout(r, 300 + 300 * i));
    await page.reload({ waitUntil: "load" });
    if (await ready(page)) return;
  }
}

async function typeWord(page, w, answer) {
  await page.click(`li[data-w="${w}"]`);
  await page.keyboard.press("Home");
  await page.keyboard.type(answer);
}

async function crossword(browser) {
  const page = await open(browser, args.page);
  const words = args.words;

  // Tab goes to the next clue and Shift+Tab back; Space changes direction at a crossing.
  await page.click(`li[data-w="${words[0].w}"]`);
  const first = await selectedClue(page);
  await page.keyboard.press("Tab");
  const second = await selectedClue(page);
  expect(second !== first && second >= 0, `Tab did not go to the next clue (${first} to ${second})`);
  await page.keyboard.down("Shift");
  await page.keyboard.press("Tab");
  await page.keyboard.up("Shift");
  expectEqual(await selectedClue(page), first, "Shift+Tab");
  await page.keyboard.press("Space");
  const crossing = await selectedClue(page);
  const crosses = await page.$eval("#grid td.cur", (td) => td.getAttribute("aria-label").includes("Down"));
  if (crosses) expect(crossing !== first, "Space did not change the direction");

  // Every answer typed in; the last one first with one wrong letter, which Check marks.
  const last = words[words.length - 1];
  for (const w of words.slice(0, -1)) await typeWord(page, w.w, w.answer);
  const wrongLetter = last.answer[1] === "Q" ? "Z" : "Q";
  await typeWord(page, last.w, last.answer[0] + wrongLetter + last.answer.slice(2));
  expectEqual(await status(page), "Every square is filled, but some letters are not right yet.", "filled with a wrong letter");
  await page.click('[data-act="check-word"]');
  expectEqual(await page.$$eval("#grid td.wrong", (t) => t.length), 1, "squares marked wrong");
  expectEqual(await status(page), "1 wrong letter is marked.", "check word");
  await page.click('[data-act="check-grid"]');
  expectEqual(await page.$$eval("#grid td.wrong", (t) => t.length), 1, "squares marked wrong by checking the grid");
  await typeWord(page, last.w, last.answer);
  expectEqual(await page.$$eval("#grid td.wrong", (t) => t.length), 0, "wrong marks after the letter was mended");
  result.completed = await status(page);

  // A reload finds the letters again.
  const squares = await squareCount(page);
  await reload(page, async (p) => (await filledSquares(p)) === squares);
  expectEqual(await filledSquares(page), squares, "letters after a reload");
  expectEqual(await status(page), "Your letters are back from the last visit.", "status after a reload");

  // A tap (touch) selects a square and the letters typed then go into it.
  const target = await page.$$("#grid td.s");
  const tapped = target[Math.floor(target.length / 2)];
  await tapped.scrollIntoView();
  const box = await tapped.boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  await page.keyboard.press("Delete");
  expectEqual(await tapped.$eval(".l", (l) => l.textContent), "", "the tapped square after Delete");
  await page.keyboard.type("z");
  expectEqual(await tapped.$eval(".l", (l) => l.textContent), "Z", "the tapped square after typing");

  // Reveal gives the letter back; Clear empties the grid and what was kept.
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  await page.click('[data-act="check-letter"]');
  await page.click('[data-act="reveal-grid"]');
  expectEqual(await status(page), "Congratulations! The crossword is complete and correct.", "after Reveal");
  expect(await page.$$eval("#grid td.revealed", (t) => t.length) >= 1, "no square marked as revealed");
  await page.click('[data-act="clear"]');
  expectEqual(await filledSquares(page), 0, "letters after Clear");
  await reload(page, async (p) => (await filledSquares(p)) === 0);
  expectEqual(await filledSquares(page), 0, "letters after Clear and a reload");
}

async function cellCentre(page, x, y) {
  const box = await (await page.$(`#grid tr:nth-child(${y + 1}) td:nth-child(${x + 1})`)).boundingBox();
  return [box.x + box.width / 2, box.y + box.height / 2];
}

async function wordSearch(browser) {
  const page = await open(browser, args.page);
  const words = args.words;
  const total = words.length;
  expectEqual(await status(page), `0 of ${total} words found.`, "status at the start");
  for (const [k, w] of words.entries()) {
    const ex = w.x + w.dx * (w.len - 1), ey = w.y + w.dy * (w.len - 1);
    const [sx, sy] = await cellCentre(page, w.x, w.y);
    const [tx, ty] = await cellCentre(page, ex, ey);
    if (k === 0) {
      // A finger.
      await page.touchscreen.touchStart(sx, sy);
      await page.touchscreen.touchMove((sx + tx) / 2, (sy + ty) / 2);
      await page.touchscreen.touchMove(tx, ty);
      await page.touchscreen.touchEnd();
    } else if (k === 1) {
      // The keyboard: Space at the first letter, the arrow keys, Space at the last.
      await page.focus(`#grid tr:nth-child(${w.y + 1}) td:nth-child(${w.x + 1})`);
      await page.keyboard.press("Space");
      for (let i = 0; i < w.len - 1; i++) {
        if (w.dx) await page.keyboard.press(w.dx > 0 ? "ArrowRight" : "ArrowLeft");
        if (w.dy) await page.keyboard.press(w.dy > 0 ? "ArrowDown" : "ArrowUp");
      }
      await page.keyboard.press("Space");
    } else {
      await page.mouse.move(sx, sy);
      await page.mouse.down();
      await page.mouse.move((sx + tx) / 2 + 3, (sy + ty) / 2 - 2, { steps: 3 });
      await page.mouse.move(tx, ty, { steps: 2 });
      await page.mouse.up();
    }
    const found = await page.$eval(`li[data-w="${w.w}"]`, (li) => li.classList.contains("found"));
    expect(found, `word ${w.w} was not found by ${k === 0 ? "touch" : k === 1 ? "keyboard" : "mouse"}`);
  }
  result.completed = await status(page);
  const struck = (p) => p.$$eval(".wordlist li.found", (l) => l.length);
  expectEqual(await page.$$eval("#marks line.found", (l) => l.length), total, "answer lines");
  await reload(page, async (p) => (await struck(p)) === total);
  expectEqual(await status(page), result.completed, "status after a reload");
  expectEqual(await page.$$eval(".wordlist li.found", (l) => l.length), total, "words struck through after a reload");
  await page.click('[data-act="clear"]');
  expectEqual(await status(page), `0 of ${total} words found.`, "status after Clear");
  await page.click('[data-act="reveal-grid"]');
  expectEqual(await page.$$eval("#marks line.revealed", (l) => l.length), total, "lines shown by Reveal");
  await reload(page, async (p) => (await struck(p)) === 0);
  expectEqual(await page.$$eval(".wordlist li.found", (l) => l.length), 0, "words found after Clear and a reload");
}

async function hostile(browser) {
  for (const file of args.pages) {
    const page = await open(browser, file);
    const name = path.basename(file);
    expectEqual(await page.title(), args.text, `${name}: window title`);
    expectEqual(await page.$eval("h1", (h) => h.textContent), args.text, `${name}: title`);
    const texts = await page.$$eval("li", (ls) => ls.map((li) => li.textContent));
    expect(texts.some((t) => t.includes(args.text)), `${name}: no list item shows ${args.text}`);
    expectEqual(await page.$$eval("img, b", (e) => e.length), 0, `${name}: elements made from text`);
    expectEqual(await page.$$eval("script", (e) => e.length), 2, `${name}: scripts`);
    // Working the page shows the text in the squares' names and runs nothing either.
    await page.click("li");
    await page.keyboard.type("<x>");
    await new Promise((r) => setTimeout(r, 200));
  }
}

function pdfText(page, file) {
  return page.pdf({ path: file, format: "A4", margin: { top: "1.5cm", bottom: "1.5cm", left: "1.5cm", right: "1.5cm" } }).then(() => {
    const text = execFileSync("pdftotext", [file, "-"]).toString("utf8");
    const pages = Number(/Pages:\s+(\d+)/.exec(execFileSync("pdfinfo", [file]).toString("utf8"))[1]);
    return { text: text.replace(/\s+/g, " "), pages };
  });
}

async function print(browser) {
  for (const noScript of [false, true]) {
    const mode = noScript ? "without scripting" : "with scripting";
    const page = await open(browser, args.page, { noScript });
    expectEqual(await page.$$eval("#grid td", (t) => t.length), args.squares, `${mode}: squares`);
    expectEqual(await page.$eval("#tools", (t) => getComputedStyle(t).display), noScript ? "none" : "flex", `${mode}: tools shown`);
    const { text, pages } = await pdfText(page, `${args.pdf}-${noScript ? "static" : "live"}.pdf`);
    expect(pages >= 2, `${mode}: the clues did not go on to a second sheet (${pages} sheet)`);
    for (const clue of args.clues) expect(text.includes(clue.replace(/\s+/g, " ")), `${mode}: the printed page lacks "${clue}"`);
    for (const word of ["Clear", "Print my letters"]) expect(!text.includes(word), `${mode}: the printed page shows "${word}"`);
  }
}

const browser = await puppeteer.launch({
  executablePath: "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage", "--no-first-run", "--disable-extensions"],
});
try {
  const scenarios = { crossword, wordsearch: wordSearch, hostile, print };
  await scenarios[args.scenario](browser);
} catch (e) {
  failures.push(`${args.scenario}: ${e.stack || e}`);
} finally {
  await browser.close();
}
process.stdout.write(JSON.stringify(result));
