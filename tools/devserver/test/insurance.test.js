'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { makeRoom, seatUser } = require('../testkit/room');
const { parseCards } = require('../lib/cards');
const { INSURANCE, insuranceOf, TYPE } = require('../lib/insurance');
const { handlers } = require('../lib/rpc-table');

const of = (pushes, uid, e) => pushes.filter((p) => p.uid === uid && p.e === e).map((p) => p.args);
const sorted = (cards) => [...cards].sort((a, b) => a - b);

/**
 * Heads-up with insurance, aces (demo, seat 0) against a spade draw (demo2, seat 1), both all
 * in for 1000 before the flop; runs until the leader's first offer.
 */
function allInPreflop(board) {
  const ctx = makeRoom({ seats: 2, bots: 0, insurance: true }, { modules: [INSURANCE] });
  const a = seatUser(ctx.room, ctx.sessions, 'demo', 0, 1);
  const b = seatUser(ctx.room, ctx.sessions, 'demo2', 1, 1);
  ctx.room.dealer.stackNextDeck({ hole: { 0: parseCards('As Ad'), 1: parseCards('Ks Qs') }, board: parseCards(board) });
  assert.ok(ctx.clock.runUntil(() => ctx.room.dealer.handInPlay()));
  const first = ctx.room.dealer.hand.player(ctx.room.dealer.hand.actorSeat).uid;
  assert.equal(ctx.room.dealer.act(first, 'all_in'), 0);
  assert.equal(ctx.room.dealer.act(first === a.uid ? b.uid : a.uid, 'call'), 0);
  assert.ok(ctx.clock.runUntil(() => of(ctx.pushes, a.uid, 'to_insurance').length === 1));
  return { ...ctx, a, b, insurance: insuranceOf(ctx.room) };
}

const SPADES_LEFT = parseCards('3s 4s 5s 6s 8s 9s Ts Js');

function chipsBalance(room) {
  const chips = room.chipCount();
  assert.equal(chips.total, chips.bought, `table ${chips.onTable} + pot ${chips.pot} + ledger ${chips.insurance}`);
  return chips;
}

test('the leader is offered the outs at the flop, watchers see it, and a bought out pays at the turn', () => {
  const ctx = allInPreflop('2s 7s 9h 5s 3c');
  const { a, b, insurance, pushes } = ctx;
  const offer = of(pushes, a.uid, 'to_insurance')[0];
  assert.deepEqual(sorted(offer.lose_outs), sorted(SPADES_LEFT));
  assert.deepEqual(offer.tie_outs, []);
  assert.equal(offer.pot, 2000);
  assert.equal(offer.cost, 1000);
  assert.deepEqual(offer.scope, [1, 2000]);
  assert.equal(offer.room_state, 4);
  assert.equal(offer.must_buy, 0);
  assert.deepEqual(offer.outs_count, [{ uid: b.uid, ct: 8, win_rate: offer.outs_count[0].win_rate }]);
  assert.equal(offer.win_rate + offer.outs_count[0].win_rate, 100);
  assert.deepEqual(of(pushes, b.uid, 'show_insurance'), [offer]);
  assert.deepEqual(of(pushes, b.uid, 'insurance'), [{ type: TYPE.BUYING, uid: a.uid, time: 15 }]);
  assert.deepEqual(of(pushes, a.uid, 'insurance'), [], 'the buyer has the panel, not the notice');

  // Refused, nothing charged: a card not offered, a premium above the flop cap (pot / 3 at
  // odds 3.5: 571), and anybody but the leader; the module's calls answer the same.
  assert.equal(insurance.buy(a.uid, { outs: [...SPADES_LEFT, parseCards('Ah')[0]], amount: 100 }), 1000);
  assert.equal(insurance.buy(a.uid, { outs: SPADES_LEFT, amount: 572 }), 1000);
  assert.equal(insurance.buy(a.uid, { outs: [], amount: 1 }), 1000);
  assert.equal(insurance.buy(b.uid, { outs: SPADES_LEFT, amount: 100 }), 1402);
  assert.equal(INSURANCE.calls.insurance({ room: ctx.room, user: a }, { outs: 'all', amount: 1 }).err, 1000);
  assert.equal(INSURANCE.calls.noinsurance({ room: null, user: a }).err, 1402, 'no room, no offer');
  assert.equal(of(pushes, b.uid, 'insurance').length, 1);

  // The buyer's panel goes to everyone else.
  assert.equal(insurance.relay(a.uid, { selectedOuts: SPADES_LEFT, CASlidernum: 100, closeflag: 0 }), 0);
  assert.equal(of(pushes, b.uid, 'rsync_insurance').length, 1);
  assert.equal(of(pushes, a.uid, 'rsync_insurance').length, 0);
  assert.equal(insurance.relay(b.uid, {}), 1402);

  // Both come back mid-offer: the entry snapshot closes their panels, the offer follows it.
  ctx.room.pushEntryLook(a.uid);
  ctx.room.pushEntryLook(b.uid);
  ctx.clock.advance(0);
  assert.equal(of(pushes, a.uid, 'to_insurance').length, 2);
  assert.equal(of(pushes, b.uid, 'show_insurance').length, 2);
  assert.equal(of(pushes, a.uid, 'to_insurance')[1].time, 15);

  assert.equal(insurance.buy(a.uid, { outs: SPADES_LEFT, amount: 100 }), 0);
  assert.deepEqual(of(pushes, b.uid, 'insurance')[2], { type: TYPE.BOUGHT, uid: a.uid, ct: 8, amount: 100, pay: 350 });
  assert.equal(insurance.buy(a.uid, { outs: SPADES_LEFT, amount: 100 }), 1402, 'bought once');

  // The turn is the five of spades: paid out. The flush leads now, and lets its offer lapse.
  assert.ok(ctx.clock.runUntil(() => of(pushes, b.uid, 'to_insurance').length === 1));
  assert.deepEqual(of(pushes, b.uid, 'insurance')[3], { type: TYPE.PAID, uid: a.uid, ct: 8, amount: 100, pay: 350 });
  chipsBalance(ctx.room);
  assert.ok(ctx.clock.runUntil(() => ctx.room.dealer.phase === 'gap'));
  assert.ok(of(pushes, a.uid, 'insurance').some((n) => n.type === TYPE.DECLINED && n.uid === b.uid));
  const over = of(pushes, a.uid, 'gameover')[0];
  assert.equal(over.scorelist['0'].prize, 250, 'payout less premium');
  assert.equal(ctx.room.account(a.uid).bankroll, 250);
  assert.equal(ctx.room.account(b.uid).bankroll, 2000);
  const chips = chipsBalance(ctx.room);
  assert.equal(chips.insurance, -250);
  assert.deepEqual(insurance.state().entries, [{ uid: a.uid, premium: 100, payout: 350 }]);
});

test('a flop buyer must buy back the premium at the turn; a lapsed mandatory offer buys its least', () => {
  const ctx = allInPreflop('2s 7s 9h 3c 4d');
  const { a, b, insurance, pushes } = ctx;
  assert.equal(insurance.buy(a.uid, { outs: SPADES_LEFT, amount: 100 }), 0);
  assert.ok(ctx.clock.runUntil(() => of(pushes, a.uid, 'to_insurance').length === 2));
  assert.deepEqual(of(pushes, b.uid, 'insurance')[2], { type: TYPE.LEADING, uid: a.uid, ct: 8, amount: 100 });
  const turn = of(pushes, a.uid, 'to_insurance')[1];
  assert.equal(turn.room_state, 5);
  assert.equal(turn.must_buy, 2);
  assert.deepEqual(turn.scope, [100, 2000]);
  assert.equal(insurance.buy(a.uid, { outs: SPADES_LEFT.slice(1), amount: 50 }), 1000, 'every out, when mandatory');

  // More time once, through the table's "moretime" call, then the clock runs out.
  const conn = { room: ctx.room, user: ctx.sessions.login('demo') };
  const coins = conn.user.coins;
  assert.equal(handlers.moretime(conn, { type: 111 }).err, 0);
  assert.equal(conn.user.coins, coins - ctx.room.cfg.buyTimeFee);
  assert.equal(handlers.moretime(conn, { type: 111 }).err, 1402, 'once an offer');
  assert.equal(handlers.moretime({ room: ctx.room, user: ctx.sessions.login('demo2') }, { type: 111 }).err, 1402);
  assert.deepEqual(of(pushes, b.uid, 'moretime').at(-1), { type: 111, uid: a.uid, seat: 0, time: 20, total: 35 });
  // The river settles it before the result, which waits while the notice is read.
  const wonPot = () => of(pushes, b.uid, 'insurance').some((n) => n.type === TYPE.WON_POT);
  assert.ok(ctx.clock.runUntil(wonPot));
  ctx.clock.advance(ctx.room.ms(1.5));
  assert.equal(of(pushes, b.uid, 'gameover').length, 0);
  assert.ok(ctx.clock.runUntil(() => ctx.room.dealer.phase === 'gap'));
  const notices = of(pushes, b.uid, 'insurance').map((n) => n.type);
  assert.deepEqual(notices.slice(-2), [TYPE.BOUGHT, TYPE.WON_POT]);
  assert.deepEqual(of(pushes, b.uid, 'insurance').at(-2), { type: TYPE.BOUGHT, uid: a.uid, ct: 8, amount: 29, pay: 101 });
  assert.equal(ctx.room.account(a.uid).bankroll, 2000 - 129);
  assert.equal(chipsBalance(ctx.room).insurance, 129);
});

test('no offer with two leaders or without outs; a decline deals on', () => {
  const tied = makeRoom({ seats: 2, bots: 0, insurance: true }, { modules: [INSURANCE] });
  const a = seatUser(tied.room, tied.sessions, 'demo', 0, 1);
  seatUser(tied.room, tied.sessions, 'demo2', 1, 1);
  tied.room.dealer.stackNextDeck({ hole: { 0: parseCards('As Kd'), 1: parseCards('Ac Kh') }, board: parseCards('2c 7d 9h Jc 3s') });
  assert.ok(tied.clock.runUntil(() => tied.room.dealer.handInPlay()));
  const hand = tied.room.dealer.hand;
  const first = hand.player(hand.actorSeat).uid;
  tied.room.dealer.act(first, 'all_in');
  tied.room.dealer.act(hand.players.find((p) => p.uid !== first).uid, 'call');
  assert.ok(tied.clock.runUntil(() => tied.room.dealer.phase === 'gap'));
  assert.deepEqual(of(tied.pushes, a.uid, 'insurance').map((n) => n.type), [TYPE.MANY_LEADERS, TYPE.MANY_LEADERS]);
  assert.equal(of(tied.pushes, a.uid, 'to_insurance').length, 0);

  const ctx = allInPreflop('2s 7s 9h 3c 4d');
  assert.equal(ctx.insurance.decline(ctx.b.uid), 1402, 'only the leader declines');
  assert.equal(ctx.insurance.decline(ctx.a.uid), 0);
  assert.deepEqual(of(ctx.pushes, ctx.b.uid, 'insurance').at(-1), { type: TYPE.DECLINED, uid: ctx.a.uid });
  assert.ok(ctx.clock.runUntil(() => of(ctx.pushes, ctx.a.uid, 'to_insurance').length === 2));
  assert.equal(of(ctx.pushes, ctx.a.uid, 'to_insurance')[1].must_buy, 0, 'nothing to win back');
});
