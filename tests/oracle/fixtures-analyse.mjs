// Positions for the legal-move list of an analysis, with chess.js's legal moves in SAN.
// Writes analyse-positions.json: for each FEN whether the side to move is in check and its legal
// moves (promotions as a queen only) with from- and to-square names, the moving piece and the
// SAN text, whose disambiguation the move list's marks must produce.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { Chess } from 'chess.js';
import { random } from './random.mjs';

// Pieces of one kind that reach the same square from a row, a column or neither.
const SPECIAL = [
    'R6R/8/8/8/8/2k5/8/4K3 w - - 0 1',
    '7k/R7/8/8/8/8/R7/4K3 w - - 0 1',
    'k7/8/8/8/8/2N1N3/8/4K3 w - - 0 1',
    '7k/8/8/8/Q1Q5/8/8/4K3 w - - 0 1',
    '8/7k/8/Q7/8/8/8/Q3K3 w - - 0 1',
    '4k3/8/8/2n5/8/6n1/8/4K3 b - - 0 1',
    '4k3/8/8/8/2B5/8/B7/4K3 w - - 0 1',
    'r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1',
    'r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1',
    '8/8/8/2k5/3Pp3/8/8/4K3 b - d3 0 1',
    '4k3/1P6/8/8/8/8/6p1/4K2R w K - 0 1',
    '7k/5Q2/6K1/8/8/8/8/8 b - - 0 1',
    '6rk/5Npp/8/8/8/8/8/6K1 b - - 0 1',
];

function record(chess) {
    const moves = chess
        .moves({ verbose: true })
        .filter((m) => !m.promotion || m.promotion === 'q')
        .map((m) => ({ von: m.from, nach: m.to, figur: m.piece, san: m.san }));
    return { fen: chess.fen(), imSchach: chess.inCheck(), zuege: moves };
}

// Our FEN reader takes at most two pieces of a kind besides pawns and the king.
function readable(chess) {
    const count = {};
    for (const row of chess.board()) {
        for (const sq of row) {
            if (sq) count[sq.color + sq.type] = (count[sq.color + sq.type] || 0) + 1;
        }
    }
    return Object.entries(count).every(([kind, n]) => kind[1] === 'p' || kind[1] === 'k' || n <= 2);
}

export default async function (outDir) {
    const positions = SPECIAL.map((fen) => record(new Chess(fen)));
    const next = random(4711);
    for (let game = 0; game < 12; game++) {
        const chess = new Chess();
        for (let ply = 0; ply < 90 && !chess.isGameOver(); ply++) {
            if (ply % 9 === 4 && readable(chess)) positions.push(record(chess));
            const moves = chess.moves({ verbose: true }).filter((m) => !m.promotion || m.promotion === 'q');
            chess.move(moves[Math.floor(next() * moves.length)]);
        }
        if (readable(chess)) positions.push(record(chess));
    }
    writeFileSync(join(outDir, 'analyse-positions.json'), JSON.stringify(positions, null, 1));
}
