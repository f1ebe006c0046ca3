// Writes the fixture files that the tests compare our engine against, made with chess.js.
// Every module tests/oracle/fixtures-*.mjs exports a default function (outDir) that writes its files;
// each runs in a process of its own, all at once.
// Usage: node make-fixtures.mjs OUTDIR [MODULE]
import { spawn } from 'node:child_process';
import { mkdirSync, readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const [out, only] = process.argv.slice(2);
if (!out) {
    console.error('usage: node make-fixtures.mjs OUTDIR [MODULE]');
    process.exit(2);
}
mkdirSync(out, { recursive: true });
const here = dirname(fileURLToPath(import.meta.url));

if (only) {
    const module = await import(pathToFileURL(join(here, only)).href);
    await module.default(out);
} else {
    const names = readdirSync(here).filter((n) => /^fixtures-.*\.mjs$/.test(n)).sort();
    const runs = names.map(
        (name) =>
            new Promise((resolve) => {
                const child = spawn(process.execPath, [fileURLToPath(import.meta.url), out, name], {
                    stdio: 'inherit',
                });
                child.on('exit', (code) => {
                    console.log(`fixtures: ${name} ${code === 0 ? 'done' : 'FAILED'}`);
                    resolve(code === 0);
                });
            }),
    );
    const results = await Promise.all(runs);
    if (!results.every(Boolean)) process.exit(1);
}
