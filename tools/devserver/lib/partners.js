'use strict';

// The partner check: how two players have done at the tables they shared, from the hands
// every room keeps (lib/history.js). A shared game is a room in which both were dealt into at
// least one hand together; rooms made later count as more recent. The profit figures are the
// first player's: the result of the hands the two played together over what that player
// bought in for in those rooms.

const RECENT_GAMES = 10;

/** The hands of `room` both `a` and `b` were dealt into, with `a`'s result in each. */
function sharedHands(room, a, b) {
  const out = [];
  for (const rec of room.history.hands) {
    const pa = rec.players.find((p) => p.uid === a);
    if (pa && rec.players.some((p) => p.uid === b)) out.push(pa.coin - pa.chips);
  }
  return out;
}

/** Hands `uid` was dealt into in every room. */
function handsPlayed(rooms, uid) {
  let n = 0;
  for (const room of rooms.values()) n += room.history.hands.filter((rec) => rec.players.some((p) => p.uid === uid)).length;
  return n;
}

const ratio = (result, boughtIn) => (boughtIn > 0 ? result / boughtIn : 0);

/**
 * The figures of "/check-partner": { recent_room_count, recent_room_profit, total_room_profit }
 * and each player's "total_count" (hands played anywhere).
 */
function partnerFigures(rooms, a, b) {
  const games = [];
  for (const room of rooms.values()) {
    const results = sharedHands(room, a, b);
    if (!results.length) continue;
    const acc = room.accounts.get(a);
    games.push({ result: results.reduce((s, r) => s + r, 0), boughtIn: acc ? acc.takecoin : 0 });
  }
  const sum = (list, key) => list.reduce((s, g) => s + g[key], 0);
  const recent = games.slice(-RECENT_GAMES);
  return {
    recent_room_count: recent.length,
    recent_room_profit: ratio(sum(recent, 'result'), sum(recent, 'boughtIn')),
    total_room_profit: ratio(sum(games, 'result'), sum(games, 'boughtIn')),
    counts: { [a]: handsPlayed(rooms, a), [b]: handsPlayed(rooms, b) },
  };
}

module.exports = { partnerFigures, RECENT_GAMES };
