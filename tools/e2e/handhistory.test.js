'use strict';

// The hand-history reader against the writer's fixtures: each text, read back, tells the
// seats, the board, what every player put in and collected as the pushes of its hand did.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { parse } = require('./handhistory');

const FIXTURES = path.join(__dirname, '../../tests/history/hands/fixtures');

for (const game of ['holdem', 'six_plus', 'omaha', 'king_three']) {
  test(`the ${game} hand reads back as its pushes dealt it`, () => {
    const { uid, events } = JSON.parse(fs.readFileSync(path.join(FIXTURES, `${game}.json`), 'utf8'));
    const [hand, ...rest] = parse(fs.readFileSync(path.join(FIXTURES, `${game}.txt`), 'utf8'));
    assert.equal(rest.length, 0);
    const start = events.find((e) => e.e === 'gamestart').args.room;
    const over = events.find((e) => e.e === 'gameover').args;
    assert.equal(hand.id, over.handid);
    assert.equal(hand.button, start.dealer_seat + 1);
    assert.equal(hand.bigBlind, start.options.limit);
    assert.deepEqual(hand.board, over.shared_cards);
    assert.equal(hand.totalPot, over.room.pot);
    const mine = events.find((e) => e.e === 'seecard').args.cards;
    assert.deepEqual(hand.dealt.cards, mine);
    for (const r of Object.values(over.scorelist)) {
      const g = start.gamers[String(r.seat)];
      assert.equal(hand.seats.find((s) => s.seat === r.seat + 1).stack, g.bankroll + g.chips, `${r.name}'s stack`);
      assert.equal(hand.put[r.name] || 0, r.chips, `${r.name} put in`);
      const back = (hand.collected[r.name] || 0) + (hand.returned[r.name] || 0);
      assert.equal(back, r.prize, `${r.name} collected`);
      if (r.uid !== uid && r.cards.every((c) => c > 0)) assert.deepEqual(hand.shown[r.name], r.cards);
    }
  });
}
