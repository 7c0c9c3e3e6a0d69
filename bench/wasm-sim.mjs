// The headless sim as WebAssembly under node against the same sim built
// natively with the same compiler (clang), on the same seeded ride: frames per
// second of each and their ratio. Both must print the same summary.
//   node bench/wasm-sim.mjs NATIVE_BINARY WASM_SCRIPT [seconds]
import { execFileSync } from 'node:child_process';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [native, wasm, secondsArg] = process.argv.slice(2);
if (!native || !wasm) {
  console.error('usage: node bench/wasm-sim.mjs NATIVE_BINARY WASM_SCRIPT [seconds]');
  process.exit(2);
}
const seconds = Number(secondsArg || 600);
const fps = 60;
const frames = seconds * fps;
const runs = 3;
const scratch = mkdtempSync(join(tmpdir(), 'motolane-bench-'));

function ride(kind, rideSeconds, run) {
  const flags = ['sim', '--seconds', String(rideSeconds), '--seed', '7', '--mode', 'freeride', '--density', '60',
                 '--json', '--prefs', join(scratch, `${kind}-${rideSeconds}-${run}.db`)];
  const [program, args] = kind === 'native' ? [native, flags] : [process.execPath, [wasm, ...flags]];
  const start = process.hrtime.bigint();
  const out = execFileSync(program, args, { maxBuffer: 1 << 26 }).toString();
  return { seconds: Number(process.hrtime.bigint() - start) / 1e9, out };
}

// The best of a few runs, less the start-up (a ride of no frames).
function measure(kind) {
  let best = Infinity;
  let out = '';
  for (let run = 0; run < runs; ++run) {
    const empty = ride(kind, 0, run).seconds;
    const full = ride(kind, seconds, run);
    best = Math.min(best, full.seconds - empty);
    out = full.out;
  }
  return { perFrame: best / frames, out };
}

const n = measure('native');
const w = measure('wasm');
if (n.out !== w.out) {
  console.error('wasm-sim: the WebAssembly ride differs from the native one');
  process.exit(1);
}
const us = (s) => (s * 1e6).toFixed(1);
console.log(`wasm-sim: ${seconds} s seeded free ride at density 60 (${frames} frames), best of ${runs}, start-up taken off`);
console.log(`  native (clang):   ${us(n.perFrame)} us a frame, ${Math.round(1 / n.perFrame)} frames/s`);
console.log(`  wasm (node ${process.versions.node}): ${us(w.perFrame)} us a frame, ${Math.round(1 / w.perFrame)} frames/s`);
console.log(`  wasm / native: ${(w.perFrame / n.perFrame).toFixed(2)} x the native time (target <= 1.4x)`);
