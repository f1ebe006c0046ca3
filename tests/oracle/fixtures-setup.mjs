// Positions as the set-up dialog may be handed them, each with chess.js's verdict. Writes
// setup-positions.json: [{text (what is imported), fen (what chess.js reads), quelle, fenOk (chess.js
// accepts the FEN), grenzenOk (piece counts that promotions can reach: per colour one king, the
// pawns and the pieces beyond the start's at most eight), randbauer (a pawn on the first or last
// rank), koenigeOk (one king per colour), gegnerImSchach (the king of the side not to move is
// attacked), spielbar (fenOk and not gegnerImSchach), zuege (the legal moves of a playable position
// within the limits, promotions once as a queen), fenAus (chess.js's FEN of a playable position)}].
// Random placements with seeded chance (kings missing or doubled, pawns on the edge rows, many
// pieces, the side not to move in check, castling and en-passant fields that the placement allows)
// and picked cases, among them the configuration's default test positions, whose castling field
// "--" and move number 0 chess.js does not take: it reads them as "-" and 1.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { Chess, validateFen } from 'chess.js';
import { legalMoves } from './legal-moves.mjs';
import { promotionsReach } from './limits.mjs';
import { random } from './random.mjs';

const FILES = 'abcdefgh';

const SET_TESTS = [
    'r1b1kb1r/pp1p1ppp/5n2/q3p3/4P3/2NQ4/PPP1BPPP/R1B1K2R b KQkq - 0 8',
    'r1k1r3/p1p1qpp1/2p4p/Q4b2/P3pB2/2P5/2P2PPP/R2R2K1 w -- - 0 18',
    'r2q1rk1/5pp1/1p1Pp3/n2p4/Q1b3n1/P1N2NPP/1P2PP2/R4RK1 b -- - 0 0',
    'r1b1kbnr/ppqp1ppp/8/4p3/Q3P3/2N5/PPPB1PPP/R3KB1R b KQkq - 0 8',
    '2r3kr/pp3bp1/1q1p3p/1B1n1Q2/6Pb/P4P2/1PPB3P/R2K3R b -- - 0 19',
    '5rqr/p1p5/1pnk1n1p/3ppB2/7B/2PQ1P2/P1P2P1P/1R4RK b -- - 0 0',
    'r2q1rk1/2p2ppp/bpnbp3/8/3Pp3/P4NPB/1P2PP1P/R1BQ1RK1 w -- - 0 0',
];

const PICKED = [
    ['4k3/8/8/8/8/8/8/4K3 w - - 0 1', 'bare kings'],
    ['4k3/8/8/8/8/8/8/4R1K1 w - - 0 1', 'side not to move in check'],
    ['4k3/8/8/8/8/8/8/4R1K1 b - - 0 1', 'side to move in check'],
    ['4k3/8/8/8/8/8/8/4r1K1 b - - 0 1', 'white in check, black to move'],
    ['P3k3/8/8/8/8/8/8/4K3 w - - 0 1', 'white pawn on rank 8'],
    ['4k3/8/8/8/8/8/8/p3K3 b - - 0 1', 'black pawn on rank 1'],
    ['8/8/8/8/8/8/8/4K3 w - - 0 1', 'no black king'],
    ['4k3/8/8/8/8/8/8/8 b - - 0 1', 'no white king'],
    ['8/8/8/8/8/8/8/8 w - - 0 1', 'empty board'],
    ['4k3/8/8/8/8/8/8/K3K3 w - - 0 1', 'two white kings'],
    ['4k3/8/8/8/8/8/8/NNN1K3 w - - 0 1', 'three white knights'],
    ['QQQ5/8/8/7k/8/8/8/K7 w - - 0 4', 'three white queens'],
    ['QQQQQQQQ/8/8/8/8/5n2/7p/Q3K2k w - - 1 9', 'nine white queens'],
    ['4k3/8/8/8/8/8/PPPPPPPP/NNN1K3 w - - 0 1', 'eight pawns and a third knight'],
    ['qqqqqqqq/qq6/8/8/8/8/8/k6K w - - 0 1', 'ten black queens'],
    ['rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3', 'en passant exf6'],
    ['rnbqkbnr/pppp1ppp/8/8/3Pp3/8/PPP1PPPP/RNBQKBNR b KQkq d3 0 2', 'en passant exd3'],
    ['r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1', 'all castlings'],
    ['r3k2r/8/8/8/8/8/8/R3K2R b Kq - 0 1', 'two castlings'],
    ['7k/6Q1/6K1/8/8/8/8/8 b - - 0 1', 'black mated'],
    ['7k/5Q2/6K1/8/8/8/8/8 b - - 0 1', 'black stalemated'],
    ['8/P6k/8/8/8/8/6K1/8 w - - 0 1', 'promotion ahead'],
    ['rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1', 'start position'],
];

function placementOf(board) {
    const ranks = [];
    for (let r = 0; r < 8; r++) {
        let row = '';
        let empty = 0;
        for (let f = 0; f < 8; f++) {
            const p = board[r][f];
            if (!p) {
                empty++;
                continue;
            }
            if (empty) row += empty;
            empty = 0;
            row += p;
        }
        if (empty) row += empty;
        ranks.push(row);
    }
    return ranks.join('/');
}

function verdict(text, fen, quelle) {
    const placement = fen.split(' ')[0];
    const counts = {};
    for (const c of placement) if (/[a-zA-Z]/.test(c)) counts[c] = (counts[c] || 0) + 1;
    const grenzenOk = promotionsReach(placement);
    const rows = placement.split('/');
    const randbauer = /[pP]/.test(rows[0] + rows[7]);
    const koenigeOk = counts.K === 1 && counts.k === 1;
    const fenOk = validateFen(fen).ok;
    const chess = new Chess(fen, { skipValidation: true });
    const turn = chess.turn();
    const other = turn === 'w' ? 'b' : 'w';
    const gegnerImSchach = chess.findPiece({ type: 'k', color: other }).some((sq) => chess.isAttacked(sq, turn));
    const spielbar = fenOk && !gegnerImSchach;
    const entry = { text, fen, quelle, fenOk, grenzenOk, randbauer, koenigeOk, gegnerImSchach, spielbar, zuege: [], fenAus: '' };
    if (spielbar && grenzenOk) {
        const game = new Chess(fen);
        entry.zuege = legalMoves(game);
        entry.fenAus = game.fen();
    }
    return entry;
}

// A random placement: kings usually one per colour, other pieces at random squares (pawns now
// and then on the edge rows), castling letters only where king and rook stand at home, an
// en-passant square only behind a pawn that can just have made its double step.
function randomPosition(next) {
    const board = Array.from({ length: 8 }, () => Array(8).fill(''));
    const free = () => {
        for (;;) {
            const r = Math.floor(next() * 8);
            const f = Math.floor(next() * 8);
            if (!board[r][f]) return [r, f];
        }
    };
    const put = (p, r, f) => (board[r][f] = p);
    for (const k of ['K', 'k']) {
        const x = next();
        const n = x < 0.86 ? 1 : x < 0.93 ? 0 : 2;
        for (let i = 0; i < n; i++) {
            const [r, f] = free();
            put(k, r, f);
        }
    }
    const pieces = Math.floor(next() * 11);
    for (let i = 0; i < pieces; i++) {
        const kind = 'pppnbrq'[Math.floor(next() * 7)];
        const p = next() < 0.5 ? kind.toUpperCase() : kind;
        let [r, f] = free();
        if (kind === 'p' && (r === 0 || r === 7) && next() < 0.8) {
            r = 1 + Math.floor(next() * 6);
            if (board[r][f]) continue;
        }
        put(p, r, f);
    }
    // Castling positions now and then: king and rooks at home.
    if (next() < 0.25) {
        for (const [r, k, rook] of [[7, 'K', 'R'], [0, 'k', 'r']]) {
            if (next() < 0.6) {
                board[r][4] = k;
                board[r][0] = rook;
                board[r][7] = rook;
            }
        }
    }
    const turn = next() < 0.5 ? 'w' : 'b';
    let castling = '';
    for (const [letter, r, rf, k, rook] of [['K', 7, 7, 'K', 'R'], ['Q', 7, 0, 'K', 'R'], ['k', 0, 7, 'k', 'r'], ['q', 0, 0, 'k', 'r']]) {
        if (board[r][4] === k && board[r][rf] === rook && next() < 0.7) castling += letter;
    }
    // The pawn of the side not to move that may just have made a double step.
    let ep = '-';
    const [row, behind, start, pawn] = turn === 'w' ? [3, 2, 1, 'p'] : [4, 5, 6, 'P'];
    if (next() < 0.3) {
        const f = Math.floor(next() * 8);
        board[row][f] = pawn;
        board[behind][f] = '';
        board[start][f] = '';
    }
    const candidates = [];
    for (let f = 0; f < 8; f++) {
        if (board[row][f] === pawn && !board[behind][f] && !board[start][f]) candidates.push(f);
    }
    if (candidates.length && next() < 0.6) {
        const f = candidates[Math.floor(next() * candidates.length)];
        ep = FILES[f] + (turn === 'w' ? '6' : '3');
        // Mostly with a pawn beside it that can take.
        const side = f === 0 ? 1 : f === 7 ? 6 : f + (next() < 0.5 ? -1 : 1);
        if (!board[row][side] && next() < 0.7) board[row][side] = turn === 'w' ? 'P' : 'p';
    }
    return `${placementOf(board)} ${turn} ${castling || '-'} ${ep} 0 1`;
}

export default async function (outDir) {
    const entries = [];
    SET_TESTS.forEach((text, i) => {
        const fen = text.replace(' -- ', ' - ').replace(/ 0$/, ' 1');
        entries.push(verdict(text, fen, `Set Test ${i + 1}`));
    });
    for (const [fen, quelle] of PICKED) entries.push(verdict(fen, fen, quelle));
    const next = random(20261227);
    const seen = new Set();
    while (entries.length < 420) {
        const fen = randomPosition(next);
        if (seen.has(fen)) continue;
        seen.add(fen);
        entries.push(verdict(fen, fen, `zufall ${entries.length}`));
    }
    writeFileSync(join(outDir, 'setup-positions.json'), JSON.stringify(entries));
}
