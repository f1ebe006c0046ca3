// Positions for the board engine's move generator and attack test, with chess.js's legal moves.
// Writes board-positions.json: a list of positions in display squares (white at the bottom:
// square = column + 10 * (10 - rank), a1 = 91; a turned board uses 119 - square and positive
// codes for white), with side to move, castling rights as our four flags, the square of a pawn
// that has just made a double step, the check flag, the legal moves (a promotion once, as a
// queen) and the squares each side attacks.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { Chess } from 'chess.js';

const CODES = { p: 600, n: 1800, b: 1801, r: 3000, q: 5400, k: 9000 };
const FILES = 'abcdefgh';

// Small seeded generator (mulberry32), so the fixtures are the same on every run.
function random(seed) {
    let a = seed >>> 0;
    return () => {
        a = (a + 0x6d2b79f5) >>> 0;
        let t = a;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

function square(name, whiteBottom) {
    const s = FILES.indexOf(name[0]) + 1 + 10 * (10 - Number(name[1]));
    return whiteBottom ? s : 119 - s;
}

function allSquares() {
    const names = [];
    for (let rank = 8; rank >= 1; rank--) {
        for (const f of FILES) names.push(f + rank);
    }
    return names;
}

// epPawn: the square name of a pawn that has just made a double step, or null.
function record(chess, whiteBottom, epPawn, source) {
    const board = new Array(120).fill(1);
    for (const name of allSquares()) {
        const piece = chess.get(name);
        const top = piece ? (piece.color === 'w') !== whiteBottom : false;
        board[square(name, whiteBottom)] = piece ? (top ? 1 : -1) * CODES[piece.type] : 0;
    }
    const topColor = whiteBottom ? 'b' : 'w';
    const bottomColor = whiteBottom ? 'w' : 'b';
    const topRights = chess.getCastlingRights(topColor);
    const bottomRights = chess.getCastlingRights(bottomColor);
    const moves = [];
    for (const m of chess.moves({ verbose: true })) {
        if (m.promotion && m.promotion !== 'q') continue;
        moves.push({
            von: square(m.from, whiteBottom),
            nach: square(m.to, whiteBottom),
            schach: /[+#]$/.test(m.san),
            rochade: m.isKingsideCastle() || m.isQueensideCastle(),
            enPassant: m.isEnPassant(),
            wandlung: m.isPromotion(),
        });
    }
    const attacked = (color) =>
        allSquares()
            .filter((name) => chess.isAttacked(name, color))
            .map((name) => square(name, whiteBottom))
            .sort((a, b) => a - b);
    return {
        fen: chess.fen(),
        quelle: source,
        weissUnten: whiteBottom,
        obenAmZug: chess.turn() === topColor,
        brett: board,
        rochade: { posG: topRights.q, posK: topRights.k, negG: bottomRights.q, negK: bottomRights.k },
        ep: epPawn ? square(epPawn, whiteBottom) : 0,
        imSchach: chess.inCheck(),
        zuege: moves,
        angriffOben: attacked(topColor),
        angriffUnten: attacked(bottomColor),
    };
}

// Special cases that random play rarely reaches.
const SPECIAL = [
    'r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1',
    'r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1',
    'r3k2r/8/8/8/8/5q2/8/R3K2R w KQkq - 0 1',
    'r3k2r/8/8/8/8/1r6/8/R3K2R w KQkq - 0 1',
    'r3k2r/8/1R6/8/8/8/8/R3K2R b KQkq - 0 1',
    'r3k2r/8/8/8/4q3/8/8/R3K2R w KQkq - 0 1',
    'r3k2r/8/8/8/8/8/6n1/R3K2R w KQkq - 0 1',
    'rn2k1nr/8/8/8/8/8/8/RN2K1NR w KQkq - 0 1',
    '8/8/8/KPp4r/8/8/8/7k w - c6 0 1',
    '8/8/8/2k5/3Pp3/8/8/4K3 b - d3 0 1',
    '8/8/8/8/k2Pp2Q/8/8/4K3 b - d3 0 1',
    '4k3/8/8/3pP3/8/8/8/4K2b w - d6 0 1',
    '4k3/1P6/8/8/8/8/6p1/4K2R w K - 0 1',
    '4k3/1P6/8/8/8/8/6p1/4K2R b K - 0 1',
    'n1n1k3/1P6/8/8/8/8/8/4K3 w - - 0 1',
    '4k3/8/8/8/8/8/3r4/4K2R w K - 0 1',
    '4k3/8/5n2/8/8/8/8/r3K2R w KQ - 0 1',
    '4k3/8/8/8/8/3n4/8/r3K3 w - - 0 1',
    '4k3/8/8/1b6/8/8/8/R3K2R w KQ - 0 1',
    'R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 1',
    'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1',
    'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1',
];

function epFromFen(fen) {
    const ep = fen.split(' ')[3];
    if (!ep || ep === '-') return null;
    return ep[0] + (ep[1] === '6' ? '5' : '4');
}

// Random play that prefers the moves whose rules are easy to get wrong.
function weight(chess, m) {
    let w = 1;
    if (m.isBigPawn()) {
        const file = FILES.indexOf(m.to[0]);
        for (const f of [file - 1, file + 1]) {
            const next = f >= 0 && f < 8 ? chess.get(FILES[f] + m.to[1]) : undefined;
            if (next && next.type === 'p' && next.color !== m.color) w += 20;
        }
    }
    if (m.isPromotion()) w += 8;
    if (m.isEnPassant()) w += 12;
    if (m.isKingsideCastle() || m.isQueensideCastle()) w += 8;
    if (/[+#]$/.test(m.san)) w += 3;
    if (m.isCapture()) w += 2;
    if (m.piece === 'p') w += 2;
    if (m.isBigPawn()) w += 4;
    // Keep castling rights alive for a while: kings and rooks rather stay.
    if ((m.piece === 'k' || m.piece === 'r') && !m.isKingsideCastle() && !m.isQueensideCastle()) w *= 0.15;
    if ((m.piece === 'n' || m.piece === 'b') && (m.from[1] === '1' || m.from[1] === '8')) w += 3;
    return w;
}

export default async function (outDir) {
    const next = random(20260101);
    const positions = [];
    for (const fen of SPECIAL) {
        for (const whiteBottom of [true, false]) {
            positions.push(record(new Chess(fen), whiteBottom, epFromFen(fen), 'fest'));
        }
    }
    let game = 0;
    while (positions.length < 420) {
        game++;
        const chess = new Chess();
        const whiteBottom = game % 3 !== 0;
        for (let ply = 0; ply < 160 && !chess.isGameOver(); ply++) {
            const moves = chess.moves({ verbose: true });
            const last = chess.history({ verbose: true }).at(-1);
            const epMove = moves.some((m) => m.isEnPassant());
            const interesting =
                epMove ||
                chess.inCheck() ||
                moves.some((m) => m.isPromotion() || m.isEnPassant() || m.isKingsideCastle() || m.isQueensideCastle());
            if (epMove || next() < (interesting ? 0.5 : 0.06)) {
                const epPawn = last && last.isBigPawn() ? last.to : null;
                positions.push(record(chess, whiteBottom, epPawn, `partie ${game} halbzug ${ply}`));
            }
            let total = 0;
            for (const m of moves) total += weight(chess, m);
            let pick = next() * total;
            let chosen = moves[moves.length - 1];
            for (const m of moves) {
                pick -= weight(chess, m);
                if (pick < 0) {
                    chosen = m;
                    break;
                }
            }
            chess.move(chosen);
        }
    }
    writeFileSync(join(outDir, 'board-positions.json'), JSON.stringify(positions));
}
