'use strict';

// Kills the processes the driver started once the driver's process is gone, however it
// ended (even SIGKILL, which leaves no chance to clean up). The driver keeps this process's
// stdin open and writes one pid per line; the end of stdin means the driver is gone.

const pids = new Set();
let pending = '';

process.stdin.setEncoding('utf8');
process.stdin.on('data', (chunk) => {
  pending += chunk;
  let nl;
  while ((nl = pending.indexOf('\n')) >= 0) {
    const line = pending.slice(0, nl).trim();
    pending = pending.slice(nl + 1);
    const m = /^([+-])(\d+)$/.exec(line);
    if (!m) continue;
    if (m[1] === '+') pids.add(Number(m[2]));
    else pids.delete(Number(m[2]));
  }
});

function signal(pid, sig) {
  try {
    process.kill(pid, sig);
    return true;
  } catch {
    return false; // already gone
  }
}

process.stdin.on('end', () => {
  const alive = [...pids].filter((pid) => signal(pid, 'SIGTERM'));
  if (!alive.length) process.exit(0);
  setTimeout(() => {
    for (const pid of alive) signal(pid, 'SIGKILL');
    process.exit(0);
  }, 1500);
});
// The driver's own SIGINT (Ctrl-C reaches the whole foreground group) must not end the
// reaper before the driver's stdin closes.
process.on('SIGINT', () => {});
