'use strict';

const { readBody } = require('./body');
const { partnerFigures } = require('./partners');
const { matchPage } = require('./tournament-rest');

// The REST API the table reads beside the socket: private remarks, the partner check and
// the tournament pages. The session is the "connect.sid" cookie (the host's session id).

const MAX_BODY = 64 * 1024;

function readCookie(req, name) {
  const header = req.headers.cookie || '';
  for (const part of header.split(';')) {
    const i = part.indexOf('=');
    if (i < 0) continue;
    if (part.slice(0, i).trim() === name) {
      try {
        return decodeURIComponent(part.slice(i + 1).trim());
      } catch {
        return part.slice(i + 1).trim();
      }
    }
  }
  return '';
}

async function readForm(req) {
  return new URLSearchParams(await readBody(req, MAX_BODY));
}

function send(res, status, body) {
  const text = JSON.stringify(body);
  res.writeHead(status, { 'content-type': 'application/json; charset=utf-8' });
  res.end(text);
  return status;
}

function createRest({ sessions, rooms, tournaments = new Map(), checkFee = 100, remarks = new Map() }) {
  // remarks: uid -> { targetUid: remark }
  const checked = new Set(); // "viewer|room|a|b" with a, b sorted: pairs paid for

  const pairKey = (user, q) => {
    const pair = [q.get('a_uid') || '', q.get('b_uid') || ''].sort();
    return [user.uid, q.get('room_id') || '', ...pair].join('|');
  };

  function partnerUser(uid, counts) {
    const user = sessions.user(uid);
    return { _id: uid, username: user ? user.name : '', avatar: user ? user.avatar : '', total_count: counts[uid] || 0 };
  }

  const routes = {
    'GET /user-remark-map': (user) => ({ remark: { ...(remarks.get(user.uid) || {}) } }),
    'GET /post-fee': () => ({ checkFee }),
    // The check costs checkFee coins once per pair and room; looking again is free.
    'GET /check-partner': (user, q) => {
      const a = q.get('a_uid') || '';
      const b = q.get('b_uid') || '';
      if (!a || !b || a === b) return { status: 400, body: { err: 1000 } };
      const key = pairKey(user, q);
      if (!checked.has(key)) {
        if (user.coins < checkFee) return { status: 402, body: { err: 1201 } };
        user.coins -= checkFee;
        checked.add(key);
      }
      const { counts, ...figures } = partnerFigures(rooms, a, b);
      return { users: [partnerUser(a, counts), partnerUser(b, counts)], ...figures };
    },
    'GET /has-checked': (user, q) => ({ has: checked.has(pairKey(user, q)) ? 1 : 0 }),
    // The host app's audit page: the owner passes ("pass": 1) or refuses a waiting buy-in or
    // entry without a table connection of its own.
    'POST /audit': (user, q) => {
      const room = rooms.get(q.get('room_id') || '');
      if (!room) return { status: 404, body: { err: 406 } };
      if (room.cfg.owner.uid !== user.uid) return { status: 403, body: { err: 1501 } };
      const err = room.decide(q.get('uid') || '', q.get('pass') === '1');
      return err ? { status: 400, body: { err } } : { err: 0 };
    },
    'POST /remark': (user, q) => {
      const target = q.get('user_id') || '';
      const text = q.get('remark') || '';
      if (!target) return { status: 400, body: { err: 1000 } };
      const map = remarks.get(user.uid) || {};
      if (text) map[target] = text;
      else delete map[target];
      remarks.set(user.uid, map);
      return {};
    },
  };

  /** Handle a request; resolves to the status sent. */
  async function handle(req, res, url) {
    const user = sessions.login(readCookie(req, 'connect.sid'));
    if (url.pathname.startsWith('/match')) {
      const page = req.method === 'GET' ? matchPage(tournaments, url.pathname, url.searchParams) : null;
      return page ? send(res, 200, page) : send(res, 404, { err: 406 });
    }
    const route = routes[`${req.method} ${url.pathname}`];
    if (!route) return send(res, 404, { err: 404 });
    if (!user) return send(res, 401, { err: 403 });
    let query = url.searchParams;
    if (req.method === 'POST') {
      try {
        query = await readForm(req);
      } catch {
        return send(res, 413, { err: 1000 });
      }
    }
    const out = route(user, query);
    if (out && out.status) return send(res, out.status, out.body);
    return send(res, 200, out);
  }

  return { handle, remarks };
}

module.exports = { createRest, readCookie };
