'use strict';

const { COIN } = require('./tournament-config');

// The tournament pages of the REST API: the overview ("/match/ID"), the prizes
// ("/match-award") and the running tables ("/match-rooms"), with the running figures.

function overview(t, roomid) {
  const c = t.cfg;
  const room = t.match.tables.get(roomid);
  return {
    id: c.id,
    name: c.name,
    type: c.kind,
    valid_gamers: t.aliveCount(),
    ready_gamers: t.entrants.size,
    blind_lv: t.level(),
    limit_level: c.limitLevel,
    state: t.stateCode(),
    spent: t.startedAt ? t.secondsSince(t.startedAt) : 0,
    left_time: t.secondsToStart(),
    table_num: room ? t.tableNumber(room) : -1,
    max_seats: c.seats,
    table_count: t.state === 'running' ? t.match.tables.size : 0,
    rebuy_count: c.rebuyCount,
    add_on: c.addOn,
    half_break: t.breaks.enabled() ? 1 : 0,
    gps_limit: 0,
    ip_limit: 0,
    join_fee: c.joinFee,
    start_bankroll: c.startBankroll,
    raise_time: c.levelSeconds,
  };
}

// The total is in coins (the page shows it in 金币); each place is named in 金币, as the
// result dialog names the prize it pays.
function awards(t) {
  const prizes = t.prizes();
  return {
    award_total: t.pool,
    award_count: prizes.length,
    list: prizes.map((coins, i) => ({ rank: String(i + 1), award_name: `${coins / COIN}金币` })),
  };
}

function tables(t) {
  if (t.state !== 'running') return { list: [] };
  return {
    list: t.tables().map((room) => {
      // The chips the ranking shows, so the two pages never tell a player's stack differently.
      const stacks = room.seats.filter(Boolean).map((s) => t.rankedChipsOf(s.uid));
      return {
        roomid: room.id,
        num: t.tableNumber(room),
        gamers_count: stacks.length,
        min: stacks.length ? Math.min(...stacks) : 0,
        max: stacks.length ? Math.max(...stacks) : 0,
      };
    }),
  };
}

function decodedOrNull(text) {
  try {
    return decodeURIComponent(text);
  } catch {
    return null;
  }
}

/** The answer for a GET under /match, or null when the path or the tournament is unknown. */
function matchPage(tournaments, pathname, query) {
  if (pathname.startsWith('/match/')) {
    const t = tournaments.get(decodedOrNull(pathname.slice('/match/'.length)));
    return t ? overview(t, query.get('roomid') || '') : null;
  }
  const t = tournaments.get(query.get('match_id') || '');
  if (!t) return null;
  if (pathname === '/match-award') return awards(t);
  if (pathname === '/match-rooms') return tables(t);
  return null;
}

module.exports = { matchPage };
