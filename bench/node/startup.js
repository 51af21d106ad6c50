// Start-up and memory of the real program: the Release desktop host (offscreen, software Quick)
// started afresh at a 9-seat dev-server table of 8 bots, timed from the moment the process is
// started to its first frame (the loading screen) and to its first frame with players in their
// seats (it says both on stderr with --startup-times), then its resident memory once the table
// has run a few seconds. Beside it, run for run (bare, ours, bare, ours, ...), a bare Quick view
// of the same size (bench/BareWindow.cpp): the floor of a Qt Quick program on this machine.
//   node bench/node/startup.js [--runs 7] [--build build/release]
// Prints each figure's median and its lowest and highest run. Linux (it reads /proc).
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawn } = require('node:child_process');
const { REPO } = require('../../tools/e2e/driver');

const kSettleMs = 5000;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function parse(argv) {
  const opts = { runs: 7, build: path.join(REPO, 'build/release') };
  for (let i = 0; i < argv.length; i++) {
    const flag = argv[i];
    const value = () => {
      if (i + 1 >= argv.length) throw new Error(`${flag} needs a value`);
      return argv[++i];
    };
    if (flag === '--runs') opts.runs = Number(value());
    else if (flag === '--build') opts.build = path.resolve(value());
    else throw new Error(`unknown option ${flag}`);
  }
  if (!(opts.runs >= 1)) throw new Error('--runs takes a whole number of 1 or more');
  return opts;
}

function rssMiB(pid) {
  const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
  return Number(/^VmRSS:\s+(\d+)/m.exec(status)[1]) / 1024;
}

function startServer() {
  const server = spawn(process.execPath, [path.join(REPO, 'tools/devserver/index.js'), '--port', '0', '--seats', '9', '--bots', '8', '--seed', '5', '--quiet'], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  return new Promise((resolve, reject) => {
    let out = '';
    server.once('exit', (code) => reject(new Error(`devserver exited with ${code}`)));
    server.stdout.setEncoding('utf8');
    server.stdout.on('data', (chunk) => {
      out += chunk;
      const m = /devserver listening on (http:\/\/127\.0\.0\.1:\d+)\n/.exec(out);
      if (m) resolve({ server, url: m[1] });
    });
  });
}

/**
 * Starts `binary` with `args`, resolves with the milliseconds from the start to each of
 * `lines` on its stderr and its resident memory `kSettleMs` after the last one; stops it.
 */
async function run(binary, args, lines, dataDir) {
  const env = { ...process.env, QT_QPA_PLATFORM: 'offscreen', QT_QUICK_BACKEND: 'software' };
  const started = performance.now();
  const child = spawn(binary, args, { env, stdio: ['pipe', 'ignore', 'pipe'] });
  const seen = {};
  const done = new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`${path.basename(binary)}: no "${lines.find((l) => !(l in seen))}" within 30 s`)), 30000);
    let buffer = '';
    child.stderr.setEncoding('utf8');
    child.stderr.on('data', (chunk) => {
      const now = performance.now();
      buffer += chunk;
      for (const line of lines) if (!(line in seen) && buffer.includes(`${line}\n`)) seen[line] = now - started;
      if (lines.every((l) => l in seen)) {
        clearTimeout(timer);
        resolve();
      }
    });
    child.once('exit', (code) => reject(new Error(`${path.basename(binary)} exited with ${code}`)));
  });
  try {
    await done;
    await sleep(kSettleMs);
    return { times: lines.map((l) => seen[l]), rss: rssMiB(child.pid) };
  } finally {
    child.kill('SIGKILL');
    if (dataDir) fs.rmSync(dataDir, { recursive: true, force: true });
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
const spread = (values, digits) =>
  `${median(values).toFixed(digits)} [${Math.min(...values).toFixed(digits)}–${Math.max(...values).toFixed(digits)}]`;

async function main() {
  const opts = parse(process.argv.slice(2));
  const table = path.join(opts.build, 'app/brivane-table');
  const bare = path.join(opts.build, 'bench/brivane_bare_window');
  for (const binary of [table, bare]) if (!fs.existsSync(binary)) throw new Error(`no ${binary}: build it first`);
  const { server, url } = await startServer();
  const figures = { bareFrame: [], bareRss: [], frame: [], seats: [], rss: [] };
  try {
    for (let i = 0; i < opts.runs; i++) {
      const b = await run(bare, [], ['startup: first frame']);
      figures.bareFrame.push(b.times[0]);
      figures.bareRss.push(b.rss);
      const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'brivane-startup-'));
      const args = ['--socket', url, '--api', url, '--game', `demo&start${i}`, '--data-dir', dataDir, '--startup-times'];
      const o = await run(table, args, ['startup: first frame', 'startup: first frame with seats'], dataDir);
      figures.frame.push(o.times[0]);
      figures.seats.push(o.times[1]);
      figures.rss.push(o.rss);
      process.stderr.write(`run ${i + 1}: bare ${b.times[0].toFixed(0)} ms; ours ${o.times.map((t) => t.toFixed(0)).join(' / ')} ms, ${o.rss.toFixed(1)} MiB\n`);
    }
  } finally {
    server.kill('SIGKILL');
  }
  const ratios = (a, b) => a.map((v, i) => v / b[i]);
  console.log(`${opts.runs} runs each, interleaved; load average ${os.loadavg().map((l) => l.toFixed(1)).join(' ')}`);
  console.log(`first frame (loading screen): ${spread(figures.frame, 0)} ms; bare view ${spread(figures.bareFrame, 0)} ms; ratio ${spread(ratios(figures.frame, figures.bareFrame), 2)}`);
  console.log(`first frame with seats: ${spread(figures.seats, 0)} ms`);
  console.log(`resident memory ${kSettleMs / 1000} s on: ${spread(figures.rss, 1)} MiB; bare view ${spread(figures.bareRss, 1)} MiB`);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
