'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { makeTournament, playUntil } = require('../testkit/room');
const { prizeTable } = require('../lib/tournament');

const callDown = (args) => (args.cmds.check ? { kind: 'check' } : args.cmds.call > 0 ? { kind: 'call' } : { kind: 'all_in' });

test('prizes add up to the pool whatever the rounding', () => {
  for (const [pool, split, expected] of [
    [1200, [65, 35], [780, 420]],
    [1000, [50, 30, 20], [500, 300, 200]],
    [1001, [1, 1, 1], [335, 333, 333]],
    [7, [3], [7]],
  ]) {
    const prizes = prizeTable(pool, split);
    assert.deepEqual(prizes, expected, `${pool} by ${split}`);
    assert.equal(prizes.reduce((s, p) => s + p, 0), pool);
  }
});

test('a sit-and-go waits to be full, then plays to one winner: each place once, chips kept, prizes paid', () => {
  const ctx = makeTournament({ seats: 6, bots: 5, joinFee: 200, prizeSplit: [65, 35], levelSeconds: 1 });
  const { tournament, room, clock, pushes, sessions } = ctx;
  clock.advance(60_000);
  assert.equal(room.dealer.handInPlay(), null, 'no hand before the person registers');

  const me = sessions.login('demo');
  const coins = me.coins;
  assert.deepEqual(tournament.enter(me), { err: 0, room, askEntry: true }, 'asked for the entry fee');
  assert.equal(tournament.state, 'registering', 'watching until the fee is paid');
  assert.equal(tournament.register(me).err, 0);
  assert.equal(me.coins, coins - 200, 'the entry fee');
  assert.equal(tournament.register(me).err, 1000, 'registered once');
  assert.equal(tournament.state, 'running');
  const issued = tournament.chipCount().issued;
  assert.equal(issued, 6 * 1000);

  const seenTotals = [];
  room.modules.add('test', { handOver: () => seenTotals.push(tournament.chipCount().total) });
  assert.ok(playUntil(ctx, me.uid, callDown, () => tournament.state === 'ended', 2_000_000));

  assert.ok(seenTotals.every((t) => t === issued), 'chips are neither made nor lost');
  const places = [...tournament.entrants.values()].map((e) => e.place).sort();
  assert.deepEqual(places, [1, 2, 3, 4, 5, 6], 'every place once');
  const prizes = [...tournament.entrants.values()].map((e) => e.prize);
  assert.equal(prizes.reduce((s, p) => s + p, 0), tournament.pool);

  const mine = pushes.filter((p) => p.uid === me.uid);
  const result = mine.filter((p) => p.e === 'match_rank');
  assert.equal(result.length, 1, 'one result for the person');
  const entrant = tournament.entrants.get(me.uid);
  assert.deepEqual(result[0].args, {
    rank: entrant.place,
    score: entrant.prize,
    win: entrant.prize > 0 ? 1 : 0,
    is_end: entrant.place === 1 ? 1 : 0,
    award: { award: '' },
  });
  assert.equal(me.coins, coins - 200 + entrant.prize);
  assert.equal(mine.at(-1).e, 'game_end', 'the room ends after the last place');
  assert.ok(mine.some((p) => p.e === 'raise_blind' && p.args.blind_lv > 0 && p.args.big_blind > 20), 'blinds rose');
  assert.ok(mine.some((p) => p.e === 'current_rank' && p.args.rank >= 1));
  assert.equal(tournament.enter(me).err, 406, 'an ended tournament has no table to enter');
});

test('the table snapshot tells the tournament and its levels', () => {
  const { tournament, room, sessions } = makeTournament({ id: 'cup', seats: 6, bots: 4, limitLevel: 3, startBankroll: 1500 });
  const me = sessions.login('demo');
  tournament.enter(me);
  tournament.register(me);
  const { roomSnapshot } = require('../lib/views');
  const snap = roomSnapshot(room, me.uid);
  assert.equal(snap.type, 'sng');
  assert.equal(snap.options.matchid, 'cup');
  assert.deepEqual([snap.options.limit_level, snap.options.start_bankroll, snap.blind_lv], [3, 1500, 0]);
  assert.equal(snap.gamers['0'].bankroll, 1500);
  assert.equal(tournament.state, 'registering', 'five of six seats taken');
  const poor = sessions.login('poor');
  poor.coins = 10;
  tournament.enter(poor);
  assert.equal(tournament.register(poor).err, 1201, 'the entry fee is more than the coins');
});

test('a tournament table keeps its entrants seated: no stand-up after time-outs, no cash-table calls', () => {
  const ctx = makeTournament({ seats: 6, bots: 5, levelSeconds: 1 });
  const { tournament, room, sessions, pushes } = ctx;
  const me = sessions.login('demo');
  tournament.enter(me);
  tournament.register(me);
  assert.equal(tournament.enter(me).askEntry, false, 'an entrant is not asked again');
  // The person never acts: every turn runs out, and the blinds take the chips until the end.
  assert.ok(playUntil(ctx, me.uid, () => null, () => tournament.state === 'ended', 2_000_000));
  assert.ok(!pushes.some((p) => p.e === 'unseat' && p.args.uid === me.uid && p.args.type === 2), 'never stood up');
  assert.ok(tournament.entrants.get(me.uid).place >= 1);
  const { handlers } = require('../lib/rpc-table');
  const conn = { room, user: me };
  for (const f of ['takeseat', 'takecoin', 'unseat']) assert.equal(handlers[f](conn, { seat: 1, multiple: 1 }).err, 1000, f);
  assert.deepEqual(room.cmdsFor(me.uid), { takecoin: 0, unseat: 0 });
});
