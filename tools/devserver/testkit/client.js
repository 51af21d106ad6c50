'use strict';

const { spawn } = require('node:child_process');
const path = require('node:path');
const { io } = require('socket.io-client');

// Test helpers that talk to a devserver process the way the table client does.

const ENTRY = path.join(__dirname, '..');

/** Start `node tools/devserver --port 0 ...`; resolves { url, port, proc, stderr, stop }. */
function startServer(args = []) {
  return new Promise((resolve, reject) => {
    const proc = spawn(process.execPath, [ENTRY, '--port', '0', ...args], { stdio: ['ignore', 'pipe', 'pipe'] });
    let stdout = '';
    const stderr = [];
    proc.stderr.on('data', (d) => stderr.push(d.toString()));
    proc.on('exit', (code) => reject(new Error(`devserver exited with ${code}: ${stderr.join('')}`)));
    proc.stdout.on('data', (d) => {
      stdout += d.toString();
      const m = /^devserver listening on (http:\/\/127\.0\.0\.1:(\d+))\n/.exec(stdout);
      if (m) {
        resolve({
          url: m[1],
          port: Number(m[2]),
          proc,
          stdout: () => stdout,
          stderr: () => stderr.join(''),
          stop: () =>
            new Promise((done) => {
              proc.removeAllListeners('exit');
              proc.once('exit', () => done());
              proc.kill('SIGTERM');
            }),
        });
      }
    });
  });
}

/** A Socket.IO session speaking the rpc / rpc_ret / push envelopes. */
class TableClient {
  constructor(url, { eio3 = false } = {}) {
    this.socket = io(url, {
      path: '/socket.io/',
      transports: ['websocket'],
      reconnection: false,
      forceNew: true,
      ...(eio3 ? { query: { EIO: '3' } } : {}),
    });
    this.seq = 0;
    this.pin = '';
    this.uid = '';
    this.pending = new Map();
    this.pushes = [];
    this.waiters = [];
    this.socket.on('rpc_ret', (ret) => {
      const p = this.pending.get(ret.seq);
      if (p) {
        this.pending.delete(ret.seq);
        p(ret);
      }
    });
    this.socket.on('push', (push) => {
      this.pushes.push(push);
      for (const w of [...this.waiters]) {
        if (w.match(push)) {
          this.waiters.splice(this.waiters.indexOf(w), 1);
          w.resolve(push);
        }
      }
      if (this.onPush) this.onPush(push);
    });
  }

  connected() {
    return new Promise((resolve, reject) => {
      if (this.socket.connected) resolve();
      this.socket.once('connect', resolve);
      this.socket.once('connect_error', reject);
    });
  }

  /** Send a call; resolves with the whole answer, rejects when none comes within `timeout` ms. */
  call(f, args, { timeout = 5000, ...extra } = {}) {
    this.seq += 1;
    const msg = { f, seq: this.seq, pin: this.pin, uid: this.uid, ver: 'test', ...extra };
    if (args !== undefined) msg.args = args;
    const seq = this.seq;
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        this.pending.delete(seq);
        reject(new Error(`no answer to ${f}`));
      }, timeout);
      const settle = (ret) => {
        clearTimeout(timer);
        resolve(ret);
      };
      settle.timer = timer;
      this.pending.set(seq, settle);
      this.socket.emit('rpc', msg);
    });
  }

  async login(sid) {
    const ans = await this.call('login', { sid });
    if (ans.err === 0) {
      this.uid = ans.ret.profile.uid;
      this.pin = ans.ret.token.pin;
    }
    return ans;
  }

  /** Resolves with the first push (already received after `from`, or coming) that matches. */
  next(match, { from = 0, timeout = 5000 } = {}) {
    const m = typeof match === 'string' ? (p) => p.e === match : match;
    const seen = this.pushes.slice(from).find(m);
    if (seen) return Promise.resolve(seen);
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        this.waiters.splice(this.waiters.indexOf(w), 1);
        reject(new Error(`no push matching ${match} within ${timeout} ms`));
      }, timeout);
      const w = {
        timer,
        match: m,
        resolve: (push) => {
          clearTimeout(timer);
          resolve(push);
        },
      };
      this.waiters.push(w);
    });
  }

  /** Close the session; calls still waiting for an answer are dropped, not failed. */
  close() {
    this.onPush = null;
    for (const settle of this.pending.values()) clearTimeout(settle.timer);
    this.pending.clear();
    for (const w of this.waiters) clearTimeout(w.timer);
    this.waiters = [];
    this.socket.close();
  }
}

async function control(url, method, route, body) {
  const res = await fetch(`${url}/__control/${route}`, {
    method,
    headers: { 'content-type': 'application/json' },
    body: body ? JSON.stringify(body) : undefined,
  });
  return { status: res.status, body: await res.json() };
}

module.exports = { startServer, TableClient, control };

/** An in-process server (faster than a process) with its log lines collected. */
async function startInProcess({ rooms = [{}], control: withControl = true, profiles, modules } = {}) {
  const { createDevServer } = require('../lib/server');
  const { createLog } = require('../lib/log');
  const lines = [];
  const fast = { botDelayMs: 5, timeScale: 0.02 };
  const server = createDevServer({
    rooms: rooms.map((r) => ({ ...fast, ...r })),
    profiles: profiles || require('../profiles.json'),
    control: withControl,
    seed: 3,
    log: createLog({ quiet: true, sink: lines }),
    ...(modules ? { modules } : {}),
  });
  const port = await server.listen(0);
  return { url: `http://127.0.0.1:${port}`, port, server, lines, stop: () => server.close() };
}

module.exports.startInProcess = startInProcess;
