'use strict';

const { spawn } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

// The child processes of a driver: each one is registered with a reaper process that kills
// it should this process die without cleaning up, and all of them are stopped on exit,
// SIGINT and SIGTERM.

const live = new Set(); // every child of every group, for the exit hooks
let reaper = null;
let hooksInstalled = false;

function startReaper() {
  if (reaper) return reaper;
  reaper = spawn(process.execPath, [path.join(__dirname, 'reaper.js')], {
    stdio: ['pipe', 'ignore', 'ignore'],
    detached: true, // its own group: a Ctrl-C for us must not end it first
  });
  reaper.on('error', () => {}); // without it the children are still stopped by the hooks
  reaper.stdin.on('error', () => {});
  reaper.unref();
  reaper.stdin.unref();
  return reaper;
}

function tellReaper(sign, pid) {
  if (reaper && reaper.stdin.writable) reaper.stdin.write(`${sign}${pid}\n`);
}

function killNow(child) {
  if (child.exitCode === null && child.signalCode === null) {
    try {
      child.kill('SIGKILL');
    } catch {
      // already gone
    }
  }
}

function installHooks() {
  if (hooksInstalled) return;
  hooksInstalled = true;
  process.on('exit', () => {
    for (const child of live) killNow(child);
  });
  for (const [sig, status] of [
    ['SIGINT', 130],
    ['SIGTERM', 143],
  ]) {
    process.on(sig, () => {
      Promise.all([...live].map((c) => stopChild(c, 1500))).finally(() => process.exit(status));
    });
  }
}

function exited(child) {
  return child.exitCode !== null || child.signalCode !== null;
}

/** SIGTERM, then SIGKILL after `graceMs`; resolves once the process is gone. */
function stopChild(child, graceMs = 3000) {
  if (exited(child)) return Promise.resolve();
  return new Promise((resolve) => {
    const timer = setTimeout(() => killNow(child), graceMs);
    child.once('exit', () => {
      clearTimeout(timer);
      resolve();
    });
    try {
      child.kill('SIGTERM');
    } catch {
      // gone between the check and the signal; 'exit' follows
    }
  });
}

/** Keeps the last lines of a stream (and, with `file`, all of them in that file). */
class LineLog {
  /** `fileLater`: a file will be named with copyTo; what comes before is kept for it. */
  constructor(stream, { keep = 400, file = null, fileLater = false, onLine = null } = {}) {
    this.lines = [];
    this.keep = keep;
    this.file = null;
    this.early = fileLater ? [] : null; // what came before the file was named
    if (file) this.copyTo(file);
    let pending = '';
    stream.setEncoding('utf8');
    stream.on('data', (chunk) => {
      if (this.file) this.file.write(chunk);
      else if (this.early) this.early.push(chunk);
      pending += chunk;
      let nl;
      while ((nl = pending.indexOf('\n')) >= 0) {
        const line = pending.slice(0, nl);
        pending = pending.slice(nl + 1);
        this.lines.push(line);
        if (this.lines.length > this.keep) this.lines.shift();
        if (onLine) onLine(line);
      }
    });
    /** Resolves once the stream has ended and its file, if any, is written. */
    this.done = new Promise((resolve) => {
      stream.on('end', () => {
        if (pending) {
          this.lines.push(pending);
          if (onLine) onLine(pending);
        }
        if (this.file) this.file.end(resolve);
        else resolve();
      });
    });
  }

  /** From now on every chunk also goes to `file`, starting with those kept so far. */
  copyTo(file) {
    this.file = fs.createWriteStream(file);
    for (const chunk of this.early || []) this.file.write(chunk);
    this.early = null;
  }

  tail(n = 40) {
    return this.lines.slice(-n).join('\n');
  }
}

class ProcessGroup {
  constructor() {
    this.children = [];
  }

  /** Spawns a child that this group (and the reaper) will stop. */
  spawn(command, args, options = {}) {
    installHooks();
    startReaper();
    const child = spawn(command, args, { stdio: ['pipe', 'pipe', 'pipe'], ...options });
    this.children.push(child);
    if (child.pid) {
      live.add(child);
      tellReaper('+', child.pid);
    }
    child.on('exit', () => {
      live.delete(child);
      if (child.pid) tellReaper('-', child.pid);
    });
    return child;
  }

  /** Stops every child, the last started first. */
  async stopAll(graceMs = 3000) {
    for (const child of [...this.children].reverse()) await stopChild(child, graceMs);
  }
}

module.exports = { ProcessGroup, LineLog, stopChild, exited };
