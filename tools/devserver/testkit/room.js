'use strict';

const { Room } = require('../lib/room');
const { Sessions } = require('../lib/sessions');
const { roomConfig } = require('../lib/config');
const { virtualScheduler } = require('../lib/scheduler');
const { Match } = require('../lib/match');

/** A room on virtual time whose pushes are recorded per user: { room, clock, pushes }. */
function makeRoom(overrides = {}, { seed = 7, profiles = {}, modules = [] } = {}) {
  const clock = virtualScheduler();
  const pushes = [];
  const sessions = new Sessions(profiles);
  const out = { push: (uid, roomid, e, args) => pushes.push({ uid, roomid, e, args }) };
  const room = new Room(roomConfig({ botDelayMs: 5, ...overrides }), {
    sessions,
    scheduler: clock,
    out,
    seed,
    modules,
  });
  return { room, clock, pushes, sessions };
}

/** A match of tables on one virtual clock: { match, clock, pushes, sessions }. */
function makeMatch({ levels, tables, onMove } = {}) {
  const clock = virtualScheduler();
  const pushes = [];
  const sessions = new Sessions({});
  const out = { push: (uid, roomid, e, args) => pushes.push({ uid, roomid, e, args }) };
  const match = new Match({
    id: 'm1',
    levels,
    scheduler: clock,
    onMove,
    createTable: (cfg, blinds) =>
      new Room(roomConfig({ botDelayMs: 5, ...cfg }), { sessions, scheduler: clock, out, seed: 7, blinds }),
  });
  for (const cfg of tables) match.addTable(cfg);
  return { match, clock, pushes, sessions };
}

module.exports = { makeRoom, makeMatch };

/** Log a user in, enter, sit at `seat` and buy `multiple` units. */
function seatUser(room, sessions, sid, seat, multiple = 2) {
  const user = sessions.login(sid);
  if (room.enter(user) !== 0) throw new Error(`${sid} cannot enter`);
  const sat = room.takeSeat(user, seat);
  if (sat.err) throw new Error(`${sid} cannot sit: ${sat.err}`);
  if (multiple) {
    const bought = room.takeCoin(user, multiple);
    if (bought.err) throw new Error(`${sid} cannot buy in: ${bought.err}`);
  }
  return user;
}

/**
 * Run the room until done(), answering the user's turns with policy(moveturnArgs) ->
 * { kind, amount } or null (let the turn time out). Returns done().
 */
function playUntil({ room, clock, pushes }, uid, policy, done, maxTimers = 100_000) {
  let seen = pushes.length;
  for (let n = 0; n < maxTimers; n++) {
    for (; seen < pushes.length; seen++) {
      const p = pushes[seen];
      if (p.uid === uid && p.e === 'moveturn' && p.args.uid === uid) {
        const choice = policy(p.args);
        if (choice) {
          const err = room.dealer.act(uid, choice.kind, choice.amount);
          if (err) throw new Error(`${choice.kind} refused with ${err}`);
        }
      }
    }
    if (done()) return true;
    if (!clock.runUntil(() => pushes.length > seen || done(), 1)) {
      if (pushes.length === seen && clock.pending() === 0) return done();
    }
  }
  return done();
}

module.exports.seatUser = seatUser;
module.exports.playUntil = playUntil;

/**
 * A tournament on virtual time whose pushes are recorded, the lobby's with roomid '':
 * { tournament, room, clock, pushes, sessions, seated } (seated: the lobby's seat() calls).
 */
function makeTournament(overrides = {}) {
  const { Tournament } = require('../lib/tournament');
  const clock = virtualScheduler();
  const pushes = [];
  const seated = [];
  const sessions = new Sessions({});
  const out = { push: (uid, roomid, e, args) => pushes.push({ uid, roomid, e, args }) };
  const lobby = {
    push: (matchid, uid, e, args) => pushes.push({ uid, roomid: '', e, args }),
    broadcast: (matchid, e, args) => pushes.push({ uid: '*', roomid: '', e, args }),
    seat: (matchid, uid, room) => seated.push({ uid, roomid: room.id }),
  };
  const tournament = new Tournament(
    { botDelayMs: 5, timeScale: 0.01, ...overrides },
    {
      scheduler: clock,
      sessions,
      lobby,
      createRoom: (cfg, blinds) => new Room(roomConfig(cfg), { sessions, scheduler: clock, out, seed: 7, blinds }),
    },
  );
  return { tournament, room: tournament.table, clock, pushes, sessions, seated };
}

module.exports.makeTournament = makeTournament;
