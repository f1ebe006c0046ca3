// PGN files made by other tools, with the final position of each game, for the PGN reader.
//
// pgn-chessjs.pgn: random games by chess.js (40 to 120 half-moves, promotions, castling and
// en passant favoured; some start from a FEN, some with black to move or with an en-passant
// capture as the first move). pgn-annotated.pgn: chess.js games written in the PGN import
// format with comments over several lines and after ";", escape lines, nested variations, NAGs
// and suffix glyphs, "1..." and "1. ..." before black moves, glued or missing move numbers,
// lower-case promotion letters and CR LF line ends; pgn-annotated-standard.pgn those of them
// without ";" comments, escape lines and lower-case promotions. pgn-extract-*.pgn: the random
// games and the standard annotated ones re-written by Debian's pgn-extract in its export formats
// (SAN, German SAN, long algebraic forms, UCI, no move numbers, FEN comments, comment lines).
//
// pgn-games.json: { pgnExtract: true | "why not", files: { name: [game] } } where a game is
// { plies, fen, san, white, black, result }: fen is chess.js's final position with the
// en-passant field only when a pawn of the side to move stands beside the pawn that has just
// made a double step, and the half-move clock dropped (placement, side, castling, ep, move
// number); san the mainline in chess.js's SAN (for the files that are written in SAN).
import { execFileSync } from 'node:child_process';
import { existsSync, writeFileSync } from 'node:fs';
import { delimiter, join } from 'node:path';
import { Chess } from 'chess.js';
import { random } from './random.mjs';

const next = random(20260412);
const pick = (list) => list[Math.floor(next() * list.length)];
const chance = (p) => next() < p;

// Random play on chess.js's internal moves (much faster than its public ones), favouring the
// moves whose rules are easy to get wrong, and mates. Flags of its BITS table:
const CAPTURE = 2;
const BIG_PAWN = 4;
const EP_CAPTURE = 8;
const PROMOTION = 16;
const CASTLE = 32 | 64;

function weight(chess, m, preferMate) {
    let w = 1;
    if (m.flags & PROMOTION) w += 8;
    if (m.flags & EP_CAPTURE) w += 12;
    if (m.flags & CASTLE) w += 8;
    if (m.flags & CAPTURE) w += 2;
    if (m.flags & BIG_PAWN) w += 2;
    if ((m.piece === 'k' || m.piece === 'r') && !(m.flags & CASTLE)) w *= 0.3;
    chess._makeMove(m);
    if (chess._isKingAttacked(chess._turn)) w += preferMate && chess._moves({ legal: true }).length === 0 ? 200 : 1;
    chess._undoMove();
    return w;
}

const algebraic = (sq) => 'abcdefgh'[sq & 15] + (8 - (sq >> 4));

// Plays a weighted random move (or the first that passes the filter) and returns chess.js's
// public record of it. Mates are favoured from the 40th half-move on.
function playRandom(chess, filter = null, preferMate = false) {
    const moves = chess._moves({ legal: true });
    let chosen = filter ? moves.find(filter) : null;
    if (!chosen) {
        const weights = moves.map((m) => weight(chess, m, preferMate));
        let at = next() * weights.reduce((a, b) => a + b, 0);
        chosen = moves[moves.length - 1];
        for (let i = 0; i < moves.length; i++) {
            at -= weights[i];
            if (at < 0) {
                chosen = moves[i];
                break;
            }
        }
    }
    return chess.move({ from: algebraic(chosen.from), to: algebraic(chosen.to), promotion: chosen.promotion });
}

// Placement, side, castling, ep (by the rule above) and move number.
function finalFen(chess) {
    const f = chess.fen({ forceEnpassantSquare: true }).split(' ');
    if (f[3] !== '-') {
        const file = f[3].charCodeAt(0) - 97;
        const rank = f[1] === 'w' ? 5 : 4; // of the pawn that made the double step
        const own = f[1] === 'w' ? 'P' : 'p';
        const beside = [file - 1, file + 1].filter((x) => x >= 0 && x < 8);
        const board = chess.board();
        const ok = beside.some((x) => {
            const sq = board[8 - rank][x];
            return sq && (sq.color === 'w' ? 'P' : 'p') === own && sq.type === 'p';
        });
        if (!ok) f[3] = '-';
    }
    return [f[0], f[1], f[2], f[3], f[5]].join(' ');
}

function resultOf(chess) {
    if (chess.isCheckmate()) return chess.turn() === 'w' ? '0-1' : '1-0';
    if (chess.isDraw() || chess.isStalemate()) return '1/2-1/2';
    return '*';
}

// A start position from early random play (so it stays within 2 officers of a kind), with the
// side to move given and, when asked, an en-passant capture possible.
function startFen(blackToMove, withEp) {
    for (;;) {
        const chess = new Chess();
        const plies = 8 + Math.floor(next() * 20);
        for (let i = 0; i < plies && !chess.isGameOver(); i++) playRandom(chess);
        for (let i = 0; i < 60 && !chess.isGameOver(); i++) {
            const epNow = chess._moves({ legal: true }).some((m) => m.flags & EP_CAPTURE);
            if ((chess.turn() === 'b') === blackToMove && (!withEp || epNow)) return chess.fen();
            // Double steps make en-passant chances.
            playRandom(chess, withEp && chance(0.7) ? (m) => m.flags & BIG_PAWN : null);
        }
    }
}

const NAMES = [
    ['Anna Alt', 'Bert Berg'],
    ['Müller, Jürgen', 'Søren Åberg'],
    ['Tavrel 3.49', 'Gast'],
    ['Ørsted', 'Smith, J.'],
];

// One random game: its chess.js object and the SAN of its moves.
function randomGame(index, options = {}) {
    const chess = options.fen ? new Chess(options.fen) : new Chess();
    const target = 40 + Math.floor(next() * 81);
    const moves = [];
    for (let i = 0; i < target && !chess.isGameOver(); i++) {
        moves.push(playRandom(chess, i === 0 && options.epFirst ? (m) => m.flags & EP_CAPTURE : null, i >= 40));
    }
    const [white, black] = NAMES[index % NAMES.length];
    chess.setHeader('Event', `Random ${index + 1}`);
    chess.setHeader('Site', 'chess.js');
    chess.setHeader('Date', index % 3 === 0 ? '????.??.??' : `2024.${String((index % 12) + 1).padStart(2, '0')}.15`);
    chess.setHeader('Round', String(index + 1));
    chess.setHeader('White', white);
    chess.setHeader('Black', black);
    chess.setHeader('Result', resultOf(chess));
    return { chess, moves };
}

function expectation(chess, moves, withSan = true) {
    return {
        plies: moves.length,
        fen: finalFen(chess),
        san: withSan ? moves.map((m) => m.san) : null,
        white: chess.getHeaders().White ?? '',
        black: chess.getHeaders().Black ?? '',
        result: chess.getHeaders().Result ?? '',
    };
}

// The import format written by hand from a game's moves. Features: comments, multiline,
// semicolon, escape, variations, nags, glyphs, numbers ("normal" | "none" | "glued"),
// blackDots ("1..." | "1. ..."), lowerPromotion, crlf.
function annotated(index, fen, moves, result, features) {
    const out = [];
    const tags = [`[Event "Annotated ${index + 1}"]`, '[Site "hand"]', '[White "Weiß"]', '[Black "Schwarz"]', `[Result "${result}"]`];
    if (fen) tags.push('[SetUp "1"]', `[FEN "${fen}"]`);
    let interrupted = true;
    const startMove = Number((fen ?? 'x w - - 0 1').split(' ')[5]);
    const blackFirst = fen ? fen.split(' ')[1] === 'b' : false;
    const board = new Chess(fen ?? undefined);
    if (features.comments) out.push('{Before the first move,\nover two lines.}');
    moves.forEach((m, i) => {
        const ply = i + (blackFirst ? 1 : 0);
        const number = startMove + Math.floor(ply / 2);
        const white = ply % 2 === 0;
        if (features.numbers !== 'none') {
            if (white) out.push(`${number}.`);
            else if (interrupted) out.push(features.blackDots === '1. ...' ? `${number}. ...` : `${number}...`);
        }
        let san = m.san;
        if (features.lowerPromotion && m.promotion) san = san.replace(/=([NBRQ])/, (_, p) => '=' + p.toLowerCase());
        if (features.glyphs && chance(0.15)) san += pick(['!', '?', '!?', '?!', '!!', '??']);
        out.push(san);
        interrupted = false;
        if (features.nags && chance(0.15)) {
            out.push(`$${1 + Math.floor(next() * 20)}`);
            interrupted = true;
        }
        if (features.comments && chance(0.15)) {
            out.push(pick(['{good}', '{[%clk 0:01:23] clock}', '{a comment with (parentheses) and ; semicolon}']));
            interrupted = true;
        }
        if (features.multiline && chance(0.08)) {
            out.push('{a comment\nover\nthree lines}');
            interrupted = true;
        }
        if (features.variations && chance(0.12)) {
            const alternatives = board.moves({ verbose: true }).filter((x) => x.san !== m.san);
            if (alternatives.length) {
                const alt = pick(alternatives);
                const side = new Chess(board.fen());
                side.move(alt);
                const vnumber = white ? `${number}.` : `${number}...`;
                let text = `(${vnumber} ${alt.san}`;
                const reply = side.moves();
                if (reply.length) {
                    const r = pick(reply);
                    text += ` {inside} ${r}`;
                    if (chance(0.5) && reply.length > 1) text += ` (${white ? `${number}...` : `${number + 1}.`} ${pick(reply.filter((x) => x !== r))} $2)`;
                }
                out.push(text + ')');
                interrupted = true;
            }
        }
        board.move(m);
        if (features.semicolon && chance(0.06)) {
            out.push('; rest of the line (no variation\n');
            interrupted = true;
        }
        if (features.escape && chance(0.05)) {
            out.push('\n%escaped line { not a comment\n');
            interrupted = true;
        }
    });
    out.push(result);
    // Lines of about 70 characters.
    const lines = [];
    let line = '';
    for (const token of out) {
        const parts = token.split('\n');
        parts.forEach((part, k) => {
            if (k > 0) {
                lines.push(line);
                line = '';
            }
            if (part === '') return;
            if (line.length + part.length + 1 > 70 && line !== '') {
                lines.push(line);
                line = '';
            }
            const glued = features.numbers === 'glued' && /\d\.+$/.test(line);
            line += (line === '' || glued ? '' : ' ') + part;
        });
    }
    if (line !== '') lines.push(line);
    const nl = features.crlf ? '\r\n' : '\n';
    return tags.join(nl) + nl + nl + lines.map((l) => l.trimEnd()).join(nl) + nl;
}

function findPgnExtract() {
    const dirs = (process.env.PATH ?? '').split(delimiter).concat(['/usr/games', '/usr/bin', '/usr/local/bin']);
    for (const d of dirs) {
        const p = join(d, 'pgn-extract');
        if (existsSync(p)) return p;
    }
    return null;
}

export default async function (outDir) {
    const files = {};
    const counts = { promotion: 0, underpromotion: 0, enPassant: 0, shortCastle: 0, longCastle: 0, mate: 0 };

    // Random games, some from a FEN.
    const games = [];
    for (let i = 0; i < 40; i++) {
        let options = {};
        if (i % 8 === 5) options = { fen: startFen(false, false) };
        if (i % 8 === 6) options = { fen: startFen(true, false) };
        if (i % 8 === 7) options = { fen: startFen(i % 16 === 7, true), epFirst: true };
        const g = randomGame(i, options);
        for (const m of g.moves) {
            if (m.promotion) counts.promotion++;
            if (m.promotion && m.promotion !== 'q') counts.underpromotion++;
            if (m.flags.includes('e')) counts.enPassant++;
            if (m.flags.includes('k')) counts.shortCastle++;
            if (m.flags.includes('q')) counts.longCastle++;
        }
        if (g.chess.isCheckmate()) counts.mate++;
        games.push(g);
    }
    for (const [k, v] of Object.entries(counts)) {
        if (v === 0) throw new Error(`fixtures-pgn: no game with ${k}; change the seed`);
    }
    writeFileSync(join(outDir, 'pgn-chessjs.pgn'), games.map((g) => g.chess.pgn()).join('\n\n') + '\n');
    files['pgn-chessjs.pgn'] = games.map((g) => expectation(g.chess, g.moves));

    // Hand-annotated games in the import format.
    const styles = [
        { comments: true, multiline: true, semicolon: true, escape: true, variations: true, nags: true, glyphs: true, numbers: 'normal', blackDots: '1...' },
        { comments: true, variations: true, nags: true, numbers: 'normal', blackDots: '1. ...', crlf: true },
        { comments: true, glyphs: true, numbers: 'none' },
        { nags: true, variations: true, numbers: 'glued', blackDots: '1...' },
        { comments: true, multiline: true, semicolon: true, escape: true, lowerPromotion: true, numbers: 'normal', blackDots: '1...', crlf: true },
    ];
    const annotatedTexts = [];
    const annotatedGames = [];
    const standard = [];
    for (let i = 0; i < 10; i++) {
        const features = styles[i % styles.length];
        const fen = i % 4 === 3 ? startFen(true, false) : null;
        const g = randomGame(100 + i, fen ? { fen } : {});
        const result = resultOf(g.chess);
        const text = annotated(i, fen, g.moves, result, features);
        // chess.js reads all of it but escape lines and lower-case promotions.
        if (!features.escape && !features.lowerPromotion) {
            const check = new Chess();
            check.loadPgn(text);
            if (finalFen(check) !== finalFen(g.chess)) throw new Error(`fixtures-pgn: annotated game ${i + 1} reads back wrong`);
        }
        annotatedTexts.push(text);
        annotatedGames.push({ ...expectation(g.chess, g.moves, false), white: 'Weiß', black: 'Schwarz' });
        standard.push(!features.semicolon && !features.escape && !features.lowerPromotion);
    }
    writeFileSync(join(outDir, 'pgn-annotated.pgn'), annotatedTexts.join('\n'));
    files['pgn-annotated.pgn'] = annotatedGames;
    // pgn-extract reads neither ";" comments nor escape lines.
    writeFileSync(join(outDir, 'pgn-annotated-standard.pgn'), annotatedTexts.filter((_, i) => standard[i]).join('\n'));
    files['pgn-annotated-standard.pgn'] = annotatedGames.filter((_, i) => standard[i]);

    // The same games re-written by pgn-extract.
    const pgnExtract = findPgnExtract();
    let pgnExtractState = true;
    if (!pgnExtract) {
        pgnExtractState = 'pgn-extract is not installed (tools/build.sh test installs it)';
    } else {
        const runs = [
            ['pgn-extract-san.pgn', 'pgn-chessjs.pgn', [], true],
            ['pgn-extract-german.pgn', 'pgn-chessjs.pgn', ['-WsanBSLTDK'], false],
            ['pgn-extract-lalg.pgn', 'pgn-chessjs.pgn', ['-Wlalg'], false],
            ['pgn-extract-halg.pgn', 'pgn-chessjs.pgn', ['-Whalg'], false],
            ['pgn-extract-elalg.pgn', 'pgn-chessjs.pgn', ['-Welalg'], false],
            ['pgn-extract-xolalg.pgn', 'pgn-chessjs.pgn', ['-Wxolalg'], false],
            ['pgn-extract-uci.pgn', 'pgn-chessjs.pgn', ['-Wuci'], false],
            ['pgn-extract-nonumbers.pgn', 'pgn-chessjs.pgn', ['--nomovenumbers', '--nochecks'], false],
            ['pgn-extract-fencomments.pgn', 'pgn-chessjs.pgn', ['--fencomments', '-w60'], true],
            ['pgn-extract-annotated.pgn', 'pgn-annotated-standard.pgn', ['--commentlines'], false],
        ];
        for (const [name, source, args, withSan] of runs) {
            execFileSync(pgnExtract, ['-s', ...args, '-o', join(outDir, name), join(outDir, source)], { stdio: ['ignore', 'ignore', 'pipe'] });
            files[name] = files[source].map((g) => ({ ...g, san: withSan ? g.san : null }));
        }
    }
    writeFileSync(join(outDir, 'pgn-games.json'), JSON.stringify({ pgnExtract: pgnExtractState, counts, files }));
}
