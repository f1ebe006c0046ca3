// The position set of the search check (tests/engine/data/search-positions.txt), one line per
// position: "ID CATEGORY FEN". Seeded, so a new run gives the same set (stockfish at a fixed
// depth on one thread plays the middlegames).
//   node tests/oracle/search-positions.mjs [/usr/games/stockfish] > tests/engine/data/search-positions.txt
// Categories: bench (the bench suite), random (random play), mid (middlegames of stockfish games),
// tactic (a stockfish game after a random blunder), end (few pieces), mate and stalemate (few
// pieces, a mate or a stalemate within three plies). A category ending in "-nt" is searched
// without the tactical terms.
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { Chess } from 'chess.js';
import { random } from './random.mjs';

const rnd = random(22);
const pick = (list) => list[Math.floor(rnd() * list.length)];
const lines = [];
const seen = new Set();

function add(category, fen) {
    const key = fen.split(' ').slice(0, 4).join(' ');
    if (seen.has(key)) {
        return false;
    }
    seen.add(key);
    const id = `${category.replace(/-nt$/, '')}${String(lines.length + 1).padStart(3, '0')}`;
    lines.push(`${id} ${category} ${fen}`);
    return true;
}

const bench = [
    'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1',
    'r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/2N2N2/PPPP1PPP/R1BQK2R w KQkq - 0 1',
    'r2q1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R b KQ - 0 1',
    '8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1',
    '6k1/5p2/6p1/8/7p/8/6PP/6K1 b - - 0 1',
    'r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4',
    '2rr3k/pp3pp1/1nnqbN1p/3pN3/2pP4/2P3Q1/PPB4P/R4RK1 w - - 0 1',
    '6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1',
];
bench.forEach((fen) => add('bench', fen));

// Random play from the initial position.
for (let n = 0; n < 120; ) {
    const chess = new Chess();
    const plies = 6 + Math.floor(rnd() * 50);
    for (let i = 0; i < plies && !chess.isGameOver(); ++i) {
        chess.move(pick(chess.moves()));
    }
    if (!chess.isGameOver() && add(n % 10 === 9 ? 'random-nt' : 'random', chess.fen())) {
        ++n;
    }
}

// Stockfish games: a few random opening plies, then its moves at a fixed depth.
const engine = spawn(process.argv[2] || '/usr/games/stockfish');
const output = createInterface({ input: engine.stdout });
const waiting = [];
output.on('line', (line) => {
    if (waiting.length > 0 && line.startsWith(waiting[0].prefix)) {
        waiting.shift().resolve(line);
    }
});
const ask = (command, prefix) =>
    new Promise((resolve) => {
        waiting.push({ prefix, resolve });
        engine.stdin.write(command + '\n');
    });
await ask('uci', 'uciok');
engine.stdin.write('setoption name Threads value 1\nsetoption name Hash value 16\n');
await ask('isready', 'readyok');

async function bestMove(chess) {
    engine.stdin.write(`position fen ${chess.fen()}\n`);
    const line = await ask('go depth 8', 'bestmove');
    return line.split(' ')[1];
}

async function game(openingPlies, plies, blunderAt) {
    const chess = new Chess();
    for (let i = 0; i < plies && !chess.isGameOver(); ++i) {
        if (i < openingPlies || i === blunderAt) {
            chess.move(pick(chess.moves()));
        } else {
            chess.move(await bestMove(chess));
        }
    }
    return chess.isGameOver() ? null : chess.fen();
}

for (let n = 0; n < 40; ) {
    const fen = await game(2 + Math.floor(rnd() * 5), 20 + Math.floor(rnd() * 24), -1);
    if (fen && add(n % 10 === 9 ? 'mid-nt' : 'mid', fen)) {
        ++n;
    }
}
for (let n = 0; n < 40; ) {
    const plies = 16 + Math.floor(rnd() * 30);
    const fen = await game(2 + Math.floor(rnd() * 5), plies, plies - 1);
    if (fen && add('tactic', fen)) {
        ++n;
    }
}
engine.stdin.end();
engine.kill();

// Few pieces placed at random: both kings and the given pieces (upper case white).
function placed(pieces, edgeKing) {
    for (;;) {
        const board = Array.from({ length: 8 }, () => Array(8).fill(''));
        const free = () => {
            for (;;) {
                const r = Math.floor(rnd() * 8);
                const c = Math.floor(rnd() * 8);
                if (!board[r][c]) {
                    return [r, c];
                }
            }
        };
        const weak = rnd() < 0.5 ? 'k' : 'K';
        let [r, c] = free();
        if (edgeKing) {
            r = pick([0, 7]);
            c = Math.floor(rnd() * 8);
            if (rnd() < 0.5) {
                [r, c] = [c, r];
            }
        }
        board[r][c] = weak;
        const other = weak === 'k' ? 'K' : 'k';
        [r, c] = free();
        board[r][c] = other;
        for (const p of pieces) {
            const piece = weak === 'k' ? p : p === p.toUpperCase() ? p.toLowerCase() : p.toUpperCase();
            for (;;) {
                [r, c] = free();
                if (piece.toLowerCase() !== 'p' || (r > 0 && r < 7)) {
                    break;
                }
            }
            board[r][c] = piece;
        }
        const rows = board.map((row) => {
            let text = '';
            let empty = 0;
            for (const sq of row) {
                if (sq) {
                    text += (empty || '') + sq;
                    empty = 0;
                } else {
                    ++empty;
                }
            }
            return text + (empty || '');
        });
        const side = rnd() < 0.5 ? 'w' : 'b';
        const fen = `${rows.join('/')} ${side} - - 0 1`;
        try {
            const chess = new Chess(fen);
            // The side not to move must not stand in check.
            const flipped = new Chess(fen.replace(` ${side} `, side === 'w' ? ' b ' : ' w '));
            if (!chess.isGameOver() && !flipped.inCheck()) {
                return chess;
            }
        } catch {
            // an impossible placement: try again
        }
    }
}

// A line of at most `depth` plies from here ends in mate or stalemate.
function reaches(chess, depth, test) {
    if (test(chess)) {
        return true;
    }
    if (depth === 0 || chess.isGameOver()) {
        return false;
    }
    for (const move of chess.moves()) {
        chess.move(move);
        const found = reaches(chess, depth - 1, test);
        chess.undo();
        if (found) {
            return true;
        }
    }
    return false;
}

const sets = [['Q'], ['R'], ['P'], ['R', 'p'], ['Q', 'p'], ['R', 'r'], ['B', 'N'], ['P', 'p'], ['R', 'P', 'r'], ['Q', 'q']];
for (let n = 0; n < 50; ) {
    if (add(n % 10 === 9 ? 'end-nt' : 'end', placed(pick(sets), false).fen())) {
        ++n;
    }
}
for (const [category, test, count] of [
    ['mate', (c) => c.isCheckmate(), 30],
    ['stalemate', (c) => c.isStalemate(), 30],
]) {
    for (let n = 0; n < count; ) {
        const chess = placed(pick([['Q'], ['R'], ['Q', 'p'], ['R', 'p'], ['P'], ['Q', 'P']]), true);
        if (reaches(chess, 3, test) && add(category, chess.fen())) {
            ++n;
        }
    }
}

console.log(lines.join('\n'));
