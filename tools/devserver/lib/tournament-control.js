'use strict';

// Control routes that drive a tournament fast for tests: read its state, start it now,
// move its clock on, begin the break, bust bots, move a player to another table and call
// it off. The tournament is named by "matchid" (the first one when left out).

function tournamentState(t) {
  return {
    matchid: t.id,
    kind: t.cfg.kind,
    state: t.state,
    level: t.level(),
    on_break: t.breaks.on,
    final_table: t.finalTable,
    pool: t.pool,
    prizes: t.prizes(),
    chips: t.chipCount(),
    tables: t.tables().map((room) => ({
      roomid: room.id,
      num: t.tableNumber(room),
      in_hand: Boolean(room.dealer.handInPlay()),
      seats: room.seats.map((s) => (s ? s.uid : null)),
    })),
    entrants: [...t.entrants.values()].map((e) => ({
      uid: e.user.uid,
      bot: e.bot,
      table: e.table,
      place: e.place,
      prize: e.prize,
      chips: t.chipsOf(e),
      rebuys: e.rebuys,
      addons: e.addons,
      relive: t.rebuys.waiting(e.user.uid),
    })),
  };
}

function tournamentRoutes(tournaments) {
  function of(body) {
    const id = body.matchid || [...tournaments.keys()][0];
    const t = tournaments.get(String(id));
    if (!t) throw new Error(`no tournament ${id}`);
    return t;
  }
  const seconds = (body) => {
    const s = Number(body.seconds);
    if (!(s > 0)) throw new Error('"seconds" is a number above 0');
    return s;
  };
  return {
    'GET match': (body) => tournamentState(of(body)),
    'POST match/start': (body) => {
      const t = of(body);
      t.start();
      return tournamentState(t);
    },
    'POST match/clock': (body) => {
      const t = of(body);
      t.match.blinds.advance(seconds(body));
      return { level: t.level() };
    },
    'POST match/break': (body) => {
      const t = of(body);
      if (t.state !== 'running' || !t.breaks.enabled()) throw new Error(`${t.id} has no break to take now`);
      t.breaks.begin(body.seconds === undefined ? undefined : seconds(body));
      return { on_break: t.breaks.on };
    },
    'POST match/bust': (body) => {
      const uids = Array.isArray(body.uids) ? body.uids.map(String) : undefined;
      return { busted: of(body).rebuys.bust({ uids, count: Number(body.count) || 1 }) };
    },
    'POST match/move': (body) => {
      if (!body.uid) throw new Error('"uid" names the player to move');
      return { move: of(body).moveEntrant(String(body.uid), body.to ? String(body.to) : '') };
    },
    'POST match/cancel': (body) => {
      if (!of(body).cancel()) throw new Error('only a tournament that has not started can be called off');
      return { cancelled: true };
    },
  };
}

module.exports = { tournamentRoutes, tournamentState };
