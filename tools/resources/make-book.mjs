// Makes the embedded opening book and the two lists of opening names from the public-domain
// opening data (CC0, see the data's COPYING.txt) and checks them before anything is written.
// Usage: node tools/resources/make-book.mjs [DATA_DIR] [OUT_DIR] [--list]
//   DATA_DIR  the folder of a.tsv .. e.tsv (default: ../shared/data/openings beside the repository)
//   OUT_DIR   where eroeffnung.bin, ecotext.txt and ecotexteng.txt go (default: resources/)
//   --list    also print the chosen lines
// chess.js comes from tests/oracle (run "npm ci" there first).
import { existsSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { BOOK } from './book-choice.mjs';
import { chooseLines } from './choose-lines.mjs';
import { ENGLISH, GERMAN } from './eco-names.mjs';
import { readOpenings, squareNumber } from './openings-data.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const repo = resolve(here, '../..');
const args = process.argv.slice(2).filter((a) => !a.startsWith('--'));
const listLines = process.argv.includes('--list');
const dataDir = resolve(args[0] ?? join(repo, '../shared/data/openings'));
const outDir = resolve(args[1] ?? join(repo, 'resources'));
if (!existsSync(join(dataDir, 'a.tsv'))) {
    console.error(`no opening data in ${dataDir}; pass the folder of a.tsv .. e.tsv`);
    process.exit(2);
}
const { Chess } = createRequire(join(repo, 'tests/oracle/package.json'))('chess.js');

// The figures the program relies on.
const EXPECTED = { lines: 517, halfMoves: 5326, codes: 498, bytes: 12728, maxHalfMoves: 25 };
const FIRST_LINES = [
    ['A01', 'b3'],
    ['A02', 'f4'],
    ['A03', 'f4 d5'],
];
const LAST_CODE = 'E99';
const BAR = 124; // "|"

const failures = [];
function check(condition, message) {
    if (!condition) failures.push(message);
}

const rows = readOpenings(dataDir, Chess);
const lines = chooseLines(rows, BOOK);

// Every line replays legally from the initial position with a white move.
for (const line of lines) {
    const chess = new Chess();
    check(chess.turn() === 'w', `${line.eco}: does not start with white`);
    for (const m of line.moves) {
        let made = null;
        try {
            made = chess.move({ from: m.from, to: m.to, promotion: m.promotion });
        } catch {
            made = null;
        }
        check(made !== null && made.san === m.san, `${line.eco}: ${m.san} is not legal in ${line.sans.join(' ')}`);
        if (!made) break;
    }
    check(!line.moves.some((m) => m.promotion), `${line.eco}: a promotion cannot be stored`);
}

// The figures, the order and the start of the book.
const halfMoves = lines.reduce((n, l) => n + l.sans.length, 0);
const codes = [...new Set(lines.map((l) => l.eco))];
check(lines.length === EXPECTED.lines, `${lines.length} lines instead of ${EXPECTED.lines}`);
check(halfMoves === EXPECTED.halfMoves, `${halfMoves} half-moves instead of ${EXPECTED.halfMoves}`);
check(codes.length === EXPECTED.codes, `${codes.length} codes instead of ${EXPECTED.codes}`);
check(lines.every((l) => l.sans.length >= 1 && l.sans.length <= EXPECTED.maxHalfMoves), 'a line of 0 or too many half-moves');
check(lines.every((l, i) => i === 0 || lines[i - 1].eco <= l.eco), 'lines not ordered by code');
FIRST_LINES.forEach(([eco, sans], i) => {
    check(lines[i].eco === eco && lines[i].sans.join(' ') === sans, `line ${i + 1} is not ${eco} ${sans}`);
});
check(lines[lines.length - 1].eco === LAST_CODE, `the last line is not ${LAST_CODE}`);

// No line repeats another, and no line of a code is only the start of another line of that code.
const keys = lines.map((l) => l.sans.join(' '));
keys.forEach((key, i) => {
    keys.forEach((other, j) => {
        if (i === j) return;
        check(key !== other, `${lines[i].eco} and ${lines[j].eco} hold the same line ${key}`);
        if (lines[i].eco === lines[j].eco) {
            check(!other.startsWith(`${key} `), `${lines[i].eco}: ${key} only starts another of its lines`);
        }
    });
});

// A line that the data names with another code would give the position a second code.
const namedAs = new Map(rows.map((r) => [r.sans.join(' '), r.eco]));
lines.forEach((l, i) => {
    const other = namedAs.get(keys[i]);
    check(other === undefined || other === l.eco, `${l.eco}: the data names ${keys[i]} ${other}`);
});

// The book's bytes: orientation 1 (white at the bottom), two empty ECO slots, the lines, 0.
const bytes = [1, 0, 0, 0, 0, 0, 0];
for (const line of lines) {
    for (const m of line.moves) bytes.push(squareNumber(m.from), squareNumber(m.to));
    bytes.push(BAR, ...Buffer.from(line.eco, 'latin1'));
}
bytes.push(0);
check(bytes.length === EXPECTED.bytes, `${bytes.length} bytes instead of ${EXPECTED.bytes}`);

// The name lists: in code order, every first code a code of the book, every book code inside an
// entry, and no name that a search for a code could hit.
function codeRange(text) {
    const m = /^([A-E]\d\d)(?:-([A-E]\d\d))?$/.exec(text);
    if (!m) throw new Error(`bad code range ${text}`);
    return [m[1], m[2] ?? m[1]];
}
function checkNames(list, count, label, fromData) {
    check(list.length === count, `${label}: ${list.length} entries instead of ${count}`);
    let last = '';
    for (const [range, name] of list) {
        const [first, end] = codeRange(range);
        check(first <= end && first > last, `${label}: ${range} out of order`);
        last = end;
        check(codes.includes(first), `${label}: ${range} starts with a code that the book lacks`);
        check(!/\d/.test(name), `${label}: "${name}" holds a digit`);
        check([...name].every((c) => c.charCodeAt(0) <= 0xff), `${label}: "${name}" is not Latin-1`);
        if (fromData) {
            const named = rows.some((r) => r.eco >= first && r.eco <= end && r.name.includes(name));
            check(named, `${label}: "${name}" is no name of the data in ${range}`);
        }
    }
    for (const code of codes) {
        const inside = list.some(([range]) => {
            const [first, end] = codeRange(range);
            return code >= first && code <= end;
        });
        check(inside, `${label}: no entry holds ${code}`);
    }
}
checkNames(GERMAN, 106, 'German names', false);
checkNames(ENGLISH, 66, 'English names', true);

if (listLines) {
    const named = new Map(rows.map((r) => [`${r.eco} ${r.sans.join(' ')}`, r.name]));
    for (const l of lines) {
        let name = '';
        for (let i = 1; i <= l.sans.length; ++i) name = named.get(`${l.eco} ${l.sans.slice(0, i).join(' ')}`) ?? name;
        console.log(`${l.eco} ${String(l.sans.length).padStart(2)} ${name} | ${l.sans.join(' ')}`);
    }
}
if (failures.length > 0) {
    for (const f of failures) console.error(`make-book: ${f}`);
    process.exit(1);
}

const text = (list, lastLineEnd) =>
    list.map(([range, name], i) => `${range} ${name}${i < list.length - 1 || lastLineEnd ? '\r\n' : ''}`).join('');
writeFileSync(join(outDir, 'eroeffnung.bin'), Buffer.from(bytes));
writeFileSync(join(outDir, 'ecotext.txt'), Buffer.from(text(GERMAN, true), 'latin1'));
writeFileSync(join(outDir, 'ecotexteng.txt'), Buffer.from(text(ENGLISH, false), 'latin1'));
console.log(`${lines.length} lines, ${halfMoves} half-moves, ${codes.length} codes, ${bytes.length} bytes`);
console.log(`${GERMAN.length} German and ${ENGLISH.length} English names`);
console.log(`written to ${outDir}`);
