'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { makeRoom, seatUser, playUntil } = require('../testkit/room');
const { parseCards } = require('../lib/cards');

const of = (pushes, uid, e) => pushes.filter((p) => p.uid === uid && p.e === e);
const passive = (args) => ({ kind: args.cmds.check ? 'check' : 'call' });

test('bots alone play whole hands to "gameover" and no chip is made or lost', () => {
  const { room, clock, pushes, sessions } = makeRoom({ seats: 6, bots: 5 });
  const watcher = sessions.login('watcher');
  assert.equal(room.enter(watcher), 0);
  assert.equal(room.chipCount().bought, 5 * 3 * 1000, 'each bot bought in for three units');

  const overs = () => of(pushes, watcher.uid, 'gameover');
  assert.ok(clock.runUntil(() => overs().length >= 30), 'thirty hands finish');
  const count = room.chipCount();
  assert.equal(count.total, count.bought, 'chips on the table equal the chips bought');

  for (const over of overs()) {
    const { scorelist, room: r } = over.args;
    const prizes = Object.values(scorelist).reduce((s, e) => s + e.prize, 0);
    const chips = Object.values(scorelist).reduce((s, e) => s + e.chips, 0);
    assert.equal(prizes, chips, 'what was put in is what was paid out');
    for (const pot of r.pots) assert.ok(pot.win_uids.length > 0, 'every pot has a winner');
    for (const e of Object.values(scorelist)) {
      // A watcher sees cards only of hands shown down, never a folded hand.
      if (e.maxFiveRank === 0) assert.ok(e.cards.every((c) => c === 0), 'unshown cards stay face down');
    }
  }
  const dealerSeats = new Set(of(pushes, watcher.uid, 'gamestart').map((p) => p.args.room.dealer_seat));
  assert.ok(dealerSeats.size > 1, 'the button moves');
});

test('a seated player sees only their own hole cards while the hand runs', () => {
  const ctx = makeRoom({ seats: 6, bots: 2 });
  const me = seatUser(ctx.room, ctx.sessions, 'demo', 0);
  assert.ok(playUntil(ctx, me.uid, passive, () => of(ctx.pushes, me.uid, 'gameover').length >= 3));
  const mine = ctx.pushes.filter((p) => p.uid === me.uid);
  for (const p of mine) {
    if (p.e === 'seecard') assert.equal(p.args.seat, 0, 'only my own hole cards');
    if (p.e === 'gamestart') {
      for (const g of Object.values(p.args.room.gamers)) assert.deepEqual(g.cards, [], 'cards come after the snapshot');
    }
    if (p.e === 'moveturn') {
      assert.equal(Boolean(p.args.cmds), p.args.uid === me.uid, '"cmds" only in my own turn');
      if (p.args.uid !== me.uid && p.args.trust) assert.ok(p.args.trust.call >= -1);
    }
    if (p.e === 'deal' && p.args.state >= 4) {
      assert.equal(p.args.maxFiveRank >> 20 >= 1, true, 'the best hand comes with each street');
      assert.equal(p.args.maxFive.length, 5);
    }
  }
});

test('a turn that runs out checks when free and folds otherwise; three in a row stand the player up', () => {
  const ctx = makeRoom({ seats: 2, bots: 1 });
  const me = seatUser(ctx.room, ctx.sessions, 'demo', 0);
  const acts = [];
  ctx.pushes.length = 0;
  const done = () => of(ctx.pushes, me.uid, 'unseat').length > 0;
  assert.ok(playUntil(ctx, me.uid, () => null, done), 'the idle player is stood up');
  for (const p of ctx.pushes) {
    if (p.uid === me.uid && ['fold', 'check'].includes(p.e) && p.args.uid === me.uid) acts.push(p.e);
  }
  assert.ok(acts.length >= 3, 'each time-out acted for the player');
  const unseat = of(ctx.pushes, me.uid, 'unseat')[0];
  assert.equal(unseat.args.type, 2, 'the stand-up says why');
  assert.equal(unseat.args.where, 0);
  const count = ctx.room.chipCount();
  assert.equal(count.total, count.bought);
});

test('bought thinking time doubles in price, extends the turn and fails with 112 when unaffordable', () => {
  const ctx = makeRoom({ seats: 2, bots: 1, buyTimeFee: 40 }, { profiles: { tight: { uid: '777', name: 't', coins: 200 } } });
  const me = seatUser(ctx.room, ctx.sessions, 'tight', 0, 1); // coins 200 - 100 fee = 100 left
  assert.equal(me.coins, 100);
  assert.ok(ctx.clock.runUntil(() => ctx.room.dealer.handInPlay()?.player(ctx.room.dealer.hand.actorSeat)?.uid === me.uid));
  const before = ctx.room.dealer.turnSecondsLeft();
  let r = ctx.room.dealer.buyMoreTime(me);
  assert.deepEqual(r, { err: 0, price: 80 });
  assert.equal(me.coins, 60);
  const push = of(ctx.pushes, me.uid, 'moretime').at(-1);
  assert.equal(push.args.type, 112);
  assert.equal(push.args.total, before + 20, 'the new total is what is left plus the bought seconds');
  r = ctx.room.dealer.buyMoreTime(me);
  assert.deepEqual(r, { err: 112, price: 80 });
  assert.equal(me.coins, 60, 'nothing is charged for a refused purchase');
  assert.equal(ctx.room.dealer.moreTimePrice(me.uid), 80);
});

test('after a hand ends early the remaining board can be bought, once, at the room fee', () => {
  const ctx = makeRoom({ seats: 2, bots: 1, seeCardFee: 20 });
  const me = seatUser(ctx.room, ctx.sessions, 'demo', 0);
  const fold = () => ({ kind: 'fold' });
  assert.ok(playUntil(ctx, me.uid, fold, () => ctx.room.dealer.phase === 'gap'));
  const finished = ctx.room.dealer.finished;
  const board = finished.hand.board.length;
  assert.ok(board < 5);
  const streets = ctx.room.dealer.remainingStreets();
  assert.equal(streets.reduce((n, s) => n + s.cards.length, 0), 5 - board);
  assert.equal(streets.at(-1).stage, 6);
  // The cards shown are the cards the hand would have dealt: the top of the rest of its deck.
  assert.deepEqual(streets.flatMap((s) => s.cards), finished.hand.deck.slice(0, 5 - board));
});

test('the show-cards choice after the hand reaches the others with the hidden card face down', () => {
  const ctx = makeRoom({ seats: 2, bots: 0 });
  const a = seatUser(ctx.room, ctx.sessions, 'demo', 0);
  const b = seatUser(ctx.room, ctx.sessions, 'demo2', 1);
  assert.ok(ctx.clock.runUntil(() => ctx.room.dealer.handInPlay()));
  const hand = ctx.room.dealer.hand;
  const actor = hand.player(hand.actorSeat).uid;
  assert.equal(ctx.room.dealer.act(actor, 'fold'), 0);
  assert.ok(ctx.clock.runUntil(() => ctx.room.dealer.phase === 'gap'));
  const winner = actor === a.uid ? b : a;
  const over = of(ctx.pushes, actor, 'gameover').at(-1);
  const seat = ctx.room.seatOf(winner.uid).index;
  assert.deepEqual(over.args.scorelist[seat].cards, [0, 0], 'an uncontested winner shows nothing');
  assert.equal(over.args.scorelist[seat].maxFiveRank, 0);
  ctx.room.seatOf(winner.uid).showMask = 0b01;
  const cards = ctx.room.dealer.cardsAfterHand(hand.playerByUid(winner.uid), actor);
  assert.deepEqual(cards, [0, hand.playerByUid(winner.uid).cards[1]], 'mask 01 shows the second card');
});

test('standing up during a hand folds the player, keeps the seat until the hand ends, and keeps the chips', () => {
  const ctx = makeRoom({ seats: 6, bots: 2 });
  const me = seatUser(ctx.room, ctx.sessions, 'demo', 0, 3);
  assert.ok(ctx.clock.runUntil(() => ctx.room.dealer.handInPlay()?.playerByUid(me.uid)));
  assert.equal(ctx.room.unseat(me.uid), 0);
  assert.equal(ctx.room.dealer.hand.playerByUid(me.uid).folded, true);
  const other = ctx.sessions.login('demo2');
  assert.equal(ctx.room.enter(other), 0);
  assert.equal(ctx.room.takeSeat(other, 0).err, 1101, 'the seat is not free until the hand ends');
  const put = ctx.room.dealer.hand.playerByUid(me.uid).contributed;
  assert.ok(ctx.clock.runUntil(() => ctx.room.dealer.phase !== 'hand'));
  assert.equal(ctx.room.account(me.uid).bankroll, 3000 - put, 'the chips not in the pot stay with the player');
  const count = ctx.room.chipCount();
  assert.equal(count.total, count.bought);
  assert.ok(ctx.clock.runUntil(() => ctx.room.dealer.phase === 'idle' || ctx.room.dealer.phase === 'hand'));
  assert.equal(ctx.room.takeSeat(me, 0).err, 0, 'free again after the hand');
});

test('buy-ins keep the bankroll inside the room range and cost the fee in coins', () => {
  const ctx = makeRoom({ seats: 6, bots: 0, buyIn: [2, 4] }, { profiles: { poor: { uid: '5', name: 'p', coins: 5 } } });
  const me = seatUser(ctx.room, ctx.sessions, 'demo', 0, 0);
  const rows = [
    [1, 1204, 'below the minimum'],
    [5, 1204, 'above the maximum'],
    [2.5, 1204, 'not a whole number of units'],
    [3, 0, 'inside the range'],
    [2, 1204, 'a top-up past the top by a whole unit'],
  ];
  for (const [multiple, err, why] of rows) assert.equal(ctx.room.takeCoin(me, multiple).err, err, why);
  ctx.room.account(me.uid).bankroll = 3500;
  assert.equal(ctx.room.takeCoin(me, 1).err, 0, 'a top-up may pass the top by less than a unit');
  assert.equal(ctx.room.account(me.uid).bankroll, 4500);
  assert.equal(ctx.room.takeCoin(me, 1).err, 1204, 'nothing more at the top');
  const poor = seatUser(ctx.room, ctx.sessions, 'poor', 1, 0);
  assert.equal(ctx.room.takeCoin(poor, 2).err, 1201, 'the fee is more than the coins');
});

test('a preset deck deals the named cards, and all-in players show their hands before the run-out', () => {
  const ctx = makeRoom({ seats: 2, bots: 0 });
  const a = seatUser(ctx.room, ctx.sessions, 'demo', 0, 1);
  const b = seatUser(ctx.room, ctx.sessions, 'demo2', 1, 1);
  ctx.room.dealer.stackNextDeck({
    hole: { 0: parseCards('As Ah'), 1: parseCards('Kc Kd') },
    board: parseCards('2c 7d 9h Jc 3s'),
  });
  const allIn = () => ({ kind: 'all_in' });
  assert.ok(ctx.clock.runUntil(() => ctx.room.dealer.handInPlay()));
  const first = ctx.room.dealer.hand.player(ctx.room.dealer.hand.actorSeat).uid;
  assert.equal(ctx.room.dealer.act(first, 'all_in'), 0);
  const second = first === a.uid ? b.uid : a.uid;
  assert.equal(ctx.room.dealer.act(second, 'call'), 0);
  assert.ok(playUntil(ctx, a.uid, allIn, () => ctx.room.dealer.phase === 'gap'));
  const shown = of(ctx.pushes, b.uid, 'showcard');
  assert.deepEqual(shown.map((p) => p.args.cards), [parseCards('As Ah')], "b sees a's cards, not its own push");
  const over = of(ctx.pushes, b.uid, 'gameover').at(-1).args;
  assert.equal(over.scorelist['0'].prize, 2000);
  assert.equal(over.scorelist['1'].prize, 0);
  assert.equal(over.scorelist['1'].maxFiveRank >> 20, 2, 'kings are a pair');
  assert.deepEqual(over.shared_cards, parseCards('2c 7d 9h Jc 3s'));
  const deals = of(ctx.pushes, b.uid, 'deal').map((p) => p.args.state);
  assert.deepEqual(deals, [4, 5, 6], 'only the streets come as deals');
  assert.deepEqual(of(ctx.pushes, b.uid, 'seecard')[0].args, { seat: 1, cards: parseCards('Kc Kd') });
});

// The client clears every bet on a "deal", so nothing between the hand-start snapshot and the
// flop may be one: the blinds the snapshot posts must stay on the table.
test('a hand starts with the blinds posted in the snapshot and the own hole cards as "seecard"', () => {
  const ctx = makeRoom({ seats: 6, bots: 2 });
  const me = seatUser(ctx.room, ctx.sessions, 'demo', 0);
  assert.ok(playUntil(ctx, me.uid, passive, () => of(ctx.pushes, me.uid, 'gameover').length >= 3));
  const mine = ctx.pushes.filter((p) => p.uid === me.uid);
  const starts = mine.flatMap((p, i) => (p.e === 'gamestart' ? [i] : []));
  assert.ok(starts.length >= 3);
  for (const start of starts) {
    const bets = Object.values(mine[start].args.room.gamers).map((g) => g.pr_chips);
    assert.deepEqual(bets.filter((b) => b > 0).sort((x, y) => x - y), [5, 10], 'small and big blind posted');
    const next = mine.slice(start + 1, mine.findIndex((p, i) => i > start && p.e === 'gameover'));
    assert.equal(next[0].e, 'seecard', 'the hole cards right after the snapshot');
    assert.equal(next[0].args.seat, 0);
    assert.equal(next[0].args.cards.length, 2);
    assert.ok(next[0].args.cards.every((c) => c > 0));
    const firstDeal = next.find((p) => p.e === 'deal');
    if (firstDeal) assert.equal(firstDeal.args.state, 4, 'the first deal is the flop');
  }
});

test('a paused dealer starts no hand and lets no turn run out until it resumes', () => {
  const ctx = makeRoom({ seats: 2, bots: 1 });
  const me = seatUser(ctx.room, ctx.sessions, 'demo', 0);
  assert.ok(ctx.clock.runUntil(() => ctx.room.dealer.handInPlay()?.player(ctx.room.dealer.hand.actorSeat).uid === me.uid));
  const left = ctx.room.dealer.turnSecondsLeft();
  ctx.room.dealer.setPaused(true);
  const seen = ctx.pushes.length;
  ctx.clock.advance(10 * 60 * 1000);
  assert.equal(ctx.pushes.length, seen, 'nothing happens while paused');
  assert.equal(ctx.room.dealer.turnSecondsLeft(), left, 'the turn clock stands still');
  ctx.room.dealer.setPaused(false);
  ctx.clock.advance(ctx.room.ms(left) + 1);
  assert.ok(ctx.pushes.slice(seen).some((p) => ['fold', 'check'].includes(p.e) && p.args.uid === me.uid), 'the turn ran out after resuming');
});

test('set stacks and shoving bots make one pot per all-in level, and the chips still add up', () => {
  const { room, clock, pushes, sessions } = makeRoom({ seats: 6, bots: 5 });
  const watcher = sessions.login('watcher');
  assert.equal(room.enter(watcher), 0);
  assert.throws(() => room.setStack(0, 500), /no player in seat 0/);
  assert.throws(() => room.setStack(1, 0), /whole number above 0/);
  [200, 400, 600, 800, 3000].forEach((chips, i) => room.setStack(i + 1, chips));
  room.setBotStyle('shove');

  const overs = () => of(pushes, watcher.uid, 'gameover');
  assert.ok(clock.runUntil(() => overs().length >= 1), 'the hand finishes');
  assert.equal(overs()[0].args.room.pots.length, 4, 'a main pot and three side pots; the biggest stack gets back what nobody matched');
  const count = room.chipCount();
  assert.equal(count.total, count.bought);
});
