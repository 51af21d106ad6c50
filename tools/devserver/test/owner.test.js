'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { makeRoom } = require('../testkit/room');
const { handlers } = require('../lib/rpc-table');
const views = require('../lib/views');

const OWNER = { uid: '10000', name: '房主' };

/** A call at the table as the connection of `user` would make it. */
function call(room, user, f, args) {
  return handlers[f]({ room, user }, args);
}

function ownedRoom(overrides = {}) {
  const ctx = makeRoom({ seats: 6, bots: 2, owner: OWNER, ...overrides });
  const owner = ctx.sessions.login('owner-sid');
  owner.uid = OWNER.uid; // the room's owner
  ctx.room.enter(owner);
  return { ...ctx, owner };
}

test('modify: only the owner, only known keys in range, and one bad key changes nothing', () => {
  const { room, owner, sessions } = ownedRoom();
  const other = sessions.login('demo2');
  assert.equal(call(room, other, 'modify', { ante: 5 }).err, 1501);
  const refused = [
    [{ ante: 11 }, 'ante'], // above the big blind
    [{ ante: '5' }, 'ante'],
    [{ bankroll_multiple: [4, 1] }, 'bankroll_multiple'],
    [{ bankroll_multiple: [1] }, 'bankroll_multiple'],
    [{ turn_countdown: 13 }, 'turn_countdown'],
    [{ time_limit: 1000 }, 'time_limit'],
    [{ straddle: true }, 'straddle'],
    [{ colour: 'red' }, 'colour'],
    [{ ante: 5, need_audit: 2 }, 'need_audit'],
  ];
  for (const [args, key] of refused) {
    const r = call(room, owner, 'modify', args);
    assert.equal(r.err, 1000, JSON.stringify(args));
    assert.ok(r.ret.err[key], `a message for ${key}`);
  }
  assert.equal(room.cfg.ante, 0, 'nothing applied');
  assert.equal(views.options(room).need_audit, 0);
});

test('modify: the room hears the change at once and the rules change from the next hand', () => {
  const { room, owner, clock, pushes } = ownedRoom();
  assert.ok(clock.runUntil(() => room.dealer.handInPlay()));
  const r = call(room, owner, 'modify', { ante: 5, turn_countdown: 20, bankroll_multiple: [2, 6], off_score: 1 });
  assert.equal(r.err, 0);
  r.after();
  assert.deepEqual(pushes.filter((p) => p.e === 'modify').at(-1).args, {
    ante: 5,
    turn_countdown: 20,
    bankroll_multiple: [2, 6],
    off_score: 1,
  });
  assert.equal(room.dealer.hand.ante, 0, 'the running hand keeps its ante');
  assert.equal(views.options(room).ante, 0);
  const hand = room.dealer.hand;
  assert.ok(clock.runUntil(() => room.dealer.handInPlay() && room.dealer.hand !== hand));
  assert.equal(room.dealer.hand.ante, 5);
  const options = views.options(room);
  assert.deepEqual(
    [options.ante, options.turn_countdown, options.bankroll_multiple, options.off_score],
    [5, 20, [2, 6], 1],
  );
});

test('modify: extra time costs 100 coins an hour and moves the end; without the coins nothing changes', () => {
  const { room, owner } = ownedRoom();
  owner.coins = 250;
  const left = room.secondsLeft();
  assert.equal(call(room, owner, 'modify', { time_limit: 7200 }).err, 0);
  assert.equal(owner.coins, 50);
  assert.equal(room.secondsLeft(), left + 7200);
  const r = call(room, owner, 'modify', { time_limit: 3600, ante: 2 });
  assert.equal(r.err, 1201);
  assert.equal(owner.coins, 50);
  assert.equal(room.cfg.ante, 0);
});

test('buy-in audit: the owner hears of the request, the player counts down, a pass credits and a time-out refuses', () => {
  const { room, owner, sessions, clock, pushes } = ownedRoom({ needAudit: true, auditTime: 30, bots: 0 });
  const player = sessions.login('demo2');
  room.enter(player);
  assert.equal(room.takeSeat(player, 0).err, 0);
  const coins = player.coins;
  assert.equal(room.takeCoin(player, 1).err, 0);
  assert.equal(room.account(player.uid).bankroll, 0, 'nothing on the table while the owner decides');
  assert.deepEqual(pushes.filter((p) => p.uid === player.uid && p.e === 'unaudit_countdown').at(-1).args, {
    uid: player.uid,
    sec: 30,
  });
  assert.deepEqual(pushes.filter((p) => p.uid === OWNER.uid && p.e === 'un_audit').at(-1).args, { ids: [player.uid] });
  assert.equal(room.seatOf(player.uid).state, 2);
  assert.equal(room.takeCoin(player, 1).err, 1302, 'one request at a time');
  assert.equal(call(room, player, 'pass', { uid: player.uid }).err, 1501, 'only the owner decides');

  assert.equal(call(room, owner, 'pass', { uid: player.uid }).err, 0);
  assert.equal(room.account(player.uid).bankroll, 1000);
  assert.ok(pushes.some((p) => p.uid === player.uid && p.e === 'pass'));
  assert.deepEqual(pushes.filter((p) => p.uid === OWNER.uid && p.e === 'un_audit').at(-1).args, { ids: [] });
  assert.equal(player.coins, coins - room.cfg.rake);

  assert.equal(room.takeCoin(player, 1).err, 0);
  clock.advance(room.ms(31));
  assert.ok(pushes.some((p) => p.uid === player.uid && p.e === 'un_pass'), 'the time-out refuses');
  assert.equal(room.account(player.uid).bankroll, 1000);
  assert.equal(player.coins, coins - room.cfg.rake, 'a refused buy-in costs nothing');
  assert.equal(call(room, owner, 'un_pass', { uid: player.uid }).err, 1000, 'nothing left to decide');
});
