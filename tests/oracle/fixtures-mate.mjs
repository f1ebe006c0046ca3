// Mate and stalemate positions for the search, classified exhaustively by chess.js.
// Writes mate-positions.json: for each FEN the legal moves (promotions as a queen only) with their
// class: "mate1" (mates at once), "mate2" (not mate at once, but every legal reply allows a mate
// at once), "allowsMate1" (some reply mates the mover at once), "stalemate" (the opponent has no
// legal move and is not in check), or "other". Squares are names (a1 .. h8).
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { Chess } from 'chess.js';

// Few pieces, so that a full-width search of five plies stays small; no promotions in reach, as
// the engine promotes to a queen only.
const FENS = [
    '6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1',
    '6k1/5ppp/8/8/8/8/r4PPP/3R2K1 w - - 0 1',
    'k7/8/1K6/8/8/8/8/7R w - - 0 1',
    'k7/8/2K5/8/8/8/8/7R w - - 0 1',
    '7k/8/5K2/8/8/8/8/6Q1 w - - 0 1',
    '6rk/6pp/8/6N1/8/8/8/6K1 w - - 0 1',
    '2kr4/ppp5/8/8/8/8/5PPP/4R1K1 b - - 0 1',
    '6k1/5ppp/8/8/8/1r6/r7/7K b - - 0 1',
    '3r2k1/R4ppp/8/8/8/8/5PPP/6K1 b - - 0 1',
    'k7/8/8/1Q6/8/8/8/7K w - - 0 1',
    '7k/5Q2/8/8/8/8/8/K7 w - - 0 1',
    '1k6/8/1K6/8/8/8/8/2R5 w - - 0 1',
    '5rk1/5ppp/8/8/8/8/1Q6/1K1R4 w - - 0 1',
];

function moves(chess) {
    return chess.moves({ verbose: true }).filter((m) => !m.promotion || m.promotion === 'q');
}

// SAN moves: much cheaper than verbose ones, which carry FEN texts.
function matesAtOnce(chess) {
    return chess.moves().filter((san) => !/=[RBN]/.test(san)).some((m) => {
        chess.move(m);
        const mate = chess.isCheckmate();
        chess.undo();
        return mate;
    });
}

function classify(chess, m) {
    chess.move(m);
    let kind = 'other';
    if (chess.isCheckmate()) {
        kind = 'mate1';
    } else if (chess.isStalemate()) {
        kind = 'stalemate';
    } else {
        const replies = chess.moves({ verbose: true });
        let allMated = true;
        let someMates = false;
        for (const r of replies) {
            chess.move(r);
            if (chess.isCheckmate()) {
                someMates = true;
            }
            if (!matesAtOnce(chess)) {
                allMated = false;
            }
            chess.undo();
        }
        if (someMates) {
            kind = 'allowsMate1';
        } else if (allMated) {
            kind = 'mate2';
        }
    }
    chess.undo();
    return kind;
}

export default async function (outDir) {
    const positions = FENS.map((fen) => {
        const chess = new Chess(fen);
        return {
            fen,
            zuege: moves(chess).map((m) => ({ von: m.from, nach: m.to, klasse: classify(chess, m) })),
        };
    });
    writeFileSync(join(outDir, 'mate-positions.json'), JSON.stringify(positions, null, 1));
}
