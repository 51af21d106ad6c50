'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { makeRoom, seatUser } = require('../testkit/room');
const { handlers, EMOTICON_PRICES } = require('../lib/rpc-table');
const errors = require('../lib/errors');

const of = (pushes, uid, e) => pushes.filter((p) => p.uid === uid && p.e === e);

/** Calls `f` as `user` at the room, running what follows the answer as the server does. */
function call(room, user, f, args) {
  const r = handlers[f]({ room, user }, args);
  if (r.after) r.after();
  return r;
}

function twoSeated() {
  const ctx = makeRoom({ seats: 6, bots: 0 });
  const a = seatUser(ctx.room, ctx.sessions, 'demo', 0);
  const b = seatUser(ctx.room, ctx.sessions, 'demo2', 3);
  return { ...ctx, a, b };
}

test('an emoticon reaches the whole room with both seats, charging its price to the thrower', () => {
  const { room, pushes, a, b } = twoSeated();
  const priced = EMOTICON_PRICES.findIndex((p) => p > 0) + 1;
  const price = EMOTICON_PRICES[priced - 1];
  const coins = a.coins;
  const asked = of(pushes, a.uid, 'takecoin').length;
  const answer = call(room, a, 'emoticon', { uid: b.uid, pid: priced });
  assert.equal(answer.err, 0);
  assert.equal(a.coins, coins - price);
  assert.equal(answer.ret.coins, coins - price);
  assert.equal(of(pushes, a.uid, 'takecoin').length, asked, 'no buy-in asked for');
  for (const viewer of [a, b])
    assert.deepEqual(of(pushes, viewer.uid, 'emoticon').at(-1).args, {
      uid: a.uid, seat: 0, touid: b.uid, toseat: 3, pid: priced,
    });
  assert.equal(call(room, a, 'emoticon', { uid: b.uid, pid: 1 }).err, 0);
  assert.equal(a.coins, coins - price, 'a free one costs nothing');
});

test('emoticons and expressions are refused when short of coins, unknown, or barred from talking', () => {
  const { room, pushes, a, b } = twoSeated();
  const dearest = EMOTICON_PRICES.length;
  a.coins = EMOTICON_PRICES[dearest - 1] - 1;
  const cases = [
    [{ uid: b.uid, pid: dearest }, errors.NOT_ENOUGH_COINS],
    [{ uid: b.uid, pid: 0 }, errors.BAD_REQUEST],
    [{ uid: b.uid, pid: dearest + 1 }, errors.BAD_REQUEST],
    [{ uid: b.uid, pid: 'x' }, errors.BAD_REQUEST],
  ];
  for (const [args, err] of cases) assert.equal(call(room, a, 'emoticon', args).err, err, JSON.stringify(args));
  assert.equal(a.coins, EMOTICON_PRICES[dearest - 1] - 1, 'nothing charged');

  room.barTalking(a.uid, true);
  assert.equal(of(pushes, a.uid, 'notalking').at(-1).args.type, 1);
  assert.equal(call(room, a, 'emoticon', { uid: b.uid, pid: 1 }).err, errors.NO_TALKING);
  assert.equal(call(room, a, 'expression', { expression: 'smile' }).err, errors.NO_TALKING);
  assert.equal(of(pushes, b.uid, 'emoticon').length + of(pushes, b.uid, 'expression').length, 0);
  room.barTalking(a.uid, false);
  assert.equal(call(room, a, 'expression', { expression: 'smile' }).err, 0);
  assert.deepEqual(of(pushes, b.uid, 'expression').at(-1).args, { uid: a.uid, seat: 0, expression: 'smile' });
});
