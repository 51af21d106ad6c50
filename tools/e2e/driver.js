'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { ProcessGroup, LineLog, stopChild } = require('./processes');

// Drives the desktop host against a dev server: starts both, speaks the host's line protocol
// (host messages and automation requests in, host commands and automation replies out) and
// stops both again.

const REPO = path.resolve(__dirname, '..', '..');
const DEVSERVER = path.join(REPO, 'tools', 'devserver');

function defaultBinary() {
  return process.env.BRIVANE_TABLE || path.join(REPO, 'build', 'debug', 'app', 'brivane-table');
}

/** Dev server options as command-line flags. */
function serverArgs(
  { seats, bots, seed, botDelayMs, timeScale, thinkTime, bigBlind, buyIn, gameType, ownerSid, extra = [] },
  configFile,
) {
  const args = ['--port', '0', '--control'];
  if (configFile) args.push('--config', configFile);
  const add = (flag, v) => v !== undefined && v !== null && args.push(flag, String(v));
  add('--seats', seats);
  add('--bots', bots);
  add('--seed', seed);
  add('--bot-delay', botDelayMs);
  add('--time-scale', timeScale);
  add('--think-time', thinkTime);
  add('--big-blind', bigBlind);
  add('--buy-in', buyIn);
  add('--game-type', gameType);
  add('--owner-sid', ownerSid);
  return [...args, ...extra];
}

function describeError(message, ...logs) {
  const parts = [message];
  for (const [name, log] of logs) if (log) parts.push(`--- last lines of ${name} ---\n${log.tail()}`);
  return new Error(parts.join('\n'));
}

/**
 * True for a line of the table's log about a template: a QML warning (it names its file and
 * line) or a view class out of step with its template.
 */
function isTemplateProblem(line) {
  return /does not match its template|Brivane: template |\.qml:\d+(:\d+)?: /.test(line);
}

/** True when `item.path` matches: a RegExp, or a path suffix ending at a segment boundary. */
function pathMatches(pattern, itemPath) {
  if (pattern instanceof RegExp) return pattern.test(itemPath);
  return itemPath === pattern || itemPath.endsWith(`/${pattern}`);
}

class Driver {
  constructor() {
    this.group = new ProcessGroup();
    this.server = null; // { url, port, proc, log }
    this.table = null; // the brivane-table child
    this.tableLog = null;
    this.commands = []; // host commands printed by the table, in order
    this.otherLines = []; // stdout lines that were neither
    this.templateProblems = []; // the table's log lines about its templates (isTemplateProblem)
    this.serverLog = []; // [{kind: 'rpc'|'push'|'ret', uid, name, args}] from the dev server's log (a ret's args: its answer)
    this.serverTrouble = []; // the dev server's lines other than calls, pushes, requests and notes
    this._pending = null; // the automation request waiting for its reply
    this._queue = Promise.resolve();
    this._commandWaiters = [];
    this._stopped = false;
    this.tmpDir = null; // the data folder and the dev server's config file
    this.dataDir = null;
  }

  /**
   * Starts the dev server and the table connected to it.
   * options: server {seats, bots, seed, botDelayMs, timeScale, thinkTime, bigBlind, buyIn,
   *   room (more keys of the demo room, e.g. {handGap: 8}), extra (more flags)}, or join (a
   *   started driver whose dev server this table connects to as well; it stays that one's),
   *   room ("demo"), match (a tournament id: the table starts with --match instead), sid ("demo"), binary, display (false: offscreen), automation (true),
   *   logDir (copies of both logs, named by the server's port), requestTimeoutMs (10000).
   * Offscreen, the dev server's calls and pushes are kept for `callsFrom` and `serverLog`.
   */
  static async start(options = {}) {
    const d = new Driver();
    try {
      await d._start(options);
    } catch (e) {
      await d.stop().catch(() => {}); // the start's own error is the one to report
      throw e;
    }
    return d;
  }

  async _start({
    server = {},
    join = null,
    room = 'demo',
    match = null,
    sid = 'demo',
    binary = defaultBinary(),
    display = false,
    automation = true,
    logDir = process.env.BRIVANE_E2E_LOG_DIR || null,
    requestTimeoutMs = 10000,
    extraEnv = {},
    dataDir = null,
    tableArgs = [],
  }) {
    this.requestTimeoutMs = requestTimeoutMs;
    if (!fs.existsSync(binary)) throw new Error(`no desktop host at ${binary}: build it first (cmake --build build/debug)`);
    if (logDir) fs.mkdirSync(logDir, { recursive: true });
    this.tmpDir = fs.mkdtempSync(path.join(os.tmpdir(), 'brivane-e2e-'));
    this.joined = Boolean(join);
    this.server = join ? join.server : await this._startServer(server, logDir, !display);
    // A given data folder outlives the run, so a later run finds what this one stored.
    this.dataDir = dataDir || path.join(this.tmpDir, 'data');
    fs.mkdirSync(this.dataDir, { recursive: true });
    const start = match ? ['--match', `${match}&${sid}`] : ['--game', `${room}&${sid}`];
    const args = ['--socket', this.server.url, '--api', this.server.url, ...start];
    args.push('--data-dir', this.dataDir);
    if (automation) args.push('--automation');
    args.push(...tableArgs);
    const env = { ...process.env, ...extraEnv };
    if (!display) {
      env.QT_QPA_PLATFORM = 'offscreen';
      env.QT_QUICK_BACKEND = env.QT_QUICK_BACKEND || 'software';
    }
    const logFile = logDir && path.join(logDir, `brivane-table-${this.server.port}${join ? `-${sid}` : ''}.log`);
    this._tableStart = { binary, args, env, logFile };
    this._spawnTable();
  }

  /** Starts the desktop host with the arguments of this driver's start. */
  _spawnTable() {
    const { binary, args, env, logFile } = this._tableStart;
    const child = this.group.spawn(binary, args, { env });
    this.table = child;
    this.tableExit = new Promise((resolve) => child.once('exit', (code, signal) => resolve({ code, signal })));
    child.on('error', (e) => this._failPending(new Error(`brivane-table: ${e.message}`)));
    child.stdin.on('error', () => {}); // a write after it died; the exit handler reports that
    this.tableLog = new LineLog(child.stderr, {
      file: logFile,
      onLine: (line) => this._onTableStderr(line),
    });
    new LineLog(child.stdout, { keep: 0, onLine: (line) => this._onTableStdout(line) });
    child.once('exit', (code, signal) =>
      this._failPending(describeError(`brivane-table exited (${signal || code})`, ['brivane-table', this.tableLog])),
    );
  }

  /**
   * Stops the desktop host and starts it again on the same data folder, as a user closing and
   * reopening the app does; the dev server keeps running with everything it holds.
   */
  async restartTable() {
    const old = this.table;
    this.table = null;
    await stopChild(old);
    this._spawnTable();
  }

  _startServer(options, logDir, recordCalls) {
    // Room keys without a flag (the dealer's pauses, for one) go in through a config file.
    let configFile = null;
    if (options.room && Object.keys(options.room).length) {
      configFile = path.join(this.tmpDir, 'devserver.json');
      fs.writeFileSync(configFile, JSON.stringify({ rooms: [{ id: 'demo', ...options.room }] }));
    }
    const proc = this.group.spawn(process.execPath, [DEVSERVER, ...serverArgs(options, configFile)], {
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    // Until the port is known the lines wait in memory; then they go to devserver-PORT.log.
    const log = new LineLog(proc.stderr, {
      fileLater: Boolean(logDir),
      onLine: (line) => {
        if (recordCalls) this._onServerLog(line);
        this._noteServerTrouble(line);
      },
    });
    return new Promise((resolve, reject) => {
      let out = '';
      const timer = setTimeout(() => reject(describeError('devserver did not start', ['devserver', log])), 15000);
      proc.once('error', (e) => reject(new Error(`devserver: ${e.message}`)));
      proc.once('exit', (code) => {
        clearTimeout(timer);
        reject(describeError(`devserver exited with ${code}`, ['devserver', log]));
      });
      proc.stdout.setEncoding('utf8');
      proc.stdout.on('data', (chunk) => {
        out += chunk;
        const m = /devserver listening on (http:\/\/127\.0\.0\.1:(\d+))\n/.exec(out);
        if (m) {
          clearTimeout(timer);
          if (logDir) log.copyTo(path.join(logDir, `devserver-${m[2]}.log`));
          resolve({ url: m[1], port: Number(m[2]), proc, log });
        }
      });
    });
  }

  // Warnings and failed timers (with their stacks) outlive the log's last lines: a wait that
  // times out because the server stopped shows why.
  _noteServerTrouble(line) {
    if (/^\[devserver\] (rpc|push|ret|http|info) /.test(line)) return;
    this.serverTrouble.push(line);
    if (this.serverTrouble.length > 60) this.serverTrouble.shift();
  }

  // "[devserver] rpc uid=10001 f=call seq=5 {...}" and "[devserver] push uid=10001 e=raise
  // {...}": the calls the server received and the pushes it sent, in one timeline.
  _onServerLog(line) {
    const m = /^\[devserver\] (rpc|push|ret)(?: uid=(\S+))? (?:f|e)=(\S+)(?: seq=\S+)?(?: err=\S+)? (.*)$/.exec(line);
    if (!m) return;
    let args;
    try {
      // An answer ("ret") keeps what it answered with.
      const payload = JSON.parse(m[4]);
      args = m[1] === 'ret' ? payload.ret : payload.args;
    } catch {
      args = undefined;
    }
    this.serverLog.push({ kind: m[1], uid: m[2] || '', name: m[3], args });
  }

  /** The remote calls the dev server received from `uid`: [{name, args}], in order. */
  callsFrom(uid) {
    return this.serverLog.filter((c) => c.kind === 'rpc' && c.uid === uid);
  }

  _onTableStdout(line) {
    let msg;
    try {
      msg = JSON.parse(line);
    } catch {
      this.otherLines.push(line);
      return;
    }
    if (msg && typeof msg === 'object' && 'automation' in msg) {
      const p = this._pending;
      if (p && p.verb === msg.automation) {
        this._pending = null;
        clearTimeout(p.timer);
        p.resolve(msg);
      } else {
        this.otherLines.push(line); // a reply nobody waits for (its request timed out)
      }
    } else if (msg && typeof msg === 'object' && 'command' in msg) {
      this.commands.push(msg);
      for (const w of [...this._commandWaiters]) {
        if (w.match(msg)) {
          this._commandWaiters.splice(this._commandWaiters.indexOf(w), 1);
          w.resolve(msg);
        }
      }
    } else {
      this.otherLines.push(line);
    }
  }

  _onTableStderr(line) {
    if (isTemplateProblem(line)) this.templateProblems.push(line);
    // The host refused the line instead of answering it: no reply will come.
    if (this._pending && line.startsWith('brivane-table: ignored stdin line') && line.includes('"automation"'))
      this._failPending(new Error(line));
  }

  _failPending(error) {
    const p = this._pending;
    if (!p) return;
    this._pending = null;
    clearTimeout(p.timer);
    p.reject(error);
  }

  _write(obj) {
    if (!this.table || this.table.exitCode !== null || this.table.signalCode !== null)
      throw describeError('brivane-table is not running', ['brivane-table', this.tableLog]);
    this.table.stdin.write(`${JSON.stringify(obj)}\n`);
  }

  /** Sends a host message ("Exit", "SendChat", ...). */
  send(message, arg) {
    this._write(arg === undefined ? { message } : { message, arg });
  }

  /**
   * One automation request; requests go out one at a time, in call order. Resolves with the
   * reply object; rejects when the reply says not ok, when none comes in time, or when the
   * table exits.
   */
  request(verb, fields = {}, { timeoutMs = this.requestTimeoutMs } = {}) {
    const run = () =>
      new Promise((resolve, reject) => {
        const timer = setTimeout(() => {
          if (this._pending && this._pending.timer === timer) this._pending = null;
          reject(describeError(`no reply to automation "${verb}" within ${timeoutMs} ms`, ['brivane-table', this.tableLog]));
        }, timeoutMs);
        this._pending = { verb, resolve, reject, timer };
        try {
          this._write({ automation: verb, ...fields });
        } catch (e) {
          this._pending = null;
          clearTimeout(timer);
          reject(e);
        }
      }).then((reply) => {
        if (!reply.ok) throw new Error(`automation "${verb}" ${JSON.stringify(fields)} failed: ${reply.error}`);
        return reply;
      });
    const result = this._queue.then(run, run);
    this._queue = result.catch(() => {});
    return result;
  }

  /** Every named view on screen: [{path, text, x, y, w, h}]. */
  async tree() {
    return (await this.request('tree')).items;
  }

  /** The views whose path matches `pattern` (a RegExp, or a path suffix such as "Seat#3/Container"). */
  async find(pattern) {
    return (await this.tree()).filter((item) => pathMatches(pattern, item.path));
  }

  /** The one view matching `pattern`; throws when there is none or more than one. */
  async findOne(pattern) {
    const found = await this.find(pattern);
    if (found.length !== 1)
      throw new Error(`${found.length} views match ${pattern}${found.length ? `: ${found.map((i) => i.path).join(', ')}` : ''}`);
    return found[0];
  }

  /** Presses and releases a key in the table's window: "C", "Enter", "Esc", "Backspace". */
  async key(name) {
    return this.request('key', { key: name });
  }

  async tap(itemPath) {
    return this.request('tap', { path: itemPath });
  }

  /** Drags a finger from the centre of `itemPath` by (dx, dy) window pixels. */
  async swipe(itemPath, dx, dy = 0) {
    return this.request('swipe', { path: itemPath, dx, dy });
  }

  async set(itemPath, value) {
    return this.request('set', { path: itemPath, value });
  }

  /** Saves a PNG of the window to `file` (made absolute; its folder is created). */
  async screenshot(file) {
    const abs = path.resolve(file);
    fs.mkdirSync(path.dirname(abs), { recursive: true });
    await this.request('screenshot', { path: abs }, { timeoutMs: Math.max(this.requestTimeoutMs, 20000) });
    return abs;
  }

  /** The room state as the table holds it. */
  async state() {
    return (await this.request('state')).state;
  }

  /**
   * Polls `probe` (async, gets nothing) until it returns a truthy value, which it resolves
   * with. Bounded: rejects after `timeoutMs` with `what` and the last value seen.
   */
  async waitFor(probe, { timeoutMs = 20000, intervalMs = 100, what = 'condition' } = {}) {
    const deadline = Date.now() + timeoutMs;
    let last;
    for (;;) {
      last = await probe();
      if (last) return last;
      if (Date.now() >= deadline) {
        throw describeError(`timed out after ${timeoutMs} ms waiting for ${what}`, ['brivane-table', this.tableLog], [
          'devserver warnings',
          this.serverTrouble.length ? { tail: () => this.serverTrouble.join('\n') } : null,
        ]);
      }
      await new Promise((r) => setTimeout(r, intervalMs));
    }
  }

  /** Waits until `pred(state)` holds; resolves with that state. */
  waitForState(pred, options = {}) {
    return this.waitFor(async () => {
      const s = await this.state();
      return pred(s) ? s : null;
    }, options);
  }

  /** Waits until a view matching `pattern` exists (and `pred(item)` holds); resolves with it. */
  waitForItem(pattern, pred = () => true, options = {}) {
    return this.waitFor(async () => (await this.find(pattern)).find(pred) || null, {
      what: `a view ${pattern}`,
      ...options,
    });
  }

  /**
   * Waits until a view matching `pattern` exists and stands still (the same rectangle on two
   * looks in a row), so a tap meant for a sliding page lands where the page comes to rest
   * however slowly a loaded machine draws it; resolves with the item.
   */
  waitForRest(pattern, options = {}) {
    let before = null;
    return this.waitFor(async () => {
      const now = await this.findOne(pattern).catch(() => null);
      const still = now && before && ['x', 'y', 'w', 'h'].every((k) => now[k] === before[k]);
      before = now;
      return still ? now : null;
    }, { what: `a view ${pattern} at rest`, intervalMs: 150, ...options });
  }

  /** Resolves with the first host command (already printed, or coming) that `match` accepts. */
  waitForCommand(match, { timeoutMs = 20000 } = {}) {
    const m = typeof match === 'string' ? (c) => c.command === match : match;
    const seen = this.commands.find(m);
    if (seen) return Promise.resolve(seen);
    return new Promise((resolve, reject) => {
      const w = { match: m };
      w.timer = setTimeout(() => {
        this._commandWaiters.splice(this._commandWaiters.indexOf(w), 1);
        reject(new Error(`no host command ${match} within ${timeoutMs} ms`));
      }, timeoutMs);
      w.resolve = (c) => {
        clearTimeout(w.timer);
        resolve(c);
      };
      this._commandWaiters.push(w);
    });
  }

  /** A request to the dev server's control interface; resolves with the JSON answer. */
  async control(method, route, body) {
    const res = await fetch(`${this.server.url}/__control/${route}`, {
      method,
      headers: { 'content-type': 'application/json' },
      body: body ? JSON.stringify(body) : undefined,
    });
    const answer = await res.json();
    if (!res.ok) throw new Error(`control ${method} ${route}: ${res.status} ${JSON.stringify(answer)}`);
    return answer;
  }

  /** Stops the table and the dev server and removes the temporary files. Idempotent. */
  async stop() {
    if (this._stopped) return;
    this._stopped = true;
    for (const w of this._commandWaiters.splice(0)) clearTimeout(w.timer);
    this._failPending(new Error('driver stopped'));
    await this.group.stopAll();
    // The last lines of both logs reach their files before the caller may exit.
    const serverLog = this.server && !this.joined ? this.server.log : null;
    const logs = [serverLog, this.tableLog].filter(Boolean).map((l) => l.done);
    await Promise.race([Promise.all(logs), new Promise((resolve) => setTimeout(resolve, 2000))]);
    if (this.tmpDir) fs.rmSync(this.tmpDir, { recursive: true, force: true });
    // Like the unit tests' worlds, a run whose table met a template problem fails.
    if (this.templateProblems.length)
      throw new Error(`the table met template problems:\n${this.templateProblems.join('\n')}`);
  }
}

module.exports = { Driver, pathMatches, isTemplateProblem, defaultBinary, REPO };
