'use strict';

// A multi-table tournament's own pages at the desktop host: the waiting screen before the start
// (and a tournament called off there), then, once it runs, the information page's four tabs and
// the ranking's two, each showing the figures the server gives.

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { Driver } = require('./driver');
const t = require('./table');

const MTT_PAGE = /\/MTTMsg$/;

/** The tree's texts of one list's rows: [{t0, t1, t2}] in the order shown. */
function rowsOf(items, listPattern) {
  const rows = new Map();
  for (const i of items) {
    const m = new RegExp(`${listPattern.source}/(.*MTTCellView(?:#\\d+)?)/(Text(?: \\(\\d\\))?)$`).exec(i.path);
    if (!m || i.visible === false) continue;
    const row = rows.get(m[1]) || { y: i.y };
    row[{ Text: 't0', 'Text (1)': 't1', 'Text (2)': 't2' }[m[2]]] = i.text;
    rows.set(m[1], row);
  }
  return [...rows.values()].sort((a, b) => a.y - b.y);
}

async function textOf(d, name) {
  return (await d.findOne(new RegExp(`/MTTMsg/(.*/)?${name}$`))).text;
}

async function getJson(d, route) {
  const res = await fetch(`${d.server.url}${route}`);
  assert.equal(res.status, 200, route);
  return res.json();
}

/** Coins shown as diamonds: hundredths, trailing zeros dropped. */
const diamonds = (coins) => String(coins / 100);

describe('multi-table tournament: the waiting screen', () => {
  let d;
  before(async () => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'brivane-mtt-wait-'));
    const config = path.join(dir, 'tournaments.json');
    const tournament = { id: 'wait-mtt', name: '周末锦标赛', kind: 'mtt', seats: 6, bots: 3, startAfter: 600 };
    fs.writeFileSync(config, JSON.stringify({ tournaments: [tournament] }));
    d = await Driver.start({ server: { seed: 3, extra: ['--config', config] }, match: 'wait-mtt' });
  });
  after(async () => d && d.stop());

  it('counts down to the start and leaves when the tournament is called off', async () => {
    const cd = await d.waitForItem(/\/MTTWaiting\/cdText$/, (i) => i.visible !== false && i.text, {
      timeoutMs: 30000,
      what: 'the waiting screen',
    });
    assert.match(cd.text, /^\d\d:\d\d$/);
    const [mm, ss] = cd.text.split(':').map(Number);
    assert.ok(mm * 60 + ss > 500 && mm * 60 + ss <= 600, `about ten minutes to go: ${cd.text}`);
    assert.equal((await d.findOne(/\/MTTWaiting\/RoomName$/)).text, '周末锦标赛');
    assert.equal((await d.findOne(/\/MTTWaiting\/coins$/)).text, '2000');
    await d.waitForItem(/\/MTTWaiting\/cdText$/, (i) => i.text !== cd.text, { what: 'the countdown ticking' });
    await t.docScreenshot(d, 'mtt-waiting');

    await d.control('POST', 'match/cancel', { matchid: 'wait-mtt' });
    await d.waitForItem(/Text$/, (i) => i.text === '比赛已取消', { what: 'the cancel notice' });
    await d.waitForCommand('closeGame', { timeoutMs: 10000 });
  });
});

describe('multi-table tournament: information pages and ranking', () => {
  let d;
  let room;
  before(async () => {
    d = await Driver.start({
      server: { seed: 5, timeScale: 0.25, botDelayMs: 400, extra: ['--mtt'] },
      match: 'demo-mtt',
    });
    await t.enterTable(d, { timeoutMs: 30000 });
    await t.dismissGuide(d);
    room = (await d.waitForState((s) => s.MySeat >= 0 && s.Room, { what: 'seated at a table' })).Room;
  });
  after(async () => d && d.stop());

  it('the rank button opens the information page with the server\'s overview, prizes, blinds and tables', async () => {
    await d.tap((await d.findOne(/\/Controller\/.*SNGBtn$/)).path);
    const players = await d.waitForItem(/\/MTTMsg\/(.*\/)?PlayerNum$/, (i) => i.text && i.text !== '-/-', {
      what: 'the overview answered',
    });
    const overview = await getJson(d, `/match/demo-mtt?roomid=${room}`);
    assert.match(players.text, new RegExp(`^\\d+/${overview.ready_gamers}$`));
    assert.equal(await textOf(d, 'RoomPlayerNum'), String(overview.max_seats));
    assert.equal(await textOf(d, 'RoomNum'), String(overview.table_count));
    assert.equal(await textOf(d, 'TableNum'), overview.table_num === 0 ? '决赛桌' : String(overview.table_num));
    assert.equal(await textOf(d, 'Rebuy'), String(overview.rebuy_count));
    assert.equal(await textOf(d, 'AddOn'), String(overview.add_on));
    assert.equal(await textOf(d, 'LimitLevel'), String(overview.limit_level));
    assert.equal(await textOf(d, 'HalfBreak'), overview.half_break === 1 ? '开启' : '关闭');
    assert.equal(await textOf(d, 'EntryFee'), diamonds(overview.join_fee));
    assert.equal(await textOf(d, 'InitalScore'), String(overview.start_bankroll));
    assert.match(await textOf(d, 'TimePassed'), /^已进行：\d\d:\d\d:\d\d，$/);
    await t.docScreenshot(d, 'mtt-info');

    const toggles = (await d.find(/\/MTTMsg\/(.*\/)?Toggles(#\d+)?$/)).sort((a, b) => a.x - b.x);
    assert.equal(toggles.length, 4);
    await d.tap(toggles[1].path);
    const awards = await getJson(d, '/match-award?match_id=demo-mtt');
    const prizes = await d.waitFor(
      async () => {
        const rows = rowsOf(await d.tree(), /\/P2GoParent\/List/);
        return rows.length === awards.list.length ? rows : null;
      },
      { what: 'the prize rows' },
    );
    assert.deepEqual(
      prizes.map((r) => [r.t0, r.t1]),
      awards.list.map((a) => [a.rank, a.award_name]),
    );
    assert.equal(await textOf(d, 'JackpotTotal'), awards.award_total === -1 ? '固定奖池' : diamonds(awards.award_total));
    assert.equal(await textOf(d, 'Count'), String(awards.award_count));

    await d.tap(toggles[2].path);
    const blinds = await d.waitFor(
      async () => {
        const rows = rowsOf(await d.tree(), /\/P3GoParent\/List/);
        return rows.length ? rows : null;
      },
      { what: 'the blind rows' },
    );
    assert.deepEqual(blinds[0], { y: blinds[0].y, t0: '1', t1: '10/20', t2: '0' }, 'the fast structure');

    await d.tap(toggles[3].path);
    const tables = await getJson(d, '/match-rooms?match_id=demo-mtt');
    const shown = await d.waitFor(
      async () => {
        const rows = rowsOf(await d.tree(), /\/P4GoParent\/List/);
        return rows.length === tables.list.length ? rows : null;
      },
      { what: 'the table rows' },
    );
    assert.deepEqual(
      shown.map((r) => r.t0).sort(),
      tables.list.map((r) => (r.num === 0 ? '决赛桌' : String(r.num))).sort(),
    );
    await t.docScreenshot(d, 'mtt-info-tables');
    await d.tap((await d.findOne(/\/MTTMsg\/CloseButton$/)).path);
    await d.waitFor(async () => !(await d.find(MTT_PAGE)).length, { what: 'the information page closed' });
  });

  it('the right swipe ranks this table and the top 20 as the server answered', async () => {
    const me = (await d.state()).Uid;
    const answered = (name) => d.serverLog.filter((l) => l.kind === 'ret' && l.uid === me && l.name === name);
    const rankRows = async (count) =>
      d.waitFor(
        async () => {
          const items = await d.tree();
          const scores = items.filter((i) => /\/MTTScore\/.*MTTRankRow\/Score$/.test(i.path));
          return scores.length >= count ? scores.sort((a, b) => a.y - b.y).map((s) => s.text) : null;
        },
        { what: `${count} ranking rows` },
      );
    // A stack as the rows show it: in full below ten thousand, in 万 from there.
    const sameStacks = (shown, stacks, what) => {
      assert.equal(shown.length, stacks.length, what);
      stacks.forEach((n, i) => (n < 10000 ? assert.equal(shown[i], String(n), what) : assert.match(shown[i], /万$/, what)));
    };

    const before = answered('gamerlist').length;
    const area = await d.findOne(/\/SwipeArea$/);
    await d.swipe(area.path, area.w * 0.6);
    await d.waitFor(async () => answered('gamerlist').length > before, { what: 'the table\'s ranking answered' });
    const list = answered('gamerlist').at(-1).args.list.filter((p) => p.seat >= 0);
    const table = await rankRows(list.length);
    const byRank = [...list].sort((a, b) => (a.match_rank || 0) - (b.match_rank || 0));
    sameStacks(table.slice(0, list.length), byRank.map((p) => p.bankroll), 'this table by place');
    await t.docScreenshot(d, 'mtt-ranking');

    const top = await d.waitForItem(/\/MTTScore\/.*MTTTabRow\/(.*\/)?Top20$/, () => true, { what: 'the tabs' });
    const rankBefore = answered('gamerrank').length;
    await d.tap(top.path);
    await d.waitFor(async () => answered('gamerrank').length > rankBefore, { what: 'the top 20 answered' });
    const ranking = answered('gamerrank').at(-1).args.list;
    const shown = await d.waitFor(
      async () => {
        const rows = await rankRows(Math.min(ranking.length, 3));
        const first = ranking[0].bankroll;
        return rows[0] === String(first) || (first >= 10000 && /万$/.test(rows[0])) ? rows : null;
      },
      { what: 'the top-20 rows' },
    );
    sameStacks(shown.slice(0, 3), ranking.slice(0, 3).map((p) => p.bankroll), 'the top 20 in the server\'s order');
  });
});
