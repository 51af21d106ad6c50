'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { Hand } = require('../lib/hand');
const { createRng } = require('../lib/rng');

function newHand(stacks, { dealerSeat = 0, bb = 10, ante = 0, seed = 1 } = {}) {
  const players = stacks.map((stack, seat) => ({ seat, uid: `p${seat}`, stack }));
  return new Hand({ players, dealerSeat, smallBlind: bb / 2, bigBlind: bb, ante, rng: createRng(seed) });
}

function act(hand, kind, amount) {
  const r = hand.apply(hand.actorSeat, kind, amount);
  assert.equal(r.err, undefined, `${kind} ${amount ?? ''} refused`);
  return r.event;
}

test('blinds, first to act and the big blind option', () => {
  const hu = newHand([1000, 1000], { dealerSeat: 1 });
  assert.deepEqual([hu.sbSeat, hu.bbSeat, hu.actorSeat], [1, 0, 1], 'heads-up the button posts the small blind and acts first');
  act(hu, 'call');
  assert.equal(hu.actorSeat, 0, 'the big blind still has the option');
  assert.deepEqual(hu.legal(0), { check: true, call: 0, all_in: true, raise: [20, 1000] });
  act(hu, 'check');
  assert.equal(hu.next(), 'street');
  hu.dealStreet();
  assert.equal(hu.actorSeat, 0, 'after the flop the big blind acts first heads-up');

  const ring = newHand([1000, 1000, 1000, 1000], { dealerSeat: 0, ante: 2 });
  assert.deepEqual([ring.sbSeat, ring.bbSeat, ring.actorSeat], [1, 2, 3]);
  assert.equal(ring.totalPot(), 8 + 15, 'antes and blinds are in');
  assert.equal(ring.player(2).bet, 10, 'the ante is not part of the bet');
});

test('raises: the minimum follows the last full raise; a short all-in does not re-open', () => {
  const h = newHand([1000, 1000, 100, 1000], { dealerSeat: 0 });
  assert.equal(h.actorSeat, 3);
  assert.deepEqual(h.legal(3).raise, [20, 1000], 'the first raise is at least the big blind');
  act(h, 'raise', 30);
  assert.deepEqual(h.legal(0).raise, [50, 1000]);
  act(h, 'raise', 70);
  assert.deepEqual(h.legal(1).raise, [110, 1000], 'a raise of 40 makes the next minimum 110');
  assert.equal(h.apply(1, 'raise', 80).err, 1402, 'below the minimum');
  act(h, 'call');
  const short = act(h, 'all_in'); // the big blind: 100 in all, 30 over the bet
  assert.deepEqual([short.name, short.pr_chips, short.raise], ['all_in', 100, 100]);
  assert.deepEqual(h.legal(3).raise, [140, 1000], 'seat 3 faced a full raise since it acted: it may raise');
  act(h, 'call');
  assert.equal(h.actorSeat, 0);
  assert.deepEqual(h.legal(0), { check: false, call: 30, all_in: false, raise: [] }, 'only a call of the short all-in');
  assert.equal(h.apply(0, 'raise', 200).err, 1402);
  assert.equal(h.apply(0, 'all_in').err, 1402);
  act(h, 'call');
  act(h, 'call');
  assert.equal(h.next(), 'street');
});

test('an unmatched bet goes back; everybody folding leaves the pot to the last player', () => {
  const h = newHand([1000, 1000, 300], { dealerSeat: 0 });
  act(h, 'all_in'); // seat 0 (button) first: 1000
  act(h, 'fold'); // small blind
  act(h, 'call'); // the big blind calls all-in for 300
  assert.equal(h.next(), 'street');
  h.dealStreet();
  assert.deepEqual([h.player(0).stack, h.player(0).contributed], [700, 300], 'the 700 nobody could call come back');
  const big = newHand([1000, 300], { dealerSeat: 0 });
  act(big, 'all_in');
  act(big, 'call');
  while (big.next() === 'street') big.dealStreet();
  const r = big.settle();
  const p0 = r.players.find((p) => p.seat === 0);
  assert.equal(p0.chips, 1000);
  assert.ok(p0.prize >= 700, 'the 700 nobody could call come back whoever wins');
  assert.equal(r.players.reduce((s, p) => s + p.stack, 0), 1300);

  const fold = newHand([500, 500, 500], { dealerSeat: 0 });
  act(fold, 'raise', 40);
  act(fold, 'fold');
  act(fold, 'fold');
  assert.equal(fold.next(), 'uncontested');
  const res = fold.settle();
  assert.equal(res.showdown, false);
  const winner = res.players.find((p) => p.seat === 0);
  assert.equal(winner.prize - winner.chips, 15, 'the winner gains the blinds');
  assert.ok(res.players.every((p) => !p.shown), 'nobody shows');
});

test('random legal play always ends with every chip paid out to an eligible winner', () => {
  const rng = createRng(99);
  for (let n = 0; n < 400; n++) {
    const count = 2 + rng.int(8);
    const stacks = Array.from({ length: count }, () => 20 + rng.int(2000));
    const h = newHand(stacks, { dealerSeat: rng.int(count), ante: rng.int(3), seed: n });
    let steps = 0;
    for (let next = h.next(); next === 'turn' || next === 'street'; next = h.next()) {
      assert.ok(++steps < 200, 'the hand ends');
      if (next === 'street') {
        h.dealStreet();
        continue;
      }
      const seat = h.actorSeat;
      const legal = h.legal(seat);
      const choices = ['fold'];
      if (legal.check) choices.push('check', 'check');
      if (legal.call > 0) choices.push('call', 'call');
      if (legal.all_in) choices.push('all_in');
      if (legal.raise.length === 2) choices.push('raise');
      const kind = choices[rng.int(choices.length)];
      const [lo, hi] = legal.raise;
      const amount = kind === 'raise' ? lo + rng.int(hi - lo + 1) : undefined;
      assert.equal(h.apply(seat, kind, amount).err, undefined, `${kind} from legal ${JSON.stringify(legal)}`);
      for (const p of h.players) assert.ok(p.stack >= 0);
    }
    const r = h.settle();
    const total = stacks.reduce((a, b) => a + b, 0);
    assert.equal(r.players.reduce((s, p) => s + p.stack, 0), total, 'chips are conserved');
    assert.equal(
      r.players.reduce((s, p) => s + p.prize - p.chips, 0),
      0,
      'gains and losses cancel out',
    );
    for (const pot of r.pots) {
      assert.ok(pot.winners.length > 0);
      for (const w of pot.winners) assert.ok(pot.eligible.includes(w), 'only a contender wins a pot');
    }
  }
});
