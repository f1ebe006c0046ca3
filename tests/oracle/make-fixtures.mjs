// Writes the fixture files that the tests compare our engine against, made with chess.js.
// Every module tests/oracle/fixtures-*.mjs exports a default function (outDir) that writes its files.
// Usage: node make-fixtures.mjs OUTDIR
import { mkdirSync, readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const out = process.argv[2];
if (!out) {
    console.error('usage: node make-fixtures.mjs OUTDIR');
    process.exit(2);
}
mkdirSync(out, { recursive: true });
const here = dirname(fileURLToPath(import.meta.url));
for (const name of readdirSync(here).filter((n) => /^fixtures-.*\.mjs$/.test(n)).sort()) {
    const module = await import(pathToFileURL(join(here, name)).href);
    await module.default(out);
    console.log(`fixtures: ${name}`);
}
