// The real program's CPU time while opponents think: the desktop host (offscreen) at a 9-seat
// dev-server table whose bots take 9 of their 12 seconds, sampled from /proc once a second.
//   node bench/node/table-cpu.js [path/to/brivane-table]   (Linux; default build/release)
// Prints each second's CPU milliseconds and their median, lowest and highest.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { Driver, REPO } = require('../../tools/e2e/driver');

const kSeconds = 24;
const kSettleMs = 6000;

// utime + stime of the process, in milliseconds (clock ticks of 10 ms).
function cpuMs(pid) {
  const fields = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
  return (Number(fields[11]) + Number(fields[12])) * 10;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function main() {
  process.env.QT_QPA_PLATFORM = 'offscreen';
  process.env.QT_QUICK_BACKEND = 'software';
  const binary = process.argv[2] || path.join(REPO, 'build/release/app/brivane-table');
  const d = await Driver.start({
    binary,
    automation: false,
    server: { seats: 9, bots: 8, seed: 7, botDelayMs: 9000, thinkTime: 12 },
  });
  try {
    await sleep(kSettleMs);
    const samples = [];
    for (let i = 0; i < kSeconds; ++i) {
      const before = cpuMs(d.table.pid);
      await sleep(1000);
      samples.push(cpuMs(d.table.pid) - before);
    }
    const sorted = [...samples].sort((a, b) => a - b);
    console.log(`ms CPU per second: ${samples.join(' ')}`);
    console.log(`median ${sorted[sorted.length >> 1]}, lowest ${sorted[0]}, highest ${sorted[sorted.length - 1]}`);
  } finally {
    await d.stop();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
