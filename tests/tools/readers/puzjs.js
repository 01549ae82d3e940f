// Reads an Across Lite .puz file with the npm package puzjs and prints what it saw as one JSON
// object: size, title, the grid (a letter, "#" a block) and the clues of each direction by number.
// puzjs does not look at the file's checksums, so this script also works them out from the bytes,
// after the published layout of the format, and prints whether each agrees with the file.
// Usage: node puzjs.js MODULES_DIR FILE
'use strict';
const path = require('path');
const fs = require('fs');
const Puz = require(path.join(process.argv[2], 'node_modules', 'puzjs'));

const bytes = new Uint8Array(fs.readFileSync(process.argv[3]));
const log = console.log;
console.log = () => {}; // the package prints notes of its own while it reads
const puzzle = Puz.decode(bytes);
console.log = log;

const clues = (list) => {
  const out = [];
  list.forEach((text, number) => { if (text !== undefined) out.push([number, text]); });
  return out;
};

// Checksums: each byte added to the running sum after rotating its 16 bits right by one.
function sum(data, start) {
  let c = start;
  for (const b of data) {
    c = ((c >> 1) | ((c & 1) << 15)) & 0xffff;
    c = (c + b) & 0xffff;
  }
  return c;
}
const u16 = (at) => bytes[at] | (bytes[at + 1] << 8);
const width = bytes[0x2c], height = bytes[0x2d], count = u16(0x2e);
const size = width * height;
const solution = bytes.slice(0x34, 0x34 + size);
const state = bytes.slice(0x34 + size, 0x34 + 2 * size);
let at = 0x34 + 2 * size;
function nextString() {
  const end = bytes.indexOf(0, at);
  const s = bytes.slice(at, end);
  at = end + 1;
  return s;
}
const title = nextString(), author = nextString(), copyright = nextString();
const clueBytes = [];
for (let i = 0; i < count; i++) clueBytes.push(nextString());
const notes = nextString();
function textSum(start) {
  let c = start;
  for (const s of [title, author, copyright]) {
    if (s.length) c = sum([...s, 0], c);
  }
  for (const s of clueBytes) c = sum(s, c);
  if (notes.length) c = sum([...notes, 0], c);
  return c;
}
const cib = sum(bytes.slice(0x2c, 0x34), 0);
const overall = textSum(sum(state, sum(solution, cib)));
const parts = [cib, sum(solution, 0), sum(state, 0), textSum(0)];
const low = 'ICHE', high = 'ATED';
let maskedLow = true, maskedHigh = true;
for (let i = 0; i < 4; i++) {
  maskedLow = maskedLow && bytes[0x10 + i] === (low.charCodeAt(i) ^ (parts[i] & 0xff));
  maskedHigh = maskedHigh && bytes[0x14 + i] === (high.charCodeAt(i) ^ (parts[i] >> 8));
}

process.stdout.write(JSON.stringify({
  width: puzzle.grid[0].length,
  height: puzzle.grid.length,
  title: puzzle.meta.title,
  grid: puzzle.grid.map((row) => row.map((cell) => (cell === '.' ? '#' : cell)).join('')),
  across: clues(puzzle.clues.across),
  down: clues(puzzle.clues.down),
  checksums: {
    file: u16(0) === overall,
    cib: u16(0x0e) === cib,
    maskedLow,
    maskedHigh,
  },
}));
