// Writes the fixture files that the tests compare our engine against, made with chess.js.
// Usage: node make-fixtures.mjs OUTDIR
import { mkdirSync } from 'node:fs';

const out = process.argv[2];
if (!out) {
    console.error('usage: node make-fixtures.mjs OUTDIR');
    process.exit(2);
}
mkdirSync(out, { recursive: true });
