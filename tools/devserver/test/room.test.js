'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { makeRoom } = require('./helpers');

test('bots alone play whole hands to "gameover" and no chip is made or lost', () => {
  const { room, clock, pushes, sessions } = makeRoom({ seats: 6, bots: 5 });
  const watcher = sessions.login('watcher');
  assert.equal(room.enter(watcher), 0);
  const bought = room.chipCount().bought;
  assert.equal(bought, 5 * 3 * 1000, 'each bot bought in for three units');

  const overs = () => pushes.filter((p) => p.uid === watcher.uid && p.e === 'gameover');
  assert.ok(clock.runUntil(() => overs().length >= 20), 'twenty hands finish');
  const count = room.chipCount();
  assert.equal(count.total, count.bought, 'chips on the table equal the chips bought');

  for (const over of overs()) {
    const { scorelist, room: r } = over.args;
    const prizes = Object.values(scorelist).reduce((s, e) => s + e.prize, 0);
    const chips = Object.values(scorelist).reduce((s, e) => s + e.chips, 0);
    assert.equal(prizes, chips, 'what was put in is what was paid out');
    for (const pot of r.pots) assert.ok(pot.win_uids.length > 0, 'every pot has a winner');
  }
});
