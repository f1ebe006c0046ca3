// Checks a game with chess.js: node check-game.mjs GAME.json
// GAME.json: {"fen": start FEN or omitted, "moves": ["e2e4", "e7e8q", ...]}.
// Prints one JSON line: {"legal": true|false, "bad": index of the first illegal move or -1,
// "fen", "checkmate", "stalemate", "insufficient", "check", "turn"}.
import { readFileSync } from 'node:fs';
import { Chess } from 'chess.js';

const game = JSON.parse(readFileSync(process.argv[2], 'utf8'));
const chess = game.fen ? new Chess(game.fen) : new Chess();
let bad = -1;
for (let i = 0; i < game.moves.length; i++) {
    const m = game.moves[i];
    try {
        chess.move({ from: m.slice(0, 2), to: m.slice(2, 4), promotion: m.length > 4 ? m[4] : undefined });
    } catch {
        bad = i;
        break;
    }
}
console.log(JSON.stringify({
    legal: bad < 0,
    bad,
    fen: chess.fen(),
    checkmate: chess.isCheckmate(),
    stalemate: chess.isStalemate(),
    insufficient: chess.isInsufficientMaterial(),
    check: chess.inCheck(),
    turn: chess.turn(),
}));
