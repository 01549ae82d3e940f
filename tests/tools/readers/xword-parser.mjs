// Reads an ipuz or .puz file with the npm package @xwordly/xword-parser and prints what it saw as
// one JSON object: size, title, the grid (a letter, "#" a block, "." a square without a solution
// letter), the numbered squares and the clues of each direction.
// Usage: node xword-parser.mjs MODULES_DIR FILE
import fs from 'fs';
import path from 'path';
import { pathToFileURL } from 'url';

// The package is an ES module; its own entry point for importers.
const entry = path.join(process.argv[2], 'node_modules', '@xwordly', 'xword-parser', 'dist', 'index.mjs');
const { parse } = await import(pathToFileURL(entry).href);

const file = process.argv[3];
const bytes = fs.readFileSync(file);
const data = file.endsWith('.puz') ? bytes : bytes.toString('utf-8');
const puzzle = parse(data, { filename: path.basename(file) });
const grid = [];
const numbers = [];
puzzle.grid.cells.forEach((row, r) => {
  grid.push(row.map((cell, c) => {
    if (cell.number) numbers.push([cell.number, c, r]);
    if (cell.isBlack) return '#';
    return cell.solution ? cell.solution : '.';
  }).join(''));
});
const clues = (list) => list.map((c) => [c.number, c.text]);
process.stdout.write(JSON.stringify({
  width: puzzle.grid.width,
  height: puzzle.grid.height,
  title: puzzle.title || '',
  grid,
  numbers,
  across: clues(puzzle.clues.across),
  down: clues(puzzle.clues.down),
}));
