'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, TableClient, control } = require('../testkit/client');

const FAST = ['--mtt', '--bot-delay', '5', '--time-scale', '0.02', '--think-time', '150', '--seed', '5', '--control', '--quiet'];

async function get(url, path) {
  const res = await fetch(`${url}${path}`, { headers: { cookie: 'connect.sid=demo' } });
  return { status: res.status, body: await res.json() };
}

test('the demo multi-table tournament over the wire: lobby, start, pages, ranking and a table move', async (t) => {
  const server = await startServer(FAST);
  t.after(() => server.stop());
  const c = new TableClient(server.url);
  t.after(() => c.close());
  await c.connected();
  assert.equal((await c.login('demo')).err, 0);

  // Before the start: no table, the waiting screen's "match_look" and the entry fee asked.
  const enter = await c.call('entergame', { matchid: 'demo-mtt', ver: 'test', club_id: '' });
  assert.equal(enter.err, 0);
  assert.equal(enter.roomid, undefined, 'the lobby answer names no room');
  const look = await c.next('match_look');
  assert.equal(look.roomid, '');
  assert.deepEqual(look.args.myself, { bankroll: 0, rank: 0 });
  assert.equal(look.args.match_state, 0);
  assert.ok(look.args.left_time > 0 && look.args.left_time <= 60);
  assert.equal((await c.next('takecoin')).args.coins, 1000000);
  assert.equal((await get(server.url, '/match/demo-mtt')).body.state, 0);

  // The twelfth entrant starts it: the answer first, then the table's entry snapshot.
  const paid = await c.call('takecoin', { multiple: 200 });
  assert.equal(paid.err, 0);
  assert.equal(paid.roomid, undefined);
  assert.equal(paid.ret.coins, 1000000 - 200);
  const table = await c.next((p) => p.e === 'look' && p.args.is_enter_look === 1);
  const here = table.roomid;
  assert.match(here, /^demo-mtt-t[12]$/);
  assert.equal(table.args.type, 'mtt');
  assert.equal(table.args.options.matchid, 'demo-mtt');
  assert.equal(table.args.options.blind_type, 1);
  assert.ok(Object.values(table.args.gamers).some((g) => g.uid === c.uid && g.bankroll === 2000));

  const overview = await get(server.url, `/match/demo-mtt?roomid=${here}`);
  assert.equal(overview.status, 200);
  assert.deepEqual(
    ['valid_gamers', 'ready_gamers', 'state', 'table_count', 'max_seats', 'limit_level', 'rebuy_count', 'add_on', 'half_break'].map(
      (k) => overview.body[k],
    ),
    [12, 12, 5, 2, 6, 4, 2, 1, 1],
  );
  assert.equal(overview.body.table_num, Number(here.at(-1)));
  const award = (await get(server.url, '/match-award?match_id=demo-mtt')).body;
  assert.deepEqual(award, {
    award_total: 2400,
    award_count: 3,
    list: [
      { rank: '1', award_name: '1200金币' },
      { rank: '2', award_name: '720金币' },
      { rank: '3', award_name: '480金币' },
    ],
  });
  const rooms = (await get(server.url, '/match-rooms?match_id=demo-mtt')).body.list;
  assert.deepEqual(rooms.map((r) => [r.num, r.gamers_count]), [[1, 6], [2, 6]]);
  assert.ok(rooms.every((r) => r.min > 0 && r.min <= r.max));
  assert.equal((await get(server.url, '/match/nope')).status, 404);
  assert.equal((await get(server.url, '/match-award?match_id=nope')).status, 404);

  const rank = await c.call('gamerrank', undefined, { for_match: 1 });
  assert.equal(rank.err, 0);
  assert.equal(rank.ret.list.length, 12);

  // A move: the seat at the old table goes, "mtt_match" names the new one, which the client enters.
  // Both tables are full: a bot of the other table goes out first (after its hand).
  const other = rooms.find((r) => r.roomid !== here).roomid;
  const before = (await control(server.url, 'GET', 'match?matchid=demo-mtt')).body;
  const bot = before.tables.find((r) => r.roomid === other).seats.find((uid) => uid && uid !== c.uid);
  assert.equal((await control(server.url, 'POST', 'match/bust', { uids: [bot] })).status, 200);
  for (let i = 0; i < 100; i++) {
    const now = (await control(server.url, 'GET', 'match?matchid=demo-mtt')).body;
    if (now.tables.find((r) => r.roomid === other).seats.includes(null)) break;
    await new Promise((r) => setTimeout(r, 50));
  }
  const from = c.pushes.length;
  const moved = await control(server.url, 'POST', 'match/move', { uid: c.uid });
  assert.equal(moved.status, 200, JSON.stringify(moved.body));
  const told = await c.next((p) => p.e === 'mtt_match', { from, timeout: 10000 });
  assert.equal(told.roomid, here);
  assert.equal(told.args.type, 3);
  assert.notEqual(told.args.data, here);
  const again = await c.call('entergame', { roomid: told.args.data, ver: 'test', club_id: '' });
  assert.equal(again.err, 0);
  const there = await c.next((p) => p.e === 'look' && p.roomid === told.args.data, { from });
  assert.ok(Object.values(there.args.gamers).some((g) => g.uid === c.uid), 'seated at the new table');
  const state = (await control(server.url, 'GET', 'match?matchid=demo-mtt')).body;
  assert.equal(state.entrants.find((e) => e.uid === c.uid).table, told.args.data);
  assert.equal(state.chips.total, state.chips.issued);
});
