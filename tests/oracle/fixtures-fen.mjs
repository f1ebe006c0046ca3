// FEN texts with chess.js's legal moves and perft counts, for the FEN routines and tavrel-cli.
// Writes fen-positions.json: positions from seeded random play and from games that promote again
// and again, each with its FEN, whether its piece counts are ones that promotions can reach (per
// colour one king, the pawns and the pieces beyond the start's at most eight), its legal moves in
// coordinate form and the perft count to depth 3. Writes fen-perft.json: the six standard perft
// positions with their counts to depth 4. Our engine promotes to one piece (a queen), so every
// list and count here takes a promotion once: only the queen promotion is followed.
import { writeFileSync } from 'node:fs';
import { availableParallelism } from 'node:os';
import { join } from 'node:path';
import { Worker, isMainThread, parentPort, workerData } from 'node:worker_threads';
import { Chess } from 'chess.js';
import { legalMoves } from './legal-moves.mjs';
import { promotionsReach } from './limits.mjs';
import { random } from './random.mjs';

// Perft over chess.js's internal generator (as its own perft does), promotions once.
function perft(chess, depth) {
    if (depth === 0) return 1;
    const color = chess._turn;
    let nodes = 0;
    for (const move of chess._moves({ legal: false })) {
        if (move.promotion && move.promotion !== 'q') continue;
        chess._makeMove(move);
        if (!chess._isKingAttacked(color)) {
            nodes += depth === 1 ? 1 : perft(chess, depth - 1);
        }
        chess._undoMove();
    }
    return nodes;
}

// Worker side: counts the FEN texts it is sent.
if (!isMainThread && workerData === 'fixtures-fen-perft') {
    parentPort.on('message', ({ index, fen, depth }) => {
        parentPort.postMessage({ index, nodes: perft(new Chess(fen), depth) });
    });
}

// Counts every task ({fen, depth}) on a pool of worker threads; the results keep the task order.
async function perftAll(tasks) {
    const results = new Array(tasks.length);
    let next = 0;
    const size = Math.max(1, Math.min(8, availableParallelism(), tasks.length));
    const workers = Array.from({ length: size }, () => new Worker(new URL(import.meta.url), { workerData: 'fixtures-fen-perft' }));
    await Promise.all(
        workers.map(
            (worker) =>
                new Promise((resolve, reject) => {
                    const give = () => {
                        if (next >= tasks.length) return resolve();
                        const index = next++;
                        worker.postMessage({ index, ...tasks[index] });
                    };
                    worker.on('message', ({ index, nodes }) => {
                        results[index] = nodes;
                        give();
                    });
                    worker.on('error', reject);
                    give();
                }),
        ),
    );
    await Promise.all(workers.map((w) => w.terminate()));
    return results;
}

function withinLimits(fen) {
    return promotionsReach(fen.split(' ')[0]);
}

// Flags of chess.js's internal moves (its BITS table).
const CAPTURE = 2;
const BIG_PAWN = 4;
const EP_CAPTURE = 8;
const PROMOTION = 16;
const CASTLE = 32 | 64;

// Random play that favours the moves whose rules are easy to get wrong.
function weight(m) {
    let w = 1;
    if (m.flags & PROMOTION) w += 6;
    if (m.flags & EP_CAPTURE) w += 10;
    if (m.flags & CASTLE) w += 6;
    if (m.flags & CAPTURE) w += 2;
    if (m.flags & BIG_PAWN) w += 2;
    if ((m.piece === 'k' || m.piece === 'r') && !(m.flags & CASTLE)) w *= 0.3;
    return w;
}

// Games that promote again and again: three queens, and nine queens against a promoted knight.
const PROMOTIONS = [
    ['7k/PPP5/8/8/8/8/8/K7 w - - 0 1', 'a7a8q h8h7 b7b8q h7h6 c7c8q h6h5'],
    [
        '8/PPPPPPPP/8/8/8/8/6pp/Q3K2k w - - 0 1',
        'a7a8q g2g1n c7c8q g1e2 d7d8q e2g1 e7e8q g1e2 f7f8q e2g1 g7g8q g1e2 h7h8q e2g1 b7b8q g1f3',
    ],
];

const STANDARD = [
    'rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1',
    'r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1',
    '8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1',
    'r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1',
    'rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8',
    'r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10',
];

export default async function (outDir) {
    const next = random(20260315);
    const positions = [];
    const seen = new Set();
    let game = 0;
    while (positions.length < 300) {
        game++;
        const chess = new Chess();
        // Played on chess.js's internal moves, which is much faster than its public ones.
        for (let ply = 0; ply < 200; ply++) {
            const moves = chess._moves({ legal: true });
            if (moves.length === 0) break;
            const fen = chess.fen();
            const epCapture = moves.some((m) => m.flags & EP_CAPTURE);
            const interesting =
                chess._isKingAttacked(chess._turn) || moves.some((m) => m.flags & (PROMOTION | CASTLE));
            if ((epCapture || next() < (interesting ? 0.3 : 0.05)) && !seen.has(fen)) {
                seen.add(fen);
                const ok = withinLimits(fen);
                positions.push({
                    fen,
                    quelle: `partie ${game} halbzug ${ply}`,
                    grenzenOk: ok,
                    zuege: ok ? legalMoves(chess) : [],
                });
            }
            let total = 0;
            for (const m of moves) total += weight(m);
            let pick = next() * total;
            let chosen = moves[moves.length - 1];
            for (const m of moves) {
                pick -= weight(m);
                if (pick < 0) {
                    chosen = m;
                    break;
                }
            }
            chess._makeMove(chosen);
        }
    }
    PROMOTIONS.forEach(([start, line], k) => {
        const chess = new Chess(start);
        line.split(' ').forEach((move, ply) => {
            chess.move(move);
            const fen = chess.fen();
            positions.push({
                fen,
                quelle: `wandlungen ${k + 1} halbzug ${ply + 1}`,
                grenzenOk: withinLimits(fen),
                zuege: legalMoves(chess),
            });
        });
    });
    // Depth 3 for the random positions; depth 4 for the standard ones, split by their first move.
    const counted = positions.filter((p) => p.grenzenOk);
    const tasks = counted.map((p) => ({ fen: p.fen, depth: 3 }));
    const split = STANDARD.map((fen) => {
        const chess = new Chess(fen);
        return chess
            .moves({ verbose: true })
            .filter((m) => !m.promotion || m.promotion === 'q')
            .map((m) => {
                chess.move(m);
                const after = chess.fen();
                chess.undo();
                return after;
            });
    });
    for (const list of split) for (const fen of list) tasks.push({ fen, depth: 3 });
    const nodes = await perftAll(tasks);
    counted.forEach((p, i) => (p.perft3 = nodes[i]));
    for (const p of positions) p.perft3 ??= 0;
    let at = counted.length;
    const standard = STANDARD.map((fen, k) => {
        const sum = nodes.slice(at, at + split[k].length).reduce((a, b) => a + b, 0);
        at += split[k].length;
        return { fen, tiefe: 4, knoten: sum };
    });
    writeFileSync(join(outDir, 'fen-positions.json'), JSON.stringify(positions));
    writeFileSync(join(outDir, 'fen-perft.json'), JSON.stringify(standard));
}
