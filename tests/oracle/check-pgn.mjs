// Reads a PGN file with chess.js: node check-pgn.mjs FILE.pgn
// Games are split before each "[Event" line and read strictly (SetUp "1" is added to a FEN tag). Prints one JSON line: {"games": [{"ok", "error",
// "headers", "moves": ["e2e4", "e7e8q", ...], "fen"}]}.
import { readFileSync } from 'node:fs';
import { Chess } from 'chess.js';

const text = readFileSync(process.argv[2], 'latin1');
const parts = text.split(/\r?\n(?=\[Event )/).filter((p) => p.trim() !== '');
const games = parts.map((game) => {
    let pgn = game;
    const chess = new Chess();
    // The strict reader takes a FEN tag only with SetUp, which the program does not write.
    if (/^\[FEN /m.test(pgn) && !/^\[SetUp /m.test(pgn)) {
        pgn = pgn.replace(/^\[FEN /m, '[SetUp "1"]\n[FEN ');
    }
    try {
        chess.loadPgn(pgn, { strict: true });
    } catch (e) {
        return { ok: false, error: String(e.message ?? e), headers: {}, moves: [], fen: '' };
    }
    const moves = chess.history({ verbose: true }).map((m) => m.from + m.to + (m.promotion ?? ''));
    return { ok: true, error: '', headers: chess.getHeaders(), moves, fen: chess.fen() };
});
console.log(JSON.stringify({ games }));
