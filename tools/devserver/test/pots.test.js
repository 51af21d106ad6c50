'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { buildPots, awardPots } = require('../lib/pots');
const { Hand } = require('../lib/hand');
const { parseCards } = require('../lib/cards');

const entry = (id, contributed, folded = false) => ({ id, contributed, folded });

test('side pots layer the all-in amounts; folded chips stay in without a claim', () => {
  const rows = [
    {
      name: 'three all-ins of different sizes and a caller',
      entries: [entry('a', 100), entry('b', 250), entry('c', 400), entry('d', 400)],
      pots: [
        { amount: 400, eligible: ['a', 'b', 'c', 'd'] },
        { amount: 450, eligible: ['b', 'c', 'd'] },
        { amount: 300, eligible: ['c', 'd'] },
      ],
    },
    {
      name: 'a folder who put in more than the short all-in',
      entries: [entry('a', 50), entry('b', 200), entry('c', 120, true), entry('d', 200)],
      pots: [
        { amount: 200, eligible: ['a', 'b', 'd'] },
        { amount: 370, eligible: ['b', 'd'] },
      ],
    },
    {
      name: 'everybody in for the same',
      entries: [entry('a', 80), entry('b', 80), entry('c', 10, true)],
      pots: [{ amount: 170, eligible: ['a', 'b'] }],
    },
  ];
  for (const row of rows) assert.deepEqual(buildPots(row.entries), row.pots, row.name);
});

test('each pot goes to its best eligible hand; splits give odd chips from the button on', () => {
  const pots = buildPots([entry('a', 100), entry('b', 250), entry('c', 400), entry('d', 400)]);
  // a has the best hand, b and d tie for second, c is last.
  const value = { a: 40, b: 30, c: 10, d: 30 };
  const { pots: awarded, prizes } = awardPots(pots, (id) => value[id], ['c', 'd', 'a', 'b']);
  assert.deepEqual(
    awarded.map((p) => p.winners),
    [['a'], ['d', 'b'], ['d']],
  );
  assert.deepEqual(Object.fromEntries(prizes), { a: 400, d: 225 + 300, b: 225 });

  const odd = awardPots([{ amount: 101, eligible: ['x', 'y'] }], () => 7, ['y', 'x']);
  assert.deepEqual(Object.fromEntries(odd.prizes), { y: 51, x: 50 });
  const total = [...prizes.values()].reduce((s, v) => s + v, 0);
  assert.equal(total, 1150, 'every chip is paid out');
});

test('a hand with three all-ins pays main and side pots by the real showdown', () => {
  // Seats 0..3, button 3: seat 0 posts SB, seat 1 the BB, seat 2 acts first.
  // Hole cards go one at a time from seat 0, so the deck is dealt round by round.
  const hole = { 0: 'Ah Ad', 1: 'Kh Kd', 2: 'Qh Qd', 3: '7c 2s' };
  const deck = [];
  for (let r = 0; r < 2; r++) for (const s of [0, 1, 2, 3]) deck.push(parseCards(hole[s])[r]);
  deck.push(...parseCards('3c 8d 9s Jc 4h'), ...parseCards('5s 6s 7s 8s 9h 2d 3d'));
  const hand = new Hand({
    players: [
      { seat: 0, uid: 'a', stack: 100 },
      { seat: 1, uid: 'b', stack: 250 },
      { seat: 2, uid: 'c', stack: 400 },
      { seat: 3, uid: 'd', stack: 1000 },
    ],
    dealerSeat: 3,
    smallBlind: 5,
    bigBlind: 10,
    deck,
  });
  const act = (seat, kind, amount) => {
    const r = hand.apply(seat, kind, amount);
    assert.equal(r.err, undefined, `seat ${seat} ${kind}`);
    return r.event;
  };
  assert.equal(hand.actorSeat, 2);
  act(2, 'all_in');
  act(3, 'all_in');
  act(0, 'all_in');
  assert.equal(act(1, 'all_in').name, 'all_in');
  assert.equal(hand.next(), 'street', 'only one player can still bet: run it out');
  while (hand.next() === 'street') hand.dealStreet();
  assert.equal(hand.next(), 'showdown');
  const result = hand.settle();
  const bySeat = Object.fromEntries(result.players.map((p) => [p.seat, p]));
  assert.equal(bySeat[0].prize, 400, 'aces win the main pot');
  assert.equal(bySeat[1].prize, 450, 'kings win the first side pot');
  assert.equal(bySeat[2].prize, 300, 'queens win the second side pot');
  assert.equal(bySeat[3].prize, 600, 'the unmatched part of the big stack comes back');
  assert.equal(bySeat[3].chips, 1000);
  const before = 100 + 250 + 400 + 1000;
  const after = result.players.reduce((s, p) => s + p.stack, 0);
  assert.equal(after, before, 'chips are conserved');
  assert.deepEqual(
    result.pots.map((p) => [p.amount, p.winners]),
    [[400, ['a']], [450, ['b']], [300, ['c']]],
  );
});
