'use strict';

const { Sessions } = require('./sessions');
const errors = require('./errors');
const tableRpc = require('./rpc-table');
const { moduleCalls } = require('./modules');

// The "rpc" calls: envelope checks, the session calls (login, entry, exit) and dispatch to
// the table calls. A handler returns { err, ret, after } where `after` runs once the answer
// has been sent (the entry snapshot follows the entry answer).

const ACTIONS = ['fold', 'check', 'call', 'all_in'];

// Calls answered without a valid login: "exit" is the goodbye of a client that may be
// leaving because its login failed, and must not earn it an expired-session dialog.
const OPEN_CALLS = new Set(['login', 'exit']);

function isObject(v) {
  return v !== null && typeof v === 'object' && !Array.isArray(v);
}

// `calls`: more table calls by name (the profile's), answered like those of rpc-table.
function createRpc({ sessions, rooms, tournaments = new Map(), server, modules = [], calls = {} }) {
  const session = {
    login(conn, args) {
      const user = sessions.login(isObject(args) ? args.sid : undefined);
      if (!user) return { err: errors.LOGIN_FAILED };
      server.bindUser(conn, user);
      conn.user = user;
      conn.pin = Sessions.newPin();
      return {
        err: 0,
        ret: {
          profile: { uid: user.uid, name: user.name, avatar: user.avatar },
          token: { pin: conn.pin, uid: user.uid },
          coins: user.coins,
        },
      };
    },

    entergame(conn, args) {
      if (!isObject(args)) return { err: errors.BAD_REQUEST };
      // A tournament is entered by the match id; the server picks the table, or keeps the
      // person in the tournament's lobby until it starts.
      const match = typeof args.matchid === 'string' && args.matchid ? tournaments.get(args.matchid) : null;
      const room = match ? null : typeof args.roomid === 'string' ? rooms.get(args.roomid) : null;
      if (!match && !room) return { err: errors.ROOM_NOT_FOUND };
      const entry = match ? match.enter(conn.user) : { err: room.enter(conn.user), room };
      if (entry.err) return { err: entry.err };
      if (conn.room && conn.room !== entry.room) conn.room.leave(conn.user.uid);
      conn.room = entry.room;
      conn.lobby = entry.room ? '' : match.id;
      const uid = conn.user.uid;
      if (!entry.room) {
        return {
          err: 0,
          ret: { roomid: '', coins: conn.user.coins },
          after: () => server.lobbyPush(match, uid, 'match_look', entry.look),
        };
      }
      return {
        err: 0,
        ret: { roomid: entry.room.id, coins: conn.user.coins, cmds: entry.room.cmdsFor(uid) },
        after: () => {
          entry.room.pushEntryLook(uid);
          if (entry.askEntry) entry.room.push(uid, 'takecoin', { coins: conn.user.coins });
        },
      };
    },

    exit(conn) {
      if (conn.room && conn.user) conn.room.leave(conn.user.uid);
      conn.room = null;
      conn.lobby = '';
      return { err: 0, ret: {} };
    },
  };

  // Calls of a person waiting in a tournament's lobby.
  const lobbyCalls = {
    gamerrank: (conn, match) => (match ? { err: 0, ret: { list: match.ranking() } } : { err: errors.NOT_IN_ROOM }),
  };

  const handlers = { ...session, ...tableRpc.handlers, ...calls };
  for (const f of ACTIONS) handlers[f] = (conn) => tableRpc.action(conn, f);
  for (const [f, fn] of Object.entries(moduleCalls(modules))) {
    if (Object.hasOwn(handlers, f)) throw new Error(`a module claims the call ${f}`);
    handlers[f] = fn;
  }

  /**
   * Handle one "rpc" message of a connection. Returns the answer object, or null when the
   * message cannot be answered (no sequence number) or the answer is withheld.
   */
  function handle(conn, msg, override) {
    if (!isObject(msg) || typeof msg.f !== 'string' || !Number.isInteger(msg.seq)) {
      return { answer: null, reason: 'malformed call' };
    }
    const answer = { seq: msg.seq, err: 0, ret: {} };
    const f = msg.f;
    let result;
    if (override && override.err !== undefined) {
      result = { err: override.err };
    } else if (!OPEN_CALLS.has(f) && !authorised(conn, msg)) {
      result = { err: errors.SESSION_EXPIRED };
    } else if (!Object.hasOwn(handlers, f)) {
      result = { err: errors.UNKNOWN_FUNCTION };
    } else if (!conn.room && conn.lobby && Object.hasOwn(lobbyCalls, f)) {
      result = lobbyCalls[f](conn, tournaments.get(conn.lobby)) || { err: 0 };
    } else if (f !== 'login' && !tableRpc.ROOMLESS.has(f) && !Object.hasOwn(session, f) && !conn.room) {
      result = { err: errors.NOT_IN_ROOM };
    } else {
      result = handlers[f](conn, msg.args, msg) || { err: 0 };
    }
    answer.err = result.err || 0;
    if (result.ret) answer.ret = result.ret;
    if (conn.room && f !== 'login') answer.roomid = conn.room.id;
    if (override && override.withhold) return { answer: null, reason: 'withheld', after: result.after };
    return { answer, after: result.after };
  }

  function authorised(conn, msg) {
    return Boolean(conn.user) && String(msg.uid) === conn.user.uid && String(msg.pin) === conn.pin;
  }

  return { handle };
}

module.exports = { createRpc };
