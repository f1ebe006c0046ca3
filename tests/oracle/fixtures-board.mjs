// Positions for the board engine's move generator and attack test, with chess.js's legal moves.
// Writes board-positions.json: a list of positions in display squares (white at the bottom:
// square = column + 10 * (10 - rank), a1 = 91; a turned board uses 119 - square and positive
// codes for white), with side to move, castling rights as our four flags, the square of a pawn
// that has just made a double step, the check flag, the legal moves (a promotion once, as a
// queen) and the squares each side attacks.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { Chess } from 'chess.js';
import { random } from './random.mjs';

const CODES = { p: 600, n: 1800, b: 1801, r: 3000, q: 5400, k: 9000 };
const FILES = 'abcdefgh';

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
    '4k3/8/8/3pP3/4K3/8/8/8 w - d6 0 1',
    '4k3/8/8/3pP3/2K5/8/8/8 w - d6 0 1',
    '8/8/8/4k3/2pP4/8/8/4K3 b - d3 0 1',
    'r3k2r/8/8/8/8/7n/8/R3K2R w KQkq - 0 1',
    'r3k2r/8/7N/8/8/8/8/R3K2R b KQkq - 0 1',
    'r3k2r/8/8/8/8/b7/8/R3K2R w KQkq - 0 1',
    'r3k2r/B7/8/8/8/8/8/R3K2R b KQkq - 0 1',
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

// What a move in SAN is, as far as the weights need it (verbose moves are slow to make).
function describe(chess, san) {
    const target = san.match(/([a-h][1-8])(=[QRBN])?[+#]?$/);
    const to = target ? target[1] : null;
    const pawn = /^[a-h]/.test(san);
    const d = {
        san,
        castle: san.startsWith('O-O'),
        promotion: san.includes('='),
        capture: san.includes('x'),
        check: /[+#]$/.test(san),
        pawn,
        piece: pawn ? 'p' : san.startsWith('O-O') ? 'k' : san[0].toLowerCase(),
        enPassant: pawn && san.includes('x') && !chess.get(to),
        bigPawnNextToEnemy: false,
    };
    if (pawn && !d.capture && to && (to[1] === '4' || to[1] === '5')) {
        const color = chess.turn();
        const from = to[0] + (color === 'w' ? '2' : '7');
        const over = to[0] + (color === 'w' ? '3' : '6');
        const start = chess.get(from);
        if ((to[1] === '4') === (color === 'w') && start && start.type === 'p' && !chess.get(over)) {
            const file = FILES.indexOf(to[0]);
            for (const f of [file - 1, file + 1]) {
                const next = f >= 0 && f < 8 ? chess.get(FILES[f] + to[1]) : undefined;
                if (next && next.type === 'p' && next.color !== color) d.bigPawnNextToEnemy = true;
            }
        }
    }
    return d;
}

// Random play that prefers the moves whose rules are easy to get wrong.
function weight(d, ply) {
    let w = 1;
    if (d.bigPawnNextToEnemy) w += 20;
    if (d.promotion) w += 8;
    if (d.enPassant) w += 12;
    if (d.castle) w += 8;
    if (d.check) w += 3;
    if (d.capture) w += 2;
    if (d.pawn) w += ply > 40 ? 6 : 2;
    // Keep castling rights alive for a while: kings and rooks rather stay.
    if ((d.piece === 'k' || d.piece === 'r') && !d.castle) w *= 0.15;
    if ((d.piece === 'n' || d.piece === 'b') && ply < 20) w += 3;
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
        let epPawn = null;
        for (let ply = 0; ply < 160 && !chess.isGameOver(); ply++) {
            const moves = chess.moves().map((san) => describe(chess, san));
            const epMove = moves.some((d) => d.enPassant);
            const interesting = epMove || chess.inCheck() || moves.some((d) => d.promotion || d.castle);
            if (epMove || next() < (interesting ? 0.6 : 0.15)) {
                positions.push(record(chess, whiteBottom, epPawn, `partie ${game} halbzug ${ply}`));
            }
            let total = 0;
            for (const d of moves) total += weight(d, ply);
            let pick = next() * total;
            let chosen = moves[moves.length - 1];
            for (const d of moves) {
                pick -= weight(d, ply);
                if (pick < 0) {
                    chosen = d;
                    break;
                }
            }
            const made = chess.move(chosen.san);
            epPawn = made.isBigPawn() ? made.to : null;
        }
    }
    writeFileSync(join(outDir, 'board-positions.json'), JSON.stringify(positions));
}
