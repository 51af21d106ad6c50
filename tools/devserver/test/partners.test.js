'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { partnerFigures, RECENT_GAMES } = require('../lib/partners');
const { startInProcess } = require('../testkit/client');

/** A room as the figures read it: its kept hands ([[uid, result], ...] each) and buy-ins. */
function room(hands, boughtIn) {
  return {
    history: {
      hands: hands.map((players) => ({ players: players.map(([uid, result]) => ({ uid, chips: 100, coin: 100 + result })) })),
    },
    accounts: new Map(Object.entries(boughtIn).map(([uid, takecoin]) => [uid, { takecoin }])),
  };
}
const rooms = (...list) => new Map(list.map((r, i) => [`r${i}`, r]));

test('figures: only the rooms and hands the two shared, the first player profit over buy-in', () => {
  const figures = partnerFigures(
    rooms(
      room([[['a', 300], ['b', -300]], [['a', -100], ['b', 100]], [['a', 50], ['c', -50]]], { a: 1000, b: 1000 }),
      room([[['a', 400], ['c', -400]]], { a: 1000 }), // b never there
      room([[['b', 500], ['a', -500]]], { a: 2000, b: 1000 }),
    ),
    'a',
    'b',
  );
  assert.deepEqual(figures, {
    recent_room_count: 2,
    recent_room_profit: (200 - 500) / 3000,
    total_room_profit: (200 - 500) / 3000,
    counts: { a: 5, b: 3 },
  });
  assert.equal(partnerFigures(rooms(), 'a', 'b').recent_room_profit, 0, 'nothing shared: no division by zero');
});

test('figures: the recent games are the last ten shared', () => {
  const list = [];
  for (let i = 0; i < RECENT_GAMES + 2; i++) list.push(room([[['a', i < 2 ? 1000 : 10], ['b', 0]]], { a: 100 }));
  const figures = partnerFigures(rooms(...list), 'a', 'b');
  assert.equal(figures.recent_room_count, RECENT_GAMES);
  assert.equal(figures.recent_room_profit, 0.1, 'the two older big wins are not recent');
  assert.equal(figures.total_room_profit, (2000 + 10 * 10) / 1200);
});

test('REST: a check costs its fee once per pair, in either order; short of coins it is refused', async (t) => {
  const srv = await startInProcess({ rooms: [{ bots: 0 }] });
  t.after(() => srv.stop());
  const get = async (sid, path) => {
    const res = await fetch(`${srv.url}${path}`, { headers: { cookie: `connect.sid=${sid}` } });
    return { status: res.status, body: await res.json() };
  };
  const demo = srv.server.sessions.login('demo');
  const coins = demo.coins;
  const { checkFee } = (await get('demo', '/post-fee')).body;
  assert.equal((await get('demo', '/has-checked?a_uid=1&b_uid=2&room_id=demo')).body.has, 0);
  const first = await get('demo', '/check-partner?a_uid=1&b_uid=2&room_id=demo');
  assert.equal(first.status, 200);
  assert.deepEqual(first.body.users.map((u) => u._id), ['1', '2']);
  assert.equal(demo.coins, coins - checkFee);
  assert.equal((await get('demo', '/has-checked?a_uid=2&b_uid=1&room_id=demo')).body.has, 1, 'either order');
  assert.equal((await get('demo2', '/has-checked?a_uid=1&b_uid=2&room_id=demo')).body.has, 0, 'paid by one user only');
  await get('demo', '/check-partner?a_uid=2&b_uid=1&room_id=demo');
  assert.equal(demo.coins, coins - checkFee, 'looking again is free');

  const poor = await get('poor', '/check-partner?a_uid=1&b_uid=2&room_id=demo');
  assert.deepEqual([poor.status, poor.body.err], [402, 1201]);
  assert.equal((await get('poor', '/has-checked?a_uid=1&b_uid=2&room_id=demo')).body.has, 0);
});
