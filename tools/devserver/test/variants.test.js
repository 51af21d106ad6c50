'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { rulesFor } = require('../lib/rules');
const { parseCards, cardText, rankOf } = require('../lib/cards');
const { CATEGORY } = require('../lib/evaluator');
const K3 = require('../lib/rules/king-three').CATEGORY;

const hand = (type, hole, board) => rulesFor(type).evaluate(parseCards(hole), parseCards(board));
const text = (r) => r.cards.map(cardText).join(' ');

/**
 * Each row [hole, board, category, best cards] of `type` evaluates to that category and those
 * cards; `more(r, hole, board)` checks what else the game promises of each.
 */
function assertBest(type, rows, more = () => {}) {
  for (const [hole, board, category, best] of rows) {
    const r = hand(type, hole, board);
    assert.equal(r.category, category, `${hole} | ${board}`);
    assert.equal(text(r), best, `${hole} | ${board}`);
    more(r, hole, board);
  }
}

/** Each pair [[hole, board], [hole, board]]: the first hand scores above the second. */
function assertStronger(type, pairs) {
  for (const [a, b] of pairs) assert.ok(hand(type, ...a).score > hand(type, ...b).score, `${a} beats ${b}`);
}

test('short deck: 36 cards from six to ace, flush over full house, trips over straight, A-6-7-8-9 the lowest straight', () => {
  const deck = rulesFor('six_plus').deck();
  assert.equal(deck.length, 36);
  assert.equal(new Set(deck).size, 36);
  assert.ok(deck.every((c) => rankOf(c) >= 6));

  const rows = [
    // hole, board, category on the wire, best five
    ['Ah 6c', '7d 8s 9h Kc Kd', CATEGORY.STRAIGHT, '9h 8s 7d 6c Ah'],
    ['Ah 6h', '7h 8h 9h Kc Kd', CATEGORY.STRAIGHT_FLUSH, '9h 8h 7h 6h Ah'],
    ['Kh Ks', 'Kd 7h 7c 2h 9h', CATEGORY.FULL_HOUSE, 'Ks Kh Kd 7h 7c'],
    ['Ah Js', 'Kh 7h 7c 8h 9h', CATEGORY.FLUSH, 'Ah Kh 9h 8h 7h'],
  ];
  assertBest('six_plus', rows, (r) => assert.equal(r.value >> 20, r.category, 'the wire keeps the hold\u2019em code'));
  // Each row: the stronger hand first, on the same board where that matters.
  const stronger = [
    [['Ah Qh', 'Kh 7h 7c 8h 9d'], ['Kd Ks', 'Kc 7h 7c 8h 9d']], // flush over full house
    [['Qs Qd', 'Qh 7c 8d Ts Ac'], ['9s Jd', 'Qh 7c 8d Ts Ac']], // trips over straight
    [['6c 7d', '8s 9h Ts Kc Kd'], ['Ah 6s', '7d 8c 9c Kh Qd']], // 6-T over the wheel
    [['Ah 9c', '6d 7s 8h Kc Qd'], ['Ks Qc', 'Kd Qs Js 9h 8c']], // the wheel over two pair
  ];
  assertStronger('six_plus', stronger);
});

test('omaha: exactly two hole cards with exactly three of the board', () => {
  const rows = [
    // hole, board, category, best five
    // A flush on the board plays for nobody without two cards of its suit; one is not enough.
    ['As Kd Qc Jc', '2h 5h 8h Th 3h', CATEGORY.HIGH, 'As Kd Th 8h 5h'],
    ['Ah Kc Qd Js', '2h 5h 8h Th 3c', CATEGORY.HIGH, 'Ah Kc Th 8h 5h'],
    ['As Kh 2h Jc', '3h 5h 8h Th 4d', CATEGORY.FLUSH, 'Kh Th 8h 5h 2h'],
    // Four of a kind on the board is only trips with two of the hand's cards.
    ['Ac Kd 2s 3s', '7c 7d 7h 9h 7s', CATEGORY.THREE, '7h 7c 7d Ac Kd'],
    // 9-T-J-Q-K would use one hole card only.
    ['9c 2d 3s 4h', 'Td Jh Qs Kc 5d', CATEGORY.HIGH, 'Kc Qs Jh 9c 4h'],
    ['9c 8d 2s 2h', 'Td Jh Qs 3c 5d', CATEGORY.STRAIGHT, 'Qs Jh Td 9c 8d'],
    // A pair in the hand and a pair on the board: two pair, not the board's trips.
    ['Kc Kd 2s 3d', 'Qh Qs 8c 8d 4h', CATEGORY.TWO_PAIR, 'Kc Kd Qs Qh 8c'],
  ];
  assertBest('omaha', rows, (r, hole, board) => {
    const fromHand = r.cards.filter((c) => parseCards(hole).includes(c)).length;
    assert.equal(fromHand, 2, `${hole} | ${board}: two cards of the hand`);
  });
  assert.equal(hand('omaha', 'As Ah Kd Kc', ''), null, 'no hand before the flop');
  assert.equal(rulesFor('omaha').holeCards, 4);
});

test('king-three: the best three cards, 豹子 over 同花顺 over 顺子 over 同花 over 一对 over 高牌', () => {
  const rows = [
    // hole, board, category, best three
    ['7c 7d', '7h', K3.THREE, '7h 7c 7d'],
    ['9h Th', 'Jh 2c 2d', K3.STRAIGHT_FLUSH, 'Jh Th 9h'],
    ['Ac 2d', '3h Kc 8s', K3.STRAIGHT, '3h 2d Ac'],
    ['Ac Kd', 'Qh 2c 9s', K3.STRAIGHT, 'Ac Kd Qh'],
    ['Ac 9c', '4c 4h Td', K3.FLUSH, 'Ac 9c 4c'],
    ['Kd 5s', '5c Ah 9d', K3.PAIR, '5s 5c Ah'],
    ['Kd 5s', 'Jc 2h 9d', K3.HIGH, 'Kd Jc 9d'],
  ];
  assertBest('king_three', rows, (r) => assert.equal(r.value >> 12, r.category, 'the category sits 12 bits up'));
  const stronger = [
    [['2c 2d', '2h'], ['Qh Kh', 'Ah']], // 豹子 over the best straight flush
    [['2h 3h', '4h'], ['Ac Kd', 'Qh']], // the lowest straight flush over the best straight
    [['4c 5d', '6h'], ['Ac Jc', '9c']], // straight over flush
    [['Ac Jc', '9c'], ['Ac Ad', 'Kh']], // flush over pair
    [['Ac Kd', 'Qh'], ['Ac 2d', '3h']], // A-K-Q over A-2-3
    [['2c 2d', 'Ah'], ['2h 2s', 'Kc']], // the kicker tells equal pairs apart
  ];
  assertStronger('king_three', stronger);
  assert.equal(hand('king_three', 'As Ah', ''), null, 'no hand before the first public card');
  assert.deepEqual(rulesFor('king_three').streets, [1, 1, 1]);
});

test('pot limit: the largest raise is the pot after the call, and an all-in above it is refused', () => {
  const { Hand } = require('../lib/hand');
  const { createRng } = require('../lib/rng');
  const players = [
    { seat: 0, uid: 'a', stack: 1000 },
    { seat: 1, uid: 'b', stack: 1000 },
  ];
  const h = new Hand({ players, dealerSeat: 0, smallBlind: 5, bigBlind: 10, rng: createRng(1), rules: rulesFor('omaha') });
  // Heads-up the button has the small blind and acts first: call 5 into 15, then raise 20.
  assert.equal(h.actorSeat, 0);
  assert.deepEqual(h.legal(0), { check: false, call: 5, all_in: false, raise: [20, 30] });
  assert.equal(h.apply(0, 'raise', 31).err, 1402, 'above the pot');
  assert.equal(h.apply(0, 'all_in').err, 1402, 'the stack is more than the pot');
  assert.ok(h.apply(0, 'raise', 30).event);
  // Facing 30 with 10 in: call 20 makes the pot 60, so the raise may go to 30 + 60.
  assert.deepEqual(h.legal(1).raise, [50, 90]);
  assert.ok(h.apply(1, 'raise', 90).event);
  assert.equal(h.players.every((p) => p.cards.length === 4), true);

  // A stack below the pot limit may go all in.
  const short = new Hand({
    players: [
      { seat: 0, uid: 'a', stack: 25 },
      { seat: 1, uid: 'b', stack: 1000 },
    ],
    dealerSeat: 0,
    smallBlind: 5,
    bigBlind: 10,
    rng: createRng(2),
    rules: rulesFor('omaha'),
  });
  assert.deepEqual(short.legal(0), { check: false, call: 5, all_in: true, raise: [20, 25] });
});

test('every game deals whole hands at a room of its type, and no chip is made or lost', () => {
  const { makeRoom } = require('../testkit/room');
  const rows = [
    // type, hole cards, cards of each street, category shift, highest category
    ['normal', 2, [3, 1, 1], 20, CATEGORY.ROYAL_FLUSH],
    ['six_plus', 2, [3, 1, 1], 20, CATEGORY.ROYAL_FLUSH],
    ['omaha', 4, [3, 1, 1], 20, CATEGORY.ROYAL_FLUSH],
    ['king_three', 2, [1, 1, 1], 12, K3.THREE],
  ];
  for (const [type, holeCards, streets, shift, top] of rows) {
    const { room, clock, pushes, sessions } = makeRoom({ type, seats: 6, bots: 5 });
    const watcher = sessions.login('watcher');
    room.enter(watcher);
    const overs = () => pushes.filter((p) => p.uid === watcher.uid && p.e === 'gameover');
    assert.ok(clock.runUntil(() => overs().length >= 15), `${type}: fifteen hands`);
    const count = room.chipCount();
    assert.equal(count.total, count.bought, `${type}: chips kept`);
    const seen = pushes.filter((p) => p.uid === watcher.uid);
    assert.equal(seen.find((p) => p.e === 'gamestart').args.room.type, type);
    for (const deal of seen.filter((p) => p.e === 'deal')) {
      assert.equal(deal.args.deals['-1'].length, streets[deal.args.state - 4], `${type}: street ${deal.args.state}`);
    }
    const deck = new Set(rulesFor(type).deck());
    let shown = 0;
    for (const over of overs()) {
      assert.ok(over.args.shared_cards.every((c) => deck.has(c)), `${type}: board from the game's deck`);
      for (const e of Object.values(over.args.scorelist)) {
        assert.equal(e.cards.length, holeCards, `${type}: hole cards`);
        if (!e.maxFiveRank) continue;
        shown += 1;
        const category = e.maxFiveRank >> shift;
        assert.ok(category >= 1 && category <= top, `${type}: category ${category}`);
        assert.equal(e.maxFive.length, type === 'king_three' ? 3 : 5);
      }
    }
    assert.ok(shown > 0, `${type}: some hands went to showdown`);
  }
});

test('a stacked deck deals the named hole cards and board of each game', () => {
  const { makeRoom, seatUser } = require('../testkit/room');
  const rows = [
    ['omaha', { 0: 'As Ah Kd Kc', 1: '2c 3d 4h 5s' }, '7c 8d 9h Tc Js'],
    ['king_three', { 0: 'As Ah', 1: 'Kc Kd' }, '7c 8d 9h'],
    ['six_plus', { 0: 'As Ah', 1: 'Kc Kd' }, '7c 8d 9h Tc Js'],
  ];
  for (const [type, hole, board] of rows) {
    const ctx = makeRoom({ type, seats: 2, bots: 0 });
    const a = seatUser(ctx.room, ctx.sessions, 'demo', 0, 1);
    seatUser(ctx.room, ctx.sessions, 'demo2', 1, 1);
    ctx.room.dealer.stackNextDeck({
      hole: Object.fromEntries(Object.entries(hole).map(([s, c]) => [s, parseCards(c)])),
      board: parseCards(board),
    });
    assert.ok(ctx.clock.runUntil(() => ctx.room.dealer.handInPlay()));
    const h = ctx.room.dealer.hand;
    for (const [seat, cards] of Object.entries(hole)) assert.deepEqual(h.player(Number(seat)).cards, parseCards(cards), type);
    for (;;) {
      const step = h.next();
      if (step === 'turn') ctx.room.dealer.act(h.player(h.actorSeat).uid, h.legal(h.actorSeat).check ? 'check' : 'call');
      else if (step === 'street') h.dealStreet();
      else break;
    }
    assert.deepEqual(h.board, parseCards(board), `${type}: the board`);
    const seen = ctx.pushes.find((p) => p.uid === a.uid && p.e === 'seecard');
    assert.deepEqual(seen.args.cards, parseCards(hole[0]), `${type}: the own cards`);
  }
});

test('the game of a room comes from --game-type or the config, and an unknown game is refused', () => {
  const { parseArgs } = require('../lib/args');
  const { roomConfig } = require('../lib/config');
  const readFile = (f) =>
    f.endsWith('profiles.json') ? '{}' : JSON.stringify({ rooms: [{ id: 'k3', type: 'king_three', bots: 1 }] });
  const opts = parseArgs(['--game-type', 'omaha', '--config', 'rooms.json'], { readFile });
  assert.deepEqual(
    opts.rooms.map((r) => roomConfig(r).type),
    ['omaha', 'king_three'],
  );
  assert.equal(roomConfig({}).type, 'normal');
  assert.throws(() => roomConfig({ type: 'chess' }), /type must be one of normal, six_plus, omaha, king_three/);
  assert.throws(() => parseArgs(['--game-type'], { readFile }), /needs a type/);
});

test("a stacked deck must fit the room's game", async (t) => {
  const { startInProcess, control } = require('../testkit/client');
  const srv = await startInProcess({ rooms: [{ bots: 0, type: 'six_plus' }] });
  t.after(() => srv.stop());
  const rows = [
    [{ hole: { 0: 'As 2h' } }, /2h is not in the six_plus deck/],
    [{ hole: { 0: 'As Ah' }, board: 'Ah Kd Qc' }, /Ah is named twice/],
    [{ hole: { 0: 'As Ah Kd' } }, /deals 2 hole cards/],
    [{ board: '6c 7c 8c 9c Tc Jc' }, /board has 5 cards/],
    [{ hole: { 0: 'As Ah' }, board: '6c 7c 8c' }, null],
  ];
  for (const [deck, refusal] of rows) {
    const { status, body } = await control(srv.url, 'POST', 'deck', deck);
    if (refusal) {
      assert.equal(status, 400, JSON.stringify(deck));
      assert.match(body.error, refusal);
    } else assert.equal(status, 200, body.error);
  }
});
