// A position's legal moves in long algebraic form, sorted, promotions only to a queen (as the
// engine generates them).
export function legalMoves(chess) {
    return chess
        .moves({ verbose: true })
        .filter((m) => !m.promotion || m.promotion === 'q')
        .map((m) => m.lan)
        .sort();
}
