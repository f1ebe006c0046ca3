// Chooses the book's lines from the opening data: per ECO code the line that runs along the trunk
// of that code's variations (the moves most of its named lines share), avoiding gambits and
// curiosities, and ends it a little after the first position named with that code; a fixed choice
// names the whole line instead.

// Variation names that mark a sideline rather than a main line.
const OFFBEAT = /Gambit|Countergambit|Trap|Mate\b|Swindle|Spike|Myers|Zilbermints|Halloween|Hammerschlag|Fool|Beginner/;

function variationPart(name) {
    const i = name.indexOf(':');
    return i < 0 ? '' : name.slice(i + 1);
}

function sanKey(sans) {
    return sans.join(' ');
}

// The trunk of a code: from the start, follow the move that most of the remaining lines play
// while at least two lines share it; end at the last point that is itself a named line.
function trunkLine(rows) {
    let candidates = rows.filter((r) => !OFFBEAT.test(variationPart(r.name)));
    if (candidates.length === 0) candidates = rows;
    let current = candidates;
    let lastEnd = null;
    for (let depth = 0; ; ++depth) {
        const endsHere = current.find((r) => r.sans.length === depth);
        if (endsHere) lastEnd = endsHere;
        const longer = current.filter((r) => r.sans.length > depth);
        if (longer.length === 0) break;
        const counts = new Map();
        for (const r of longer) counts.set(r.sans[depth], (counts.get(r.sans[depth]) ?? 0) + 1);
        let best = null;
        let bestCount = -1;
        for (const [san, count] of counts) {
            if (count > bestCount) {
                best = san;
                bestCount = count;
            }
        }
        if (bestCount < 2 && lastEnd) break;
        current = longer.filter((r) => r.sans[depth] === best);
    }
    return lastEnd;
}

// A fixed line: the given moves must be a named line of the code or the start of one.
function fixedLine(rows, code, text) {
    const sans = text.split(/\s+/).filter((t) => t && !/^\d+\.$/.test(t));
    const key = sanKey(sans);
    const exact = rows.find((r) => sanKey(r.sans) === key);
    if (exact) return exact;
    const longer = rows.find((r) => sanKey(r.sans.slice(0, sans.length)) === key);
    if (!longer) throw new Error(`${code}: "${text}" is no line of the code`);
    return cutLine(longer, sans.length);
}

// Half-moves up to the first position of the line that the data names with the line's code.
function entryLength(named, code, sans) {
    for (let i = 1; i <= sans.length; ++i) {
        if (named.has(`${code} ${sanKey(sans.slice(0, i))}`)) return i;
    }
    return sans.length;
}

function cutLine(line, length) {
    return { ...line, sans: line.sans.slice(0, length), moves: line.moves.slice(0, length) };
}

export function chooseLines(rows, { skip, fixed, extra, maxHalfMoves, beyondEntry }) {
    const byCode = new Map();
    const named = new Set();
    for (const r of rows) {
        if (!byCode.has(r.eco)) byCode.set(r.eco, []);
        byCode.get(r.eco).push(r);
        named.add(`${r.eco} ${sanKey(r.sans)}`);
    }
    for (const code of [...Object.keys(fixed), ...Object.keys(extra)]) {
        if (!byCode.has(code)) throw new Error(`${code}: no such code in the data`);
    }
    const chosen = [];
    for (const code of [...byCode.keys()].sort()) {
        if (skip.includes(code)) continue;
        const list = byCode.get(code);
        let main;
        if (fixed[code]) {
            main = fixedLine(list, code, fixed[code]);
        } else {
            const trunk = trunkLine(list);
            main = cutLine(trunk, Math.min(trunk.sans.length, entryLength(named, code, trunk.sans) + beyondEntry));
        }
        const lines = [main];
        for (const text of extra[code] ?? []) lines.push(fixedLine(list, code, text));
        for (const line of lines) {
            const cut = cutLine(line, Math.min(line.sans.length, maxHalfMoves));
            chosen.push({ eco: code, name: cut.name, sans: cut.sans, moves: cut.moves });
        }
    }
    return chosen;
}
