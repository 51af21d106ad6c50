'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { makeRoom, seatUser, playUntil } = require('../testkit/room');
const { ACT_LABELS } = require('../lib/history');

const of = (pushes, uid, e) => pushes.filter((p) => p.uid === uid && p.e === e);
const passive = (args) => ({ kind: args.cmds.check ? 'check' : 'call' });

function playHands(n, { seats = 6, bots = 2 } = {}) {
  const ctx = makeRoom({ seats, bots });
  const me = seatUser(ctx.room, ctx.sessions, 'demo', 0);
  assert.ok(playUntil(ctx, me.uid, passive, () => of(ctx.pushes, me.uid, 'gameover').length >= n));
  return { ...ctx, me, overs: of(ctx.pushes, me.uid, 'gameover') };
}

test('"playback" replays each hand as its "gameover" told it, small blind first and the dealer last', () => {
  const { room, me, overs } = playHands(3);
  const latest = room.history.playback(me.uid, 0, false);
  assert.equal(latest.total_hand, room.history.hands.length);
  assert.equal(latest.cur_hand, latest.total_hand, 'ordinal 0 is the latest hand');
  for (let i = 1; i <= 3; i++) {
    const ret = room.history.playback(me.uid, i, false);
    const over = overs[i - 1].args;
    assert.equal(ret.cur_hand, i);
    assert.equal(ret.handid, over.handid);
    assert.deepEqual(ret.community.cards, over.shared_cards);
    const rec = room.history.hands[i - 1];
    assert.equal(ret.list[0].uid, rec.players.find((p) => p.seat === rec.sbSeat).uid);
    assert.equal(ret.list[ret.list.length - 1].uid, rec.players.find((p) => p.seat === rec.dealerSeat).uid);
    for (const e of Object.values(over.scorelist)) {
      const row = ret.list.find((p) => p.uid === e.uid);
      assert.equal(row.coin - row.chips, e.prize - e.chips, 'the result is what the hand paid');
      if (e.uid === me.uid) assert.deepEqual(row.cards, e.cards, 'my own cards always');
      else if (e.cards.every((c) => c === 0)) assert.deepEqual(row.cards, [], 'an unshown hand stays hidden');
      for (const a of row.action) assert.ok(Object.values(ACT_LABELS).includes(a.act), a.act);
      assert.ok(row.action.length <= 4, 'one entry per betting round');
    }
  }
  assert.equal(room.history.playback(me.uid, 99, false).cur_hand, latest.total_hand, 'out of range is the latest');
});

test('"playback" keeps own hands apart, and an empty history answers no hand', () => {
  const { room, sessions } = makeRoom({ seats: 6, bots: 0 });
  const watcher = sessions.login('watcher');
  room.enter(watcher);
  assert.deepEqual(room.history.playback(watcher.uid, 0, false).list, []);
  assert.equal(room.history.playback(watcher.uid, 0, false).total_hand, 0);

  const ctx = playHands(2);
  const onlooker = ctx.sessions.login('onlooker');
  ctx.room.enter(onlooker);
  assert.equal(ctx.room.history.playback(onlooker.uid, 0, true).total_hand, 0, 'never dealt in');
  assert.ok(ctx.room.history.playback(onlooker.uid, 0, false).total_hand >= 2);
  for (const p of ctx.room.history.playback(onlooker.uid, 1, false).list) {
    if (!ctx.room.history.hands[0].players.find((x) => x.uid === p.uid).shown) assert.deepEqual(p.cards, []);
  }
});

test('"holdcards" pages ten hands, oldest first, with page 0 the last', () => {
  const { room, me } = playHands(12, { seats: 2, bots: 1 });
  const n = room.history.hands.length;
  const pages = Math.ceil(n / 10);
  const last = room.history.holdcards(me.uid, 0);
  assert.equal(last.total_page, pages);
  assert.equal(last.currentPage, pages);
  assert.equal(last.data.length, n - (pages - 1) * 10);
  const first = room.history.holdcards(me.uid, 1);
  assert.equal(first.data.length, 10);
  const rec = room.history.hands[0];
  const winner = rec.players.reduce((a, b) => (b.coin - b.chips > a.coin - a.chips ? b : a));
  assert.equal(first.data[0].winnerid, winner.uid);
  assert.equal(first.data[0].pot, rec.pot);
  assert.ok(first.data[0].score > 0, 'the winner is up');
  assert.deepEqual(room.history.holdcards(me.uid, 0), room.history.holdcards(me.uid, 99));
});

test('"fav" saves a hand once per user, "notfav" removes only the own copy', () => {
  const { room, me, sessions } = playHands(1);
  const handid = room.history.hands[0].handid;
  const id = room.history.fav(me.uid, handid);
  assert.ok(id);
  assert.equal(room.history.fav(me.uid, handid), id, 'saving again keeps the one copy');
  assert.equal(room.history.playback(me.uid, 1, false).favhand_id, id);
  assert.equal(room.history.fav(me.uid, 12345), '', 'not a hand of this room');
  const other = sessions.login('other');
  assert.equal(room.history.notfav(other.uid, id), false);
  assert.equal(room.history.notfav(me.uid, id), true);
  assert.equal(room.history.playback(me.uid, 1, false).favhand_id, '');
});
