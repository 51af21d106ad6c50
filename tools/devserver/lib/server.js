'use strict';

const http = require('node:http');
const { Server } = require('socket.io');
const { Room } = require('./room');
const { Tournament } = require('./tournament');
const { Sessions } = require('./sessions');
const { roomConfig } = require('./config');
const { realScheduler } = require('./scheduler');
const { createRpc } = require('./rpc');
const { createRest } = require('./rest');
const { createProfileCalls } = require('./profile');
const { createControl } = require('./control');
const { createLog } = require('./log');
const { MODULES } = require('./modules');
const errors = require('./errors');

// One HTTP server on 127.0.0.1: the Socket.IO endpoint, the REST API and, when enabled,
// the control interface. Pushes raised while a call is handled wait until its answer is
// out, so a client always sees the answer before what the call caused.

function createDevServer({
  rooms: roomConfigs = [{}],
  tournaments: tournamentConfigs = [],
  profiles = {},
  control = false,
  seed = Date.now(),
  scheduler = realScheduler(),
  log = createLog(),
  modules = MODULES,
} = {}) {
  const sessions = new Sessions(profiles);
  const conns = new Set();
  const byUid = new Map(); // uid -> Set(conn)
  let holdDepth = 0;
  let held = [];

  function deliver(uid, roomid, e, args) {
    for (const conn of byUid.get(uid) || []) {
      if (!conn.room || conn.room.id !== roomid) continue;
      conn.socket.emit('push', { e, roomid, args });
      log.push(uid, e, { roomid, args });
    }
  }

  /** A user's connections leave a room (sent out of it): its pushes stop reaching them. */
  function evict(uid, roomid) {
    for (const conn of byUid.get(uid) || []) if (conn.room && conn.room.id === roomid) conn.room = null;
  }

  // While a call is handled its effects wait in order behind its answer; an eviction waits
  // too, so the goodbye pushed before it still reaches the user.
  const later = (fn) => (holdDepth > 0 ? held.push(fn) : fn());
  const out = {
    push: (uid, roomid, e, args) => later(() => deliver(uid, roomid, e, args)),
    evict: (uid, roomid) => later(() => evict(uid, roomid)),
  };

  // Connections waiting for a tournament to start are in its lobby (conn.lobby = its id)
  // rather than in a room; their pushes carry no room id.
  function lobbyConns(matchid, uid) {
    const pool = uid ? byUid.get(uid) || [] : conns;
    return [...pool].filter((c) => c.user && !c.room && c.lobby === matchid);
  }

  function deliverLobby(matchid, uid, e, args) {
    for (const conn of lobbyConns(matchid, uid)) {
      conn.socket.emit('push', { e, roomid: '', args });
      log.push(conn.user.uid, e, { matchid, args });
    }
  }

  const lobby = {
    push: (matchid, uid, e, args) => later(() => deliverLobby(matchid, uid, e, args)),
    broadcast: (matchid, e, args) => later(() => deliverLobby(matchid, '', e, args)),
    /** The tournament started: a waiting entrant's connections enter their table. */
    seat: (matchid, uid, room) =>
      later(() => {
        const waiting = lobbyConns(matchid, uid);
        for (const conn of waiting) {
          conn.lobby = '';
          conn.room = room;
        }
        if (waiting.length) room.pushEntryLook(uid);
      }),
  };

  function flush() {
    while (holdDepth === 0 && held.length) {
      const batch = held;
      held = [];
      for (const fn of batch) fn();
    }
  }


  const api = {
    /** A connection logs in as `user`: an older connection of the same user is told "bye". */
    bindUser(conn, user) {
      if (conn.user && conn.user.uid !== user.uid) byUid.get(conn.user.uid)?.delete(conn);
      for (const other of byUid.get(user.uid) || []) {
        if (other === conn) continue;
        other.socket.emit('push', { e: 'bye', roomid: other.room ? other.room.id : '', args: { type: 2 } });
        log.push(user.uid, 'bye', { type: 2, reason: 'logged in elsewhere' });
        other.user = null;
        other.room = null;
        other.socket.disconnect(true);
      }
      byUid.set(user.uid, new Set([conn]));
    },

    /** Push to a user waiting in a tournament's lobby. */
    lobbyPush(match, uid, e, args) {
      lobby.push(match.id, uid, e, args);
    },

    /** Push from the control interface; payload, when given, is sent as the raw argument. */
    injectPush({ uid, roomid, e, args, payload }) {
      let targets = [...conns].filter((c) => c.user);
      if (uid) targets = targets.filter((c) => c.user.uid === uid);
      if (roomid) targets = targets.filter((c) => c.room && c.room.id === roomid);
      for (const c of targets) {
        const body = payload !== undefined ? payload : { e, roomid: roomid || (c.room ? c.room.id : ''), args };
        c.socket.emit('push', body);
        log.push(c.user.uid, e || '(raw)', body);
      }
      return targets.length;
    },

    /** Drop a user's connections: "transport" closes the link (the client reconnects). */
    dropUser(uid, mode) {
      const targets = [...(byUid.get(uid) || [])];
      for (const c of targets) {
        if (mode === 'disconnect') c.socket.disconnect(true);
        else c.socket.conn.close();
      }
      return targets.length;
    },
  };

  const rooms = new Map();
  const tournaments = new Map();
  // The calls first: a bad module list fails before any room starts its clocks.
  const remarks = new Map(); // uid -> { targetUid: remark }, written through REST, read by the profile
  const calls = createProfileCalls({ sessions, rooms, tournaments, remarks });
  const rpc = createRpc({ sessions, rooms, tournaments, server: api, modules, calls });
  const addRoom = (cfg, blinds) => {
    if (rooms.has(cfg.id)) throw new Error(`room ${cfg.id} is configured twice`);
    const room = new Room(cfg, { sessions, scheduler, out, seed: (Number(seed) + rooms.size) >>> 0, modules, blinds });
    rooms.set(cfg.id, room);
    return room;
  };
  // A room owned by a session id belongs to that session's user, so a client can run it.
  const ownedBy = ({ ownerSid, ...overrides }) => {
    if (ownerSid === undefined) return overrides;
    const user = sessions.login(String(ownerSid));
    if (!user) throw new Error(`no user for the owner's session id ${ownerSid}`);
    return { ...overrides, owner: { uid: user.uid, name: user.name } };
  };
  roomConfigs.forEach((overrides) => addRoom(roomConfig(ownedBy(overrides))));
  for (const overrides of tournamentConfigs) {
    const t = new Tournament(overrides, {
      scheduler,
      sessions,
      lobby,
      createRoom: (cfg, blinds) => addRoom(roomConfig(cfg), blinds),
    });
    if (tournaments.has(t.id)) throw new Error(`tournament ${t.id} is configured twice`);
    tournaments.set(t.id, t);
  }
  const rest = createRest({ sessions, rooms, tournaments, remarks });
  const ctl = control ? createControl({ rooms, tournaments, server: api, log }) : null;

  const httpServer = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    const handler = ctl && url.pathname.startsWith(ctl.PREFIX) ? ctl : rest;
    handler
      .handle(req, res, url)
      .then((status) => log.http(req.method, req.url, status))
      .catch((e) => {
        log.warn('http handler failed', { url: req.url, error: e.message });
        if (!res.headersSent) res.writeHead(500).end();
      });
  });

  const io = new Server(httpServer, {
    path: '/socket.io/',
    transports: ['websocket'],
    allowEIO3: true,
    serveClient: false,
  });

  function onRpc(conn, msg) {
    const uid = conn.user ? conn.user.uid : '';
    log.rpc(uid, msg);
    holdDepth += 1;
    try {
      const f = msg && typeof msg === 'object' ? msg.f : undefined;
      const override = ctl ? ctl.overrides.take(f, uid) : undefined;
      let result;
      try {
        result = rpc.handle(conn, msg, override);
      } catch (e) {
        log.warn('rpc handler failed', { f, error: e.stack });
        result = { answer: msg && Number.isInteger(msg.seq) ? { seq: msg.seq, err: errors.BAD_REQUEST, ret: {} } : null };
      }
      if (result.answer) {
        conn.socket.emit('rpc_ret', result.answer);
        log.ret(conn.user ? conn.user.uid : uid, f, result.answer);
      } else {
        log.warn(`no answer: ${result.reason || 'none'}`, msg);
      }
      if (result.after) result.after();
    } finally {
      holdDepth -= 1;
      flush();
    }
  }

  io.on('connection', (socket) => {
    const conn = { id: socket.id, socket, user: null, pin: '', room: null, lobby: '' };
    conns.add(conn);
    log.info('connected', { id: socket.id, eio: socket.conn.protocol });
    socket.on('rpc', (msg) => onRpc(conn, msg));
    socket.onAny((event) => {
      if (event !== 'rpc') log.warn(`ignored event ${event}`);
    });
    socket.on('disconnect', (reason) => {
      conns.delete(conn);
      if (conn.user) byUid.get(conn.user.uid)?.delete(conn);
      log.info('disconnected', { id: socket.id, uid: conn.user ? conn.user.uid : '', reason });
    });
  });

  return {
    rooms,
    tournaments,
    sessions,
    io,
    httpServer,
    /** Listen on 127.0.0.1; resolves to the port (0 picks a free one). */
    listen(port) {
      return new Promise((resolve, reject) => {
        httpServer.once('error', reject);
        httpServer.listen(port, '127.0.0.1', () => resolve(httpServer.address().port));
      });
    },
    close() {
      for (const t of tournaments.values()) t.close();
      for (const room of rooms.values()) room.close();
      return new Promise((resolve) => io.close(() => resolve()));
    },
  };
}

module.exports = { createDevServer };
