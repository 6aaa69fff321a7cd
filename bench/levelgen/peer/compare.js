// Times the level tool's crossword layout (`levelgen layout`) against the public npm crossword
// layout library on the same word sets, in one run, and reports how many words each places and
// whether each crossword is one connected piece.
//
//   npm ci && node compare.js [path/to/levelgen] [--sets N] [--repeat R] [--tool-repeat R]
//
// The sets are of the library's own kind: lists of 5 to 20 everyday words (4 to 9 letters, from the
// common sizes of the installed word lists), made from a fixed seed, so every run lays out the same.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const { spawnSync } = require("child_process");
const peer = require("crossword-layout-generator");

const args = process.argv.slice(2);
const option = (name, fallback) => {
    const at = args.indexOf(name);
    return at >= 0 ? Number(args.splice(at, 2)[1]) : fallback;
};
const setCount = option("--sets", 400);
const repeat = option("--repeat", 5);
const toolRepeat = option("--tool-repeat", 100);
const tool = args[0] || path.join(__dirname, "../../../build/tools/levelgen/levelgen");
const wordLists = "/usr/share/dict/scowl";

function commonWords() {
    const words = new Set();
    for (const size of [10, 20])
        for (const kind of ["english", "american"]) {
            const file = path.join(wordLists, `${kind}-words.${size}`);
            if (!fs.existsSync(file)) continue;
            for (const w of fs.readFileSync(file, "latin1").split("\n"))
                if (/^[a-z]{4,9}$/.test(w)) words.add(w);
        }
    return [...words].sort();
}

function makeSets(words) {
    let x = 12345n;
    const next = () => {
        x = (x * 6364136223846793005n + 1442695040888963407n) & ((1n << 64n) - 1n);
        return Number(x >> 33n);
    };
    const sets = [];
    for (let s = 0; s < setCount; ++s) {
        const size = 5 + (s % 16);
        const set = new Set();
        while (set.size < size) set.add(words[next() % words.length]);
        sets.push([...set]);
    }
    return sets;
}

// Cells of each placed word; connected when every placed word reaches every other through shared cells.
function judge(placements, given) {
    const cells = new Map();
    const parent = placements.map((_, i) => i);
    const find = (i) => (parent[i] === i ? i : (parent[i] = find(parent[i])));
    placements.forEach((p, i) => {
        for (let k = 0; k < p.word.length; ++k) {
            const key = p.vertical ? `${p.row + k},${p.col}` : `${p.row},${p.col + k}`;
            if (cells.has(key)) parent[find(i)] = find(cells.get(key));
            else cells.set(key, i);
        }
    });
    const pieces = new Set(placements.map((_, i) => find(i))).size;
    return { placed: placements.length, given, connected: pieces <= 1 };
}

function summary(name, judged, microsPerLayout, sizes) {
    const pick = judged.filter((_, i) => sizes(i));
    const placed = pick.reduce((a, j) => a + j.placed, 0), given = pick.reduce((a, j) => a + j.given, 0);
    const whole = pick.filter((j) => j.placed === j.given && j.connected).length;
    return { name, microsPerLayout, placed: (100 * placed) / given, whole: (100 * whole) / pick.length };
}

const sets = makeSets(commonWords());
const sizeOf = (i) => sets[i].length;

// The library, in this process: a first pass to warm the JIT, then the timed passes. It writes
// notes of its own scoring to the console, which are left out (and out of the time).
const peerInput = sets.map((set) => set.map((answer) => ({ answer })));
const print = console.log;
console.log = () => {};
for (const input of peerInput) peer.generateLayout(input);
let peerLayouts;
const peerStart = process.hrtime.bigint();
for (let r = 0; r < repeat; ++r) peerLayouts = peerInput.map((input) => peer.generateLayout(input));
const peerMicros = Number(process.hrtime.bigint() - peerStart) / 1e3 / (repeat * sets.length);
console.log = print;
const peerJudged = peerLayouts.map((layout, i) =>
    judge(
        layout.result
            .filter((w) => w.orientation !== "none")
            .map((w) => ({ word: w.answer, row: w.starty, col: w.startx, vertical: w.orientation === "down" })),
        sets[i].length,
    ),
);

// The tool, as a process: `levelgen layout --repeat` times the layouts alone, as the library's
// time above is its layouts alone.
const dir = fs.mkdtempSync(path.join(os.tmpdir(), "layout-peer-"));
const file = path.join(dir, "sets.json");
fs.writeFileSync(file, JSON.stringify(sets));
const run = spawnSync(tool, ["layout", file, "--repeat", String(toolRepeat)], { encoding: "utf8", maxBuffer: 1 << 30 });
fs.rmSync(dir, { recursive: true });
if (run.status !== 0) throw new Error(`${tool} layout failed: ${run.stderr}`);
const timing = /([0-9.]+) us a list/.exec(run.stderr);
if (!timing) throw new Error(`${tool} layout gave no time: ${run.stderr}`);
const toolMicros = Number(timing[1]);
const toolJudged = run.stdout
    .trim()
    .split("\n")
    .map((l, i) => judge(JSON.parse(l).words, sets[i].length));

const rows = [];
for (const [label, sizes] of [
    ["5-20 words", () => true],
    ["5-11 words", (i) => sizeOf(i) <= 11],
    ["12-20 words", (i) => sizeOf(i) >= 12],
]) {
    rows.push({ sets: label, ...summary("npm library", peerJudged, peerMicros, sizes) });
    rows.push({ sets: label, ...summary("levelgen layout", toolJudged, toolMicros, sizes) });
}
console.log(`${sets.length} sets, each laid out ${repeat} times by the library and ${toolRepeat + 1} by the tool; load ${os.loadavg()[0].toFixed(1)} on ${os.cpus().length} cores`);
console.log("sets         layout            us a layout   placed %   all placed and connected %");
for (const r of rows)
    console.log(
        `${r.sets.padEnd(12)} ${r.name.padEnd(17)} ${r.microsPerLayout.toFixed(1).padStart(11)}   ${r.placed
            .toFixed(1)
            .padStart(8)}   ${r.whole.toFixed(1).padStart(8)}`,
    );
console.log(`the tool is ${(peerMicros / toolMicros).toFixed(1)} times faster a layout`);
