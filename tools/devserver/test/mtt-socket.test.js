'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { startServer, TableClient, control } = require('../testkit/client');

const CUP = {
  id: 'cup',
  name: '周末锦标赛',
  kind: 'mtt',
  seats: 6,
  bots: 11,
  startWhen: 13,
  blindType: 'fast',
  levelSeconds: 30,
  limitLevel: 4,
  rebuyCount: 2,
  addOn: 1,
  breakEvery: 0,
  timeScale: 0.05,
  botDelayMs: 50,
  thinkTime: 150,
};

function configFile(t) {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'mtt-')), 'config.json');
  fs.writeFileSync(file, JSON.stringify({ tournaments: [CUP, { id: 'later', kind: 'mtt', startAfter: 3600 }] }));
  t.after(() => fs.rmSync(path.dirname(file), { recursive: true, force: true }));
  return file;
}

async function person(t, url, sid) {
  const c = new TableClient(url);
  t.after(() => c.close());
  await c.connected();
  assert.equal((await c.login(sid)).err, 0);
  return c;
}

async function get(url, path) {
  const res = await fetch(`${url}${path}`, { headers: { cookie: 'connect.sid=demo' } });
  return { status: res.status, body: await res.json() };
}

test('a multi-table tournament over the wire: lobby, start, pages, ranking and a table move', async (t) => {
  const server = await startServer(['--config', configFile(t), '--seed', '5', '--control', '--quiet']);
  t.after(() => server.stop());
  const c = await person(t, server.url, 'demo');

  // Before the start: no table; coming in registers, and the waiting screen's "match_look".
  const enter = await c.call('entergame', { matchid: 'cup', ver: 'test', club_id: '' });
  assert.equal(enter.err, 0);
  assert.equal(enter.roomid, undefined, 'the lobby answer names no room');
  assert.equal(enter.ret.coins, 1000000 - 20000 - 2000, 'the entry fee and the service charge');
  const look = await c.next('match_look');
  assert.equal(look.roomid, '');
  assert.deepEqual(look.args.myself, { bankroll: 2000, rank: 0 });
  assert.deepEqual([look.args.code, look.args.name, look.args.match_state], ['cup', '周末锦标赛', 0]);
  assert.equal((await get(server.url, '/match/cup')).body.state, 0);
  assert.equal((await c.call('gamerrank', undefined, { for_match: 1 })).ret.list.length, 12, 'the ranking from the lobby');

  // Someone waiting for another tournament hears that it was called off.
  const other = await person(t, server.url, 'demo2');
  assert.equal((await other.call('entergame', { matchid: 'later', ver: 'test', club_id: '' })).err, 0);
  await other.next('match_look');
  assert.equal((await control(server.url, 'POST', 'match/cancel', { matchid: 'later' })).status, 200);
  const cancelled = await other.next('mtt_match');
  assert.deepEqual([cancelled.roomid, cancelled.args], ['', { type: 5 }]);
  assert.equal(c.pushes.filter((p) => p.e === 'mtt_match').length, 0, 'not the people waiting for another');

  // The thirteenth entrant starts it: each waiting person gets the entry snapshot of a table.

  assert.equal((await other.call('entergame', { matchid: 'cup', ver: 'test', club_id: '' })).err, 0);
  const table = await c.next((p) => p.e === 'look' && p.args.is_enter_look === 1);
  await other.next((p) => p.e === 'look' && p.args.is_enter_look === 1);
  const here = table.roomid;
  assert.match(here, /^cup-t[123]$/);
  assert.equal(table.args.type, 'mtt');
  assert.equal(table.args.options.matchid, 'cup');
  assert.equal(table.args.options.blind_type, 1);
  assert.ok(Object.values(table.args.gamers).some((g) => g.uid === c.uid && g.bankroll === 2000));

  // The dealers hold while the figures are read, so no hand changes them meanwhile.
  const tables = ['cup-t1', 'cup-t2', 'cup-t3'];
  const hold = (paused) => Promise.all(tables.map((roomid) => control(server.url, 'POST', 'pause', { roomid, paused })));
  await hold(true);

  const overview = await get(server.url, `/match/cup?roomid=${here}`);
  assert.equal(overview.status, 200);
  assert.deepEqual(
    ['valid_gamers', 'ready_gamers', 'state', 'table_count', 'max_seats', 'limit_level', 'rebuy_count', 'add_on', 'half_break'].map(
      (k) => overview.body[k],
    ),
    [13, 13, 5, 3, 6, 4, 2, 1, 0],
  );
  assert.equal(overview.body.table_num, Number(here.at(-1)));
  const award = (await get(server.url, '/match-award?match_id=cup')).body;
  assert.deepEqual(award, {
    award_total: 260000, // coins: the page shows 2600
    award_count: 3,
    list: [
      { rank: '1', award_name: '1300金币' },
      { rank: '2', award_name: '780金币' },
      { rank: '3', award_name: '520金币' },
    ],
  });
  const rooms = (await get(server.url, '/match-rooms?match_id=cup')).body.list;
  assert.deepEqual(rooms.map((r) => [r.num, r.gamers_count]), [[1, 5], [2, 4], [3, 4]]);
  assert.ok(rooms.every((r) => r.min > 0 && r.min <= r.max));
  assert.equal((await get(server.url, '/match/nope')).status, 404);
  assert.equal((await get(server.url, '/match-award?match_id=nope')).status, 404);

  const rank = await c.call('gamerrank', undefined, { for_match: 1 });
  assert.equal(rank.err, 0);
  assert.equal(rank.ret.list.length, 13);

  // A move: the seat at the old table goes, "mtt_match" names the new one, which the client enters.
  await hold(false);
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
  const state = (await control(server.url, 'GET', 'match?matchid=cup')).body;
  assert.equal(state.entrants.find((e) => e.uid === c.uid).table, told.args.data);
  assert.equal(state.chips.total, state.chips.issued);
});
