'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { evaluate } = require('../lib/evaluator');
const { parseCards, cardText, freshDeck } = require('../lib/cards');
const odds = require('../lib/insurance-odds');

const hand = (uid, text) => ({ uid, cards: parseCards(text) });
const texts = (cards) => cards.map(cardText).sort().join(' ');
const sortedText = (text) => parseCards(text).map(cardText).sort().join(' ');

/** Win shares counted the slow way: every completion of the board, nested loops. */
function bruteForceRates(hands, board) {
  const seen = new Set([...board, ...hands.flatMap((h) => h.cards)]);
  const deck = freshDeck().filter((c) => !seen.has(c));
  const missing = 5 - board.length;
  const share = hands.map(() => 0);
  let boards = 0;
  const score = (full) => {
    const values = hands.map((h) => evaluate([...h.cards, ...full]).value);
    const top = Math.max(...values);
    const n = values.filter((v) => v === top).length;
    values.forEach((v, i) => {
      if (v === top) share[i] += 1 / n;
    });
    boards += 1;
  };
  for (let i = 0; i < deck.length; i++) {
    if (missing === 1) score([...board, deck[i]]);
    else for (let j = i + 1; j < deck.length; j++) score([...board, deck[i], deck[j]]);
  }
  return hands.map((h, i) => [h.uid, Math.round((share[i] * 100) / boards)]);
}

test('outs and chances of known boards match a brute-force count', () => {
  // leader, trailing hands, board -> lose outs, tie outs, each trailing player's outs
  const rows = [
    {
      // a spade flush draw and an open straight draw against aces at the turn
      leader: hand('a', 'As Ad'),
      trailing: [hand('b', 'Ks Qs')],
      board: '2s 7s 9h Jd',
      lose: '3s 4s 5s 6s 8s 9s Ts Js Tc Td Th',
      tie: '',
    },
    {
      // same pair of aces, the leader's kicker better: a board pair or an ace ties, an eight beats
      leader: hand('a', 'Ah Tc'),
      trailing: [hand('b', 'As 8s')],
      board: 'Ad Kc Qd 5c',
      lose: '8c 8d 8h',
      tie: 'Ac Kd Kh Ks Qc Qh Qs 5d 5h 5s',
    },
    {
      // kings against aces on a dry flop, and a third hand drawing to a straight
      leader: hand('a', 'Ah Ad'),
      trailing: [hand('b', 'Kh Kd'), hand('c', '8c 6c')],
      board: '2c 7s 9d',
      lose: 'Kc Ks 5c 5d 5h 5s Tc Td Th Ts',
      tie: '',
    },
  ];
  for (const row of rows) {
    const board = parseCards(row.board);
    const label = `${row.leader.cards.map(cardText)} on ${row.board}`;
    assert.equal(odds.leaderOf([row.leader, ...row.trailing], board), row.leader, label);
    const outs = odds.nextCardOuts(row.leader, row.trailing, board);
    assert.equal(texts(outs.loseOuts), row.lose ? sortedText(row.lose) : '', `${label}: lose outs`);
    assert.equal(texts(outs.tieOuts), row.tie ? sortedText(row.tie) : '', `${label}: tie outs`);
    const total = [...outs.perPlayer.values()].reduce((a, b) => a + b, 0);
    assert.ok(total >= outs.loseOuts.length, `${label}: every lose out belongs to a player`);
    const hands = [row.leader, ...row.trailing];
    assert.deepEqual([...odds.winRates(hands, board)], bruteForceRates(hands, board), `${label}: chances`);
  }
});

test('a one-card chance is the outs over the unseen cards', () => {
  const leader = hand('a', 'As Ad');
  const trailer = hand('b', 'Ks Qs');
  const board = parseCards('2s 7s 9h Jd');
  const rates = odds.winRates([leader, trailer], board);
  assert.equal(rates.get('b'), Math.round((11 * 100) / 44));
  assert.equal(rates.get('a'), Math.round((33 * 100) / 44));
});

test('nobody leads when the best hands tie', () => {
  const board = parseCards('Ad Kc Qd 5c');
  assert.equal(odds.leaderOf([hand('a', 'Ah 9h'), hand('b', 'As 9s')], board), null);
  assert.equal(odds.leaderOf([hand('a', 'Ah 9h'), hand('b', 'As 9s'), hand('c', 'Kd Kh')], board).uid, 'c');
});

test('the odds by count and game, clamped to the table', () => {
  const rows = [
    [8, 'normal', 3.5],
    [8, 'omaha', 2.7],
    [1, 'normal', 30],
    [0, 'normal', 30],
    [20, 'omaha', 0.5],
    [25, 'normal', 0.5],
  ];
  for (const [n, variant, expected] of rows) assert.equal(odds.oddsFor(n, variant), Math.fround(expected), `${n} ${variant}`);
});

test('premium bounds follow the client: payout cap, unselected outs, the flop cap', () => {
  const base = { scope: [1, 200], total: 8, pot: 200, atFlop: false };
  const rows = [
    [{ ...base, selected: 8 }, { min: 1, max: 57 }], // floor(200 / 3.5)
    [{ ...base, selected: 4 }, { min: 1, max: 25 }], // floor(200 / 8), below the unselected cap of 177
    [{ ...base, selected: 8, atFlop: true, pot: 120 }, { min: 1, max: 40 }], // pot / 3
    [{ ...base, selected: 8, atFlop: true, pot: 120, kingThree: true }, { min: 1, max: 57 }],
    [{ ...base, selected: 8, scope: [100, 200] }, { min: 29, max: 57 }], // ceil(100 / 3.5)
  ];
  for (const [args, expected] of rows) assert.deepEqual(odds.premiumBounds(args), expected, JSON.stringify(args));
  assert.equal(odds.payout(57, 8), 199); // floor(57 × 3.5)
});

test("outs follow the game's order: in short deck a flush leads a full house", () => {
  const { rulesFor } = require('../lib/rules');
  const leader = hand('me', 'Ah Kh');
  const trailing = hand('b', 'Qs Qd');
  const board = parseCards('Qh Jh 9h 9c');
  const shortDeck = rulesFor('six_plus');
  assert.equal(odds.leaderOf([trailing, leader], board, shortDeck), leader);
  assert.equal(odds.leaderOf([trailing, leader], board, rulesFor('normal')), trailing, "hold'em's order");
  const outs = odds.nextCardOuts(leader, [trailing], board, shortDeck);
  // Only the last queen (four of a kind) beats the flush; no card of the deck is below a six.
  assert.equal(texts(outs.loseOuts), sortedText('Qc'));
  assert.deepEqual(outs.tieOuts, []);
  assert.equal(odds.unseenCards(board, [leader, trailing], shortDeck).length, 36 - 8);
});
