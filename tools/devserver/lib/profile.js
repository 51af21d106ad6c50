'use strict';

const errors = require('./errors');
const { cashStats, matchStats } = require('./stats');
const { EMOTICON_PRICES } = require('./rpc-table');

// "gamerdetail": a player's profile as the viewer sees it — name and picture, the viewer's own
// remark about the player, the statistics of every room and tournament of this server, the
// emoticons with their prices and, for the room's management, what the player is barred from.

function isObject(v) {
  return v !== null && typeof v === 'object' && !Array.isArray(v);
}

function createProfileCalls({ sessions, rooms, tournaments, remarks }) {
  function cashHands() {
    return [...rooms.values()].filter((r) => !r.cfg.tournament).flatMap((r) => r.history.hands);
  }

  function matchResults(uid) {
    const out = [];
    for (const t of tournaments.values()) {
      const entrant = t.entrants.get(uid);
      if (!entrant || entrant.place === 0) continue; // still playing, or never entered
      // What the place cost: the entry and every rebuy and add-on bought on the way.
      const fee = t.cfg.joinFee + (t.cfg.serviceFee || 0) + (entrant.rebuys || 0) * (t.cfg.rebuyFee || 0) + (entrant.addons || 0) * (t.cfg.addOnFee || 0);
      out.push({ place: entrant.place, prize: entrant.prize, fee });
    }
    return out;
  }

  function gamerdetail(conn, args) {
    const uid = isObject(args) ? String(args.uid ?? '') : '';
    const user = uid ? sessions.user(uid) : null;
    if (!user) return { err: errors.BAD_REQUEST };
    const { room } = conn;
    return {
      err: 0,
      ret: {
        remark: (remarks.get(conn.user.uid) || {})[uid] || '',
        profile: { uid, name: user.name, avatar: user.avatar },
        achieve: { uid, coins: String(user.coins), ...cashStats(uid, cashHands()), ...matchStats(matchResults(uid)) },
        emoticon: EMOTICON_PRICES.map((coin, i) => ({ id: i + 1, coin })),
        enter_limit: room.barred.has(uid) ? 1 : 0,
        // Nobody is barred from sitting alone here: a barred player cannot come in at all.
        seat_limit: 0,
        talk_limit: room.talkBarred.has(uid) ? 1 : 0,
      },
    };
  }

  return { gamerdetail };
}

module.exports = { createProfileCalls };
