// Whether a FEN placement holds only piece counts that promotions can reach: per colour at most
// one king, and the pawns plus the pieces beyond the start's (one queen, two of each other
// kind) at most eight.
export function promotionsReach(placement) {
    const counts = {};
    for (const c of placement) {
        if (/[a-zA-Z]/.test(c)) counts[c] = (counts[c] || 0) + 1;
    }
    const start = { q: 1, r: 2, b: 2, n: 2 };
    return ['w', 'b'].every((colour) => {
        const count = (kind) => counts[colour === 'w' ? kind.toUpperCase() : kind] || 0;
        let promoted = 0;
        for (const [kind, n] of Object.entries(start)) promoted += Math.max(0, count(kind) - n);
        return count('k') <= 1 && count('p') + promoted <= 8;
    });
}
