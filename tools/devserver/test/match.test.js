'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { makeMatch, seatUser } = require('../testkit/room');
const { BlindLevels } = require('../lib/blinds');
const { virtualScheduler } = require('../lib/scheduler');

const LEVELS = [
  { smallBlind: 5, bigBlind: 10, ante: 0, seconds: 60 },
  { smallBlind: 10, bigBlind: 20, ante: 2, seconds: 60 },
  { smallBlind: 25, bigBlind: 50, ante: 5 },
];

test('blind levels follow the clock and the last one lasts', () => {
  const clock = virtualScheduler();
  const levels = new BlindLevels(LEVELS, { scheduler: clock });
  const t0 = clock.now();
  const at = (s) => {
    clock.advance(t0 + s * 1000 - clock.now());
    return [levels.current().bigBlind, levels.secondsToNext()];
  };
  for (const [s, expected] of [
    [0, [10, 60]],
    [59, [10, 1]],
    [60, [20, 60]],
    [119, [20, 1]],
    [120, [50, 0]],
    [10_000, [50, 0]],
  ]) {
    assert.deepEqual(at(s), expected, `at ${s} s`);
  }
  assert.throws(() => new BlindLevels([], { scheduler: clock }), /at least one level/);
  assert.throws(() => new BlindLevels([{ bigBlind: 1.5, smallBlind: 1 }], { scheduler: clock }), /integer/);
});

test("a match's tables share the level, and a new level applies from the next hand", () => {
  const ctx = makeMatch({ levels: LEVELS, tables: [{ id: 't1', seats: 6, bots: 3, handGap: 30 }] });
  const t1 = ctx.match.table('t1');
  const t0 = ctx.clock.now();
  const starts = () => ctx.pushes.filter((p) => p.e === 'gamestart');
  assert.ok(ctx.clock.runUntil(() => t1.dealer.handInPlay()));
  assert.equal(t1.dealer.hand.bigBlind, 10);
  ctx.clock.advance(t0 + 61 * 1000 - ctx.clock.now());
  assert.equal(t1.blinds().bigBlind, 20, 'the level moved on');
  if (t1.dealer.handInPlay()) assert.equal(t1.dealer.hand.bigBlind, 10, 'the running hand keeps its blinds');
  const seen = starts().length;
  const watcher = ctx.sessions.login('watcher');
  t1.enter(watcher);
  assert.ok(ctx.clock.runUntil(() => t1.dealer.handInPlay() && t1.dealer.hand.bigBlind === 20));
  const snap = ctx.pushes.filter((p) => p.uid === watcher.uid && p.e === 'gamestart').at(-1);
  assert.ok(starts().length > seen);
  assert.deepEqual([snap.args.room.options.limit, snap.args.room.options.ante], [20, 2], 'the snapshot tells the new level');
});

test('a table move carries seat and chips, and waits for the hand the player is in', () => {
  const moves = [];
  const ctx = makeMatch({
    levels: LEVELS,
    tables: [
      { id: 't1', seats: 6, bots: 2 },
      { id: 't2', seats: 6, bots: 1 },
    ],
    onMove: (...m) => moves.push(m),
  });
  const [t1, t2] = [ctx.match.table('t1'), ctx.match.table('t2')];
  const me = seatUser(t1, ctx.sessions, 'demo', 0, 2);
  const total = () => t1.chipCount().total + t2.chipCount().total;
  const before = total();

  assert.ok(ctx.clock.runUntil(() => t1.dealer.handInPlay()?.playerByUid(me.uid)));
  assert.equal(ctx.match.move(me.uid, 't1', 't2', 3), 'pending', 'not in the middle of a hand');
  assert.ok(t1.seatOf(me.uid), 'still seated while the hand runs');
  assert.ok(ctx.clock.runUntil(() => moves.length > 0));
  assert.deepEqual(moves, [[me.uid, 't1', 't2']]);
  assert.equal(t1.seatOf(me.uid), null);
  assert.equal(t2.seatOf(me.uid).index, 3);
  assert.equal(total(), before, 'no chip made or lost by the move');
  assert.deepEqual(ctx.match.seatCounts(), { t1: 2, t2: 2 });

  // A bot between hands moves at once, and keeps playing at its new table.
  const bot = t1.seats[1].uid;
  assert.ok(ctx.clock.runUntil(() => !t1.dealer.handInPlay()));
  assert.equal(ctx.match.move(bot, 't1', 't2'), 'moved');
  assert.equal(t2.seatOf(bot).index, 0, 'the first free seat');
  assert.ok(ctx.clock.runUntil(() => t2.dealer.handInPlay()?.playerByUid(bot)));
  assert.throws(() => ctx.match.move(bot, 't1', 't2'), /not seated/);
});
