// A long run of the real program: the desktop host (offscreen) watches a fast 9-seat dev-server
// table of bots for many hands while the server drops its link every so often. Prints the
// crashes, the re-syncs that matched the server's table, and how the process grows: resident
// memory, its anonymous part and what of it the C allocator has handed out or holds freed
// (each with its slope per 100 hands from hand 100 on, and a table at hands 50, 100, 200,
// 500 and 1000), open files, threads, items in the window, running tweens and the view pools.
//   node bench/node/soak.js [--hands 1000] [--drop-every 50] [--binary path/to/brivane-table]
// Linux (it reads /proc); default binary build/release. Run by hand; not a test.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { Driver, REPO } = require('../../tools/e2e/driver');
const t = require('../../tools/e2e/table');

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function parse(argv) {
  const opts = { hands: 1000, dropEvery: 50, binary: path.join(REPO, 'build/release/app/brivane-table') };
  for (let i = 0; i < argv.length; i++) {
    const flag = argv[i];
    const value = () => {
      if (i + 1 >= argv.length) throw new Error(`${flag} needs a value`);
      return argv[++i];
    };
    if (flag === '--hands') opts.hands = Number(value());
    else if (flag === '--drop-every') opts.dropEvery = Number(value());
    else if (flag === '--binary') opts.binary = path.resolve(value());
    else throw new Error(`unknown option ${flag}`);
  }
  if (!(opts.hands >= 1 && opts.dropEvery >= 1)) throw new Error('--hands and --drop-every take whole numbers of 1 or more');
  return opts;
}

/**
 * Resident memory (MiB; all of it, and its anonymous part: the heaps, as against mapped files)
 * and threads from /proc/PID/status, open files from /proc/PID/fd.
 */
function processFigures(pid) {
  const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
  const field = (name) => Number(new RegExp(`^${name}:\\s+(\\d+)`, 'm').exec(status)[1]);
  return {
    rssMiB: field('VmRSS') / 1024,
    anonMiB: field('RssAnon') / 1024,
    threads: field('Threads'),
    files: fs.readdirSync(`/proc/${pid}/fd`).length,
  };
}

/** The C allocator's figures from the census, in MiB (null where the table cannot tell). */
function heapFigures(census) {
  const heap = census.heap || {};
  const mib = (bytes) => (typeof bytes === 'number' ? bytes / 1048576 : null);
  return { heapInUseMiB: mib(heap.inUse), heapFreeMiB: mib(heap.free) };
}

/** Least-squares slope of y over x. */
function slope(points) {
  const n = points.length;
  if (n < 2) return 0;
  const mx = points.reduce((a, p) => a + p.x, 0) / n;
  const my = points.reduce((a, p) => a + p.y, 0) / n;
  const sxy = points.reduce((a, p) => a + (p.x - mx) * (p.y - my), 0);
  const sxx = points.reduce((a, p) => a + (p.x - mx) ** 2, 0);
  return sxx ? sxy / sxx : 0;
}

/** The seats where the table and the server disagree on who sits or on the chips in front. */
function differences(server, client) {
  const out = [];
  const players = client.Players || {};
  for (const s of server.seats) {
    if (!s) continue;
    const p = players[String(s.seat)];
    if (!p || p.Uid !== s.uid) out.push(`seat ${s.seat}: server ${s.uid}, table ${p ? p.Uid : 'empty'}`);
    else if (p.Bankroll !== s.bankroll) out.push(`seat ${s.seat}: server ${s.bankroll} chips, table ${p.Bankroll}`);
  }
  for (const seat of Object.keys(players))
    if (!server.seats.some((s) => s && String(s.seat) === seat)) out.push(`seat ${seat}: only on the table`);
  return out;
}

/**
 * Pauses the dealer, drops the table's link and waits until the table has entered the room
 * again and shows what the server has. Resolves with the differences still seen at the end (none: it
 * matched).
 */
async function dropAndResync(d, uid) {
  const entries = () => d.callsFrom(uid).filter((c) => c.name === 'entergame').length;
  const entered = entries();
  await d.control('POST', 'pause', { paused: true });
  await sleep(500); // the pushes of the last action arrive before the link goes
  await d.control('POST', 'drop', { uid, mode: 'transport' });
  const deadline = Date.now() + 20000;
  let last = ['the table did not enter the room again'];
  while (Date.now() < deadline) {
    await sleep(250);
    if (entries() === entered) continue;
    const [server, client] = await Promise.all([d.control('GET', 'state'), d.state().catch(() => null)]);
    if (client) last = differences(server, client);
    if (client && !last.length) break;
  }
  await d.control('POST', 'pause', { paused: false });
  return last;
}

async function main() {
  const opts = parse(process.argv.slice(2));
  const logDir = fs.mkdtempSync(path.join(os.tmpdir(), 'brivane-soak-'));
  const d = await Driver.start({
    binary: opts.binary,
    // The room's time runs at the dealer's speed too: long enough for the run at any speed.
    server: { seats: 9, bots: 8, seed: 11, botDelayMs: 20, timeScale: 0.05, extra: ['--duration', '10000000'] },
    logDir,
  });
  console.log(`soak: logs of the table and the dev server in ${logDir}`);
  let crashed = null;
  d.tableExit.then(({ code, signal }) => (crashed = signal || code));
  // A server that goes away ends the run with its reason, not with a wait that never ends.
  const serverGone = new Promise((resolve, reject) =>
    d.server.proc.once('exit', (code, signal) => reject(new Error(`the dev server ended (${signal || code}); its log is in ${logDir}`))),
  );
  serverGone.catch(() => {});
  const control = d.control.bind(d);
  d.control = (...args) => Promise.race([control(...args), serverGone]);
  const samples = [];
  const resyncs = { matched: 0, failed: [] };
  try {
    await t.enterTable(d, { timeoutMs: 30000 });
    await t.dismissGuide(d);
    const uid = (await d.state()).Uid;
    const started = Date.now();
    const firstHand = (await d.control('GET', 'state')).handid;
    let hands = 0;
    let nextDrop = opts.dropEvery;
    let nextSample = 0;
    while (hands < opts.hands && crashed === null) {
      await sleep(200);
      const room = await d.control('GET', 'state');
      if (room.ended) throw new Error(`the room ended after ${hands} hands`);
      hands = room.handid - firstHand;
      if (hands >= nextSample) {
        const census = await d.request('census');
        samples.push({ hands, ...processFigures(d.table.pid), ...heapFigures(census), items: census.items, tweens: census.tweens, pools: census.pools });
        nextSample += 10;
        const now = samples.at(-1);
        const heap = now.heapInUseMiB === null ? '' : `, C heap ${now.heapInUseMiB.toFixed(2)} MiB in use`;
        process.stderr.write(`soak: ${hands} hands, ${now.rssMiB.toFixed(1)} MiB${heap}\n`);
      }
      if (hands >= nextDrop) {
        const left = await dropAndResync(d, uid);
        if (left.length) resyncs.failed.push(`after hand ${hands}: ${left.join('; ')}`);
        else resyncs.matched++;
        nextDrop += opts.dropEvery;
      }
    }
    report({ opts, hands, minutes: (Date.now() - started) / 60000, crashed, resyncs, samples });
  } finally {
    await d.stop().catch((e) => console.error(e.message));
  }
  if (crashed !== null || resyncs.failed.length) process.exitCode = 1;
}

/** The sample nearest to each of these hands, for the table of how the run went. */
const CHECKPOINTS = [50, 100, 200, 500, 1000, 2000, 5000];

function report({ opts, hands, minutes, crashed, resyncs, samples }) {
  const first = samples[0];
  const last = samples.at(-1);
  // The first hundred hands warm the caches and fill the pools; the slope is read from there on
  // (over the second half of a shorter run).
  const from = hands > 200 ? 100 : hands / 2;
  const settled = samples.filter((s) => s.hands >= from);
  const perHundred = (key) => slope(settled.map((s) => ({ x: s.hands, y: s[key] }))) * 100;
  const pooled = (s) => Object.values(s.pools).reduce((a, p) => a + p.made, 0);
  console.log(`\nsoak: ${hands} hands in ${minutes.toFixed(1)} min, the link dropped every ${opts.dropEvery}, load average ${os.loadavg()[0].toFixed(1)}`);
  console.log(`crashes: ${crashed === null ? 0 : `1 (the table ended with ${crashed})`}`);
  console.log(`re-syncs that matched the server: ${resyncs.matched} of ${resyncs.matched + resyncs.failed.length}`);
  for (const f of resyncs.failed) console.log(`  not matched ${f}`);
  const figures = [
    ['resident memory', 'rssMiB', 'MiB', 1],
    ['  anonymous', 'anonMiB', 'MiB', 1],
    ['  C heap in use', 'heapInUseMiB', 'MiB', 1],
    ['  C heap freed, kept', 'heapFreeMiB', 'MiB', 1],
    ['open files', 'files', '', 0],
    ['threads', 'threads', '', 0],
    ['items in the window', 'items', '', 0],
  ].filter(([, key]) => typeof first[key] === 'number');
  console.log(`slopes per 100 hands from hand ${Math.round(from)} on:`);
  for (const [name, key, unit, digits] of figures)
    console.log(`${name}: ${first[key].toFixed(digits)} → ${last[key].toFixed(digits)} ${unit}, slope ${perHundred(key).toFixed(digits + 1)}`);
  const nearest = (h) => samples.reduce((a, s) => (Math.abs(s.hands - h) < Math.abs(a.hands - h) ? s : a));
  const marks = [...new Set(CHECKPOINTS.filter((h) => h <= hands).map(nearest))];
  console.log(`\n| hand | ${figures.map(([name]) => name.trim()).join(' | ')} | pooled views |`);
  console.log(`|${'---|'.repeat(figures.length + 2)}`);
  for (const s of marks)
    console.log(`| ${s.hands} | ${figures.map(([, key, , digits]) => s[key].toFixed(digits)).join(' | ')} | ${pooled(s)} |`);
  console.log(`\nrunning tweens at the end: ${last.tweens}`);
  console.log(`pooled views made: ${pooled(first)} → ${pooled(last)}`);
  for (const [name, p] of Object.entries(last.pools).filter(([, p]) => p.made > 0))
    console.log(`  ${name}: ${(first.pools[name] || { made: 0 }).made} → ${p.made} made, ${p.taken} in use`);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
