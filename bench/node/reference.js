// The reference clients of the server-link benchmarks, on the official socket.io-client in
// Node. Two of them:
//   plain    (the default) the plain client loop: one "rpc_ret" handler matching the sequence
//            number, one "push" handler reading each subscriber's field; what brivane_net_bench
//            compares itself with
//   session  the session that brivane_net_bench runs through Connect and PushDispatcher, with
//            the same rules (envelope, sequence numbers, a 5-second timer per call, the answer
//            and push checks, subjects whose subscribers run in order)
// Measures the same calls and streams and prints one JSON line:
//   {"client": "<package and Node versions>", "rpc": {"calls", "median_us", "p99_us", "mean_us"},
//    "push": {"<kind>": {"count", "rounds", "events_per_s"}, ...}}
//   node reference.js [--url http://127.0.0.1:PORT] [--client plain|session] [--only rpc|KIND]
//                     [--calls N] [--warmup N] [--rounds N]
// --only measures the calls or one stream alone (the benchmark interleaves such runs with its
// own). Without --url it starts rpcserver.js itself. Needs NODE_PATH=tools/node_modules (or run it
// from a folder where socket.io-client resolves).
'use strict';
const path = require('path');
const { spawn } = require('child_process');
const { io } = require('socket.io-client');
const { loadStreams } = require('./streams');

const kTimeoutSeconds = 5;
const kVersion = 'bench';
const kGuardMs = 60000;

function options(argv) {
  const o = { url: '', client: 'plain', only: '', calls: 5000, warmup: 500, rounds: 7 };
  for (let i = 0; i < argv.length; i += 2) {
    const key = argv[i].replace(/^--/, '');
    if (!(key in o)) throw new Error(`unknown option ${argv[i]}`);
    o[key] = typeof o[key] === 'string' ? argv[i + 1] : Number(argv[i + 1]);
  }
  return o;
}

const nowNs = () => process.hrtime.bigint();
// What the subscribers found (kept, as the C++ side keeps it).
let sink = 0;

function clientName() {
  try {
    return `socket.io-client ${require('socket.io-client/package.json').version}, Node ${process.version}`;
  } catch {
    return `socket.io-client, Node ${process.version}`;
  }
}

// A subject: subscribers run in subscription order; one added during a publication misses it.
class Subject {
  constructor() {
    this.handlers = [];
  }
  subscribe(h) {
    this.handlers.push(h);
    return () => {
      this.handlers = this.handlers.filter((x) => x !== h);
    };
  }
  next(value) {
    const list = this.handlers;
    const count = list.length;
    for (let i = 0; i < count; ++i) list[i](value);
  }
}

const isObject = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);
const str = (o, key) => {
  const v = o[key];
  return typeof v === 'string' ? v : v === undefined || v === null ? '' : String(v);
};
const int = (o, key) => (typeof o[key] === 'number' ? Math.trunc(o[key]) : Number(o[key]) | 0);
const dict = (o, key) => (isObject(o[key]) ? o[key] : {});

class Session {
  constructor(url, room) {
    this.room = room;
    this.sid = 'bench-sid';
    this.uid = '';
    this.pin = '';
    this.seq = 0;
    this.logining = false;
    this.callbacks = new Map();
    this.timers = new Map();
    this.myCmd = {};
    this.coins = 0;
    this.matchId = '';
    this.subjects = new Map();
    this.socket = io(url, { transports: ['websocket'], path: '/socket.io/' });
  }

  subject(e) {
    if (!this.subjects.has(e)) this.subjects.set(e, new Subject());
    return this.subjects.get(e);
  }

  // Resolves on the entry snapshot.
  enter() {
    return new Promise((resolve, reject) => {
      const guard = setTimeout(() => reject(new Error('no entry snapshot')), kGuardMs);
      const off = this.subject('look').subscribe(() => {
        clearTimeout(guard);
        off();
        resolve();
      });
      this.socket.on('connect', () => this.onConnect());
      this.socket.on('push', (push) => this.onPush(push));
      this.socket.on('rpc_ret', (answer) => this.onAnswer(answer));
    });
  }

  onConnect() {
    this.logining = false;
    const sent = this.send({ f: 'login', args: { sid: this.sid } }, (ret, err) => {
      this.logining = false;
      if (err !== 0) throw new Error('login failed');
      const profile = dict(ret, 'profile');
      this.uid = str(profile, 'uid');
      this.pin = str(dict(ret, 'token'), 'pin');
      this.send({ f: 'entergame', args: { roomid: this.room, ver: kVersion, club_id: '' } }, () => {}, () => {});
    }, () => {
      throw new Error('login timed out');
    });
    if (sent) this.logining = true;
  }

  // Connect.Emit's core form.
  send(json, success, error, timeoutSeconds = kTimeoutSeconds) {
    if (!this.socket.connected || this.logining) {
      if (error) error();
      return false;
    }
    const seq = ++this.seq;
    const env = { ...json, seq, pin: this.pin, uid: this.uid, ver: kVersion };
    this.socket.emit('rpc', env);
    if (success) {
      this.callbacks.set(seq, (ret, err) => {
        clearTimeout(this.timers.get(seq));
        this.timers.delete(seq);
        this.callbacks.delete(seq);
        success(ret, err);
      });
    }
    this.timers.set(seq, setTimeout(() => {
      this.callbacks.delete(seq);
      this.timers.delete(seq);
      if (error) error();
    }, timeoutSeconds * 1000));
    return true;
  }

  onAnswer(answer) {
    if (!isObject(answer)) return;
    const roomid = str(answer, 'roomid');
    if (roomid !== '' && roomid !== this.room) return;
    const ret = dict(answer, 'ret');
    if ('cmds' in ret) this.myCmd = dict(ret, 'cmds');
    if ('coins' in ret) this.coins = int(ret, 'coins');
    const err = int(answer, 'err');
    if (err === 406 || err === 403) return;
    const handler = this.callbacks.get(int(answer, 'seq'));
    if (handler) handler(ret, err);
  }

  // PushDispatcher.OnPush without its log lines (they are compiled out of release builds).
  onPush(push) {
    if (!isObject(push)) return;
    const e = str(push, 'e');
    const roomid = str(push, 'roomid');
    const args = dict(push, 'args');
    if (e === 'look' && int(args, 'is_enter_look') === 1) {
      this.matchId = str(dict(args, 'options'), 'matchid');
      this.room = roomid;
    } else if (roomid !== '' && roomid !== this.room) {
      return;
    }
    if ('cmds' in args) this.myCmd = dict(args, 'cmds');
    if (e === '') return;
    const data = { Data: args, E: e };
    if (e === 'prompt') this.myCmd = args;
    const subject = this.subjects.get(e === 'all_in' ? 'raise' : e);
    if (subject) subject.next(data);
  }

  close() {
    for (const t of this.timers.values()) clearTimeout(t);
    this.socket.close();
  }
}

// The plain client loop: what an application written straight on socket.io-client does.
class Plain {
  constructor(url, room) {
    this.room = room;
    this.seq = 0;
    this.pending = null;
    this.onEvent = null;
    this.socket = io(url, { transports: ['websocket'], path: '/socket.io/' });
    this.socket.on('rpc_ret', (answer) => {
      const p = this.pending;
      if (p && answer && answer.seq === p.seq) {
        this.pending = null;
        p.resolve(answer.ret || {});
      }
    });
    this.socket.on('push', (push) => {
      if (this.onEvent && push && push.args) this.onEvent(push);
    });
  }

  enter() {
    return this.call({ f: 'entergame', args: { roomid: this.room } });
  }

  call(json) {
    return new Promise((resolve) => {
      this.pending = { seq: ++this.seq, resolve };
      this.socket.emit('rpc', { ...json, seq: this.seq });
    });
  }

  // Each event of the burst: every subscriber reads its field, as the C++ side's do.
  burst(stream) {
    return new Promise((resolve, reject) => {
      let received = 0;
      const guard = setTimeout(() => reject(new Error(`burst of ${stream.kind} incomplete`)), kGuardMs);
      const t0 = nowNs();
      this.onEvent = (push) => {
        if (push.e !== stream.push.e) return;
        for (let k = 0; k < stream.subscribers; ++k) if (str(push.args, stream.field) === `s${k}`) ++sink;
        if (++received < stream.count) return;
        const seconds = Number(nowNs() - t0) / 1e9;
        clearTimeout(guard);
        this.onEvent = null;
        resolve(stream.count / seconds);
      };
      this.socket.emit('rpc', { f: 'push_stream', seq: ++this.seq, args: { kind: stream.kind, count: stream.count } });
    });
  }

  close() {
    this.socket.close();
  }
}

// Sorted samples: the middle one and the 99th percentile (nearest rank), as the C++ side.
function percentile(sorted, p) {
  const rank = Math.max(1, Math.ceil(p * sorted.length));
  return sorted[Math.min(rank, sorted.length) - 1];
}

function sessionCall(session, json) {
  return new Promise((resolve, reject) => {
    session.send(json, (ret) => resolve(ret), () => reject(new Error(`${json.f} refused or timed out`)));
  });
}

async function roundTrip(client) {
  const t0 = nowNs();
  await client.call({ f: 'check' });
  return Number(nowNs() - t0) / 1000;
}

async function measureRpc(session, calls, warmup) {
  for (let i = 0; i < warmup; ++i) await roundTrip(session);
  const samples = [];
  for (let i = 0; i < calls; ++i) samples.push(await roundTrip(session));
  samples.sort((a, b) => a - b);
  const mean = samples.reduce((a, b) => a + b, 0) / samples.length;
  return { calls, median_us: percentile(samples, 0.5), p99_us: percentile(samples, 0.99), mean_us: mean };
}

// One burst: from the request to the last event delivered to every subscriber.
function sessionBurst(session, stream) {
  return new Promise((resolve, reject) => {
    const subject = session.subject(stream.push.e);
    let received = 0;
    const offs = [];
    const guard = setTimeout(() => {
      offs.forEach((off) => off());
      reject(new Error(`burst of ${stream.kind} incomplete: ${received}/${stream.count}`));
    }, kGuardMs);
    let t0 = 0n;
    for (let k = 0; k < stream.subscribers; ++k) {
      const tag = `s${k}`;
      offs.push(subject.subscribe((d) => {
        if (str(d.Data, stream.field) === tag) ++sink;
      }));
    }
    offs.push(subject.subscribe(() => {
      if (++received < stream.count) return;
      const seconds = Number(nowNs() - t0) / 1e9;
      clearTimeout(guard);
      offs.forEach((off) => off());
      resolve(stream.count / seconds);
    }));
    t0 = nowNs();
    session.send({ f: 'push_stream', args: { kind: stream.kind, count: stream.count } }, null, null, 60);
  });
}

async function prepared(client, stream) {
  await client.call({ f: 'push_prepare', args: { kind: stream.kind, count: stream.count } });
  return client.burst(stream);
}

async function measurePush(client, stream, rounds) {
  await prepared(client, { ...stream, count: Math.min(stream.count, 2000) });
  const rates = [];
  for (let r = 0; r < rounds; ++r) rates.push(await prepared(client, stream));
  rates.sort((a, b) => a - b);
  return { count: stream.count, rounds, events_per_s: percentile(rates, 0.5) };
}

function makeClient(kind, url) {
  if (kind === 'plain') return new Plain(url, 'bench-room');
  if (kind !== 'session') throw new Error(`unknown client ${kind}`);
  const session = new Session(url, 'bench-room');
  session.call = (json) => sessionCall(session, json);
  session.burst = (stream) => sessionBurst(session, stream);
  return session;
}

function startServer() {
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, [path.join(__dirname, 'rpcserver.js')], {
      env: { ...process.env, PORT: '0' },
      stdio: ['ignore', 'pipe', 'inherit'],
    });
    child.stdout.on('data', (chunk) => {
      const m = /listening (\d+)/.exec(String(chunk));
      if (m) resolve({ child, url: `http://127.0.0.1:${m[1]}` });
    });
    child.on('exit', (code) => reject(new Error(`rpcserver.js exited (${code})`)));
  });
}

async function main() {
  const o = options(process.argv.slice(2));
  const server = o.url ? null : await startServer();
  const client = makeClient(o.client, o.url || server.url);
  try {
    await client.enter();
    const result = { client: `${o.client}: ${clientName()}`, push: {} };
    if (!o.only || o.only === 'rpc') result.rpc = await measureRpc(client, o.calls, o.warmup);
    for (const stream of loadStreams())
      if (!o.only || o.only === stream.kind) result.push[stream.kind] = await measurePush(client, stream, o.rounds);
    process.stdout.write(JSON.stringify(result) + '\n');
  } finally {
    client.close();
    if (server) server.child.kill();
  }
}

main().catch((e) => {
  process.stderr.write(`reference: ${e.message}\n`);
  process.exit(1);
});
