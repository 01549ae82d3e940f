// node webpages.mjs MODULES CROSSWORD.html WORDSEARCH.html OUT_DIR: the README's pictures of the two
// web pages in Debian's chromium (headless, through puppeteer-core from MODULES), each part solved:
// a few answers typed into the crossword and a few words dragged in the word search.
import { createRequire } from "node:module";
import path from "node:path";
import { pathToFileURL } from "node:url";

const [modules, crossword, wordsearch, out] = process.argv.slice(2);
const require = createRequire(path.join(path.resolve(modules), "node_modules", "index.js"));
const puppeteer = require("puppeteer-core");

const browser = await puppeteer.launch({
  executablePath: "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage", "--hide-scrollbars"],
});
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1000, height: 640 });
  await page.goto(pathToFileURL(crossword).href);
  const data = await page.evaluate(() => JSON.parse(document.getElementById("data").textContent));
  for (const n of [0, 1, 4]) {
    const word = data.words[n];
    let answer = "";
    for (let p = 0; p < word.l; p++)
      answer += data.solution[(word.a ? word.y : word.y + p) * data.w + (word.a ? word.x + p : word.x)];
    await page.click(`li[data-w="${n}"]`);
    await page.keyboard.press("Home");
    await page.keyboard.type(answer.slice(0, n === 4 ? 2 : answer.length));
  }
  await page.screenshot({ path: path.join(out, "crossword-web.png") });

  await page.setViewport({ width: 1000, height: 560 });
  await page.goto(pathToFileURL(wordsearch).href);
  const hidden = await page.evaluate(() => JSON.parse(document.getElementById("data").textContent).words);
  const centre = async (x, y) => {
    const box = await (await page.$(`#grid tr:nth-child(${y + 1}) td:nth-child(${x + 1})`)).boundingBox();
    return [box.x + box.width / 2, box.y + box.height / 2];
  };
  for (const word of hidden.slice(0, 5)) {
    const [x, y, dx, dy] = word.p;
    const n = word.t.length - 1;
    const [sx, sy] = await centre(x, y);
    const [ex, ey] = await centre(x + dx * n, y + dy * n);
    await page.mouse.move(sx, sy);
    await page.mouse.down();
    await page.mouse.move(ex, ey, { steps: 4 });
    await page.mouse.up();
  }
  await page.screenshot({ path: path.join(out, "wordsearch-web.png") });
} finally {
  await browser.close();
}
