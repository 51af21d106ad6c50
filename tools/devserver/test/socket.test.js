'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, TableClient, control } = require('../testkit/client');

// Fast room times: the gaps between hands last a few tens of ms; a turn lasts 3 s so a
// loaded machine still answers in time (the client answers at once, so nothing waits).
const FAST = ['--bot-delay', '5', '--time-scale', '0.02', '--think-time', '150', '--seed', '42', '--control', '--quiet'];

/** Answer every own turn: check when free, else call; never fold. */
function autoPlay(client) {
  client.onPush = (push) => {
    if (push.e !== 'moveturn' || push.args.uid !== client.uid) return;
    const cmds = push.args.cmds;
    assert.ok(cmds, 'the acting player gets "cmds"');
    client.call(cmds.check ? 'check' : 'call').then((ans) => assert.equal(ans.err, 0, 'own action accepted'));
  };
}

test('the demo user logs in, enters, sits, buys in and plays a hand against the bots', async (t) => {
  const server = await startServer(['--bots', '2', '--seats', '6', ...FAST]);
  t.after(() => server.stop());
  const c = new TableClient(server.url);
  t.after(() => c.close());
  await c.connected();

  const login = await c.login('demo');
  assert.equal(login.err, 0);
  assert.deepEqual(login.ret.profile, { uid: '10001', name: '演示玩家', avatar: '' });
  assert.match(login.ret.token.pin, /^[0-9a-f]{16}$/);

  const enter = await c.call('entergame', { roomid: 'demo', ver: 'test', club_id: '' });
  assert.equal(enter.err, 0);
  const look = await c.next('look');
  assert.equal(look.roomid, 'demo');
  assert.equal(look.args.is_enter_look, 1);
  assert.equal(look.args.options.max_seats, 6);
  assert.equal(look.args.options.limit, 10);
  assert.equal(Object.keys(look.args.gamers).length, 2, 'two bots sit');

  const seat = await c.call('takeseat', { seat: 0, position_x: 0, position_y: 0 });
  assert.equal(seat.err, 0);
  assert.equal(seat.ret.cmds.unseat, 1);
  const prompt = await c.next('takecoin');
  assert.equal(prompt.args.coins, 1000000, 'the empty seat asks for a buy-in');
  autoPlay(c);
  const buy = await c.call('takecoin', { multiple: 2, ver: 'test' });
  assert.equal(buy.err, 0);
  const pass = await c.next('pass');
  assert.equal(pass.args.bankroll, 2000);
  assert.equal(pass.args.coins, 1000000 - 100, 'the buy-in fee is charged');

  // Wait for a hand that deals the demo user in, then follow it to its end.
  const startAt = c.pushes.length;
  const start = await c.next((p) => p.e === 'gamestart' && p.args.room.gamers['0']?.is_ingame, {
    from: startAt,
    timeout: 10000,
  });
  const from = c.pushes.indexOf(start);
  const over = await c.next('gameover', { from, timeout: 20000 });
  const hand = c.pushes.slice(from, c.pushes.indexOf(over) + 1);

  const gamers = start.args.room.gamers;
  const stacks = {};
  let startTotal = 0;
  for (const [s, g] of Object.entries(gamers)) {
    if (!g.is_ingame) continue;
    stacks[s] = g.bankroll;
    startTotal += g.bankroll + g.chips;
    if (g.uid !== c.uid) assert.deepEqual(g.cards, [], 'no cards of others in the snapshot');
  }
  const holeCards = hand.filter((p) => p.e === 'seecard');
  assert.deepEqual(
    holeCards.map((p) => p.args.seat),
    [0],
    'only the own hole cards are dealt to me',
  );
  assert.equal(holeCards[0].args.cards.length, 2);
  for (const p of hand) {
    if (['call', 'check', 'raise', 'all_in'].includes(p.e)) stacks[String(p.args.seat)] = p.args.bankroll;
  }
  let endTotal = 0;
  for (const [s, entry] of Object.entries(over.args.scorelist)) endTotal += stacks[s] + entry.prize;
  assert.equal(endTotal, startTotal, 'the chips at the end are the chips at the start');
  assert.deepEqual(over.args.scorelist['0'].cards, holeCards[0].args.cards, 'my own cards in the result');

  // The server agrees: every chip bought is on the table once the hand is settled.
  const state = await control(server.url, 'GET', 'state?roomid=demo');
  assert.equal(state.body.chips.total, state.body.chips.bought);
});
