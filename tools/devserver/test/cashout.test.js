'use strict';

// The early cash-out ("offscore"): the room's switch, settling at once or after the hand,
// and the chips leaving the table counted.

const test = require('node:test');
const assert = require('node:assert/strict');
const { makeRoom, seatUser } = require('../testkit/room');
const { handlers } = require('../lib/rpc-table');
const errors = require('../lib/errors');

const of = (pushes, uid, e) => pushes.filter((p) => p.uid === uid && p.e === e);
const call = (room, user, f, args) => handlers[f]({ room, user }, args);

function twoSeated(overrides = {}) {
  const ctx = makeRoom({ seats: 6, bots: 0, offScore: true, ...overrides });
  const a = seatUser(ctx.room, ctx.sessions, 'demo', 0);
  const b = seatUser(ctx.room, ctx.sessions, 'demo2', 3);
  return { ...ctx, a, b };
}

const counted = (room) => {
  const c = room.chipCount();
  return c.total === c.bought;
};

test('cash-out is refused where the room does not allow it and without chips', () => {
  const off = twoSeated({ offScore: false });
  assert.equal(call(off.room, off.a, 'offscore', null).err, errors.ILLEGAL_ACTION);
  const { room, sessions } = twoSeated();
  const watcher = sessions.login('watcher');
  room.enter(watcher);
  assert.equal(call(room, watcher, 'offscore', null).err, errors.BAD_REQUEST);
});

test('between hands the chips come off at once; the player watches and may not sit again', () => {
  const { room, pushes, a } = twoSeated();
  room.dealer.setPaused(true); // no hand starts
  room.account(a.uid).bankroll = 1350; // won 350 on the 1000 bought
  room.account(a.uid).takecoin = 1000;
  room.account(room.seats[3].uid).bankroll -= 350; // the other side of the win
  assert.ok(counted(room));

  assert.equal(call(room, a, 'offscore', null).err, 0);
  assert.deepEqual(of(pushes, a.uid, 'offscore').at(-1).args, {
    type: 1,
    uid: a.uid,
    avatar: '',
    data: { takecoin: 1000, bankroll: 1350 },
  });
  assert.equal(room.seatOf(a.uid), null, 'stood up');
  assert.ok(room.members.has(a.uid), 'still watching');
  assert.equal(room.tableBankroll(a.uid), 0);
  assert.ok(counted(room), 'the chips left the table counted');
  const again = call(room, a, 'takeseat', { seat: 0 });
  assert.deepEqual([again.err, again.ret.err], [0, errors.CASHED_OUT], 'refused inside the answer');
  assert.equal(call(room, a, 'offscore', null).err, errors.BAD_REQUEST, 'nothing left to cash out');
});

test('during a hand it waits for the hand to end and settles the final stack', () => {
  const { room, pushes, clock, a } = twoSeated();
  assert.ok(clock.runUntil(() => room.dealer.handInPlay()));
  assert.equal(call(room, a, 'offscore', null).err, 0);
  assert.deepEqual(of(pushes, a.uid, 'offscore').at(-1).args, { type: 0, uid: a.uid });
  assert.ok(room.seatOf(a.uid), 'plays the hand out');
  assert.equal(call(room, a, 'offscore', null).err, 0, 'asking twice is one cash-out');
  assert.ok(clock.runUntil(() => of(pushes, a.uid, 'offscore').length > 1));
  assert.ok(!room.dealer.handInPlay(), 'once the hand is over');
  const settled = of(pushes, a.uid, 'offscore').filter((p) => p.args.type === 1);
  assert.equal(settled.length, 1);
  assert.equal(settled[0].args.data.bankroll, room.cashedOut.get(a.uid));
  assert.ok(settled[0].args.data.bankroll > 0);
  assert.equal(room.seatOf(a.uid), null);
  assert.ok(counted(room));
});
