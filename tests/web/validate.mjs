// node validate.mjs MODULES ARGS.json: the pages of ARGS ({"pages": [...]}) through html-validate
// with its recommended rules; prints {"failures": [...]}, one line per finding.
import { createRequire } from "node:module";
import fs from "node:fs";
import path from "node:path";

const [modules, argsPath] = process.argv.slice(2);
const require = createRequire(path.join(modules, "node_modules", "index.js"));
const { HtmlValidate } = require("html-validate");
const args = JSON.parse(fs.readFileSync(argsPath, "utf8"));

const validator = new HtmlValidate({ extends: ["html-validate:recommended"] });
const failures = [];
for (const page of args.pages) {
  const report = await validator.validateFile(page);
  for (const result of report.results)
    for (const m of result.messages)
      failures.push(`${path.basename(page)}:${m.line}:${m.column}: ${m.ruleId}: ${m.message}`);
}
process.stdout.write(JSON.stringify({ failures }));
