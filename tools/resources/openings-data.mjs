// Reads the public-domain opening lines (TSV: eco, name, pgn) and replays every line with chess.js,
// so each half-move is known by its from- and to-square.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

export function squareNumber(name) {
    // Square numbers of the 10x12 board with white at the bottom: a8 = 21, h1 = 98.
    const column = name.charCodeAt(0) - 96;
    const rank = name.charCodeAt(1) - 48;
    return column + 10 * (10 - rank);
}

export function readOpenings(dataDir, Chess) {
    const rows = [];
    for (const volume of 'abcde') {
        const text = readFileSync(join(dataDir, `${volume}.tsv`), 'utf8');
        const lines = text.split(/\r?\n/).filter((l) => l.length > 0);
        if (lines[0] !== 'eco\tname\tpgn') throw new Error(`${volume}.tsv: unexpected header`);
        for (const line of lines.slice(1)) {
            const [eco, name, pgn] = line.split('\t');
            if (!/^[A-E]\d\d$/.test(eco) || !name || !pgn) throw new Error(`bad row: ${line}`);
            const sans = pgn.split(/\s+/).filter((t) => t && !/^\d+\.$/.test(t));
            const chess = new Chess();
            const moves = [];
            for (const san of sans) {
                const move = chess.move(san); // throws on an illegal move
                moves.push({ san: move.san, from: move.from, to: move.to, promotion: move.promotion });
            }
            rows.push({ eco, name, sans, moves });
        }
    }
    return rows;
}
