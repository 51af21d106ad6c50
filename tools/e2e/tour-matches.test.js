'use strict';

// A tour of a multi-table tournament as a player goes through it: its table and information
// pages, the ranking, a move to another table that makes it the final one (its wait banner),
// the bubble's notice, a bust with the relive offer, and the result once the offer runs out.
// Each stop is looked at once it stands still (nothing a player reads overlaps, crosses the
// window's edge or lies under a picture); BRIVANE_E2E_TOUR=<folder> keeps their screenshots.

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { Driver } = require('./driver');
const t = require('./table');
const { pageFaults } = require('./layout');
const { keep, look, lookAtTable, close, tapOne } = require('./tour');

// Twelve entrants on two tables of six, three paid: the bubble comes at four players left,
// the final table at six. One long level keeps the relive offer open all along.
const TOURNAMENT = {
  id: 'tour-mtt',
  name: '巡游锦标赛',
  kind: 'mtt',
  seats: 6,
  bots: 11,
  startWhen: 12,
  blindType: 'fast',
  levelSeconds: 3600,
  rebuyCount: 2,
  rebuyFee: 20000,
  finalWait: 30,
  breakEvery: 7200,
};

/** The tournament as the dev server holds it. */
const match = (d) => d.control('GET', `match?matchid=${TOURNAMENT.id}`);

/** Busts `uids` at the end of their tables' hands and waits for them to be placed. */
async function bust(d, uids) {
  await d.control('POST', 'match/bust', { matchid: TOURNAMENT.id, uids });
  await d.waitFor(async () => (await match(d)).entrants.every((e) => !uids.includes(e.uid) || e.place > 0), {
    timeoutMs: 60000,
    what: `${uids.length} busted`,
  });
}

/** Waits for a toast saying `text` and looks at it at once: it goes in two seconds. */
async function lookAtToast(d, name, text) {
  const toast = await d.waitForItem(/(^|\/)Toast$/, (i) => i.name === text, { timeoutMs: 60000, what: `the notice ${text}` });
  await keep(d, name);
  assert.deepEqual(pageFaults(await d.tree(), toast.path), [], `${name}: the notice inside the window`);
}

describe('a tour of a multi-table tournament', () => {
  let d;
  let me;
  let dir;

  before(async () => {
    dir = fs.mkdtempSync(path.join(require('node:os').tmpdir(), 'brivane-tour-mtt-'));
    const config = path.join(dir, 'tournaments.json');
    fs.writeFileSync(config, JSON.stringify({ tournaments: [TOURNAMENT] }));
    d = await Driver.start({ server: { seed: 5, timeScale: 0.5, botDelayMs: 40, extra: ['--config', config] }, match: TOURNAMENT.id });
    await t.enterTable(d, { timeoutMs: 30000 });
    await t.dismissGuide(d);
    await d.waitForState((s) => s.MySeat >= 0 && s.Room, { what: 'seated at a table' });
    me = (await match(d)).entrants.find((e) => !e.bot).uid;
  });
  after(async () => {
    if (d) await d.stop();
    if (dir) fs.rmSync(dir, { recursive: true, force: true });
  });

  it('the tournament table and its information pages, tab by tab', async () => {
    await lookAtTable(d, 'tournament-table', 'the tournament table');
    await tapOne(d, /\/SNGMsgButton$/);
    let page = await look(d, 'tournament-info', /\/MTTMsg$/);
    const tabs = await d.find(/\/MTTMsg\/.*Toggles(#\d+)?$/);
    assert.equal(tabs.length, 4, 'the tournament, prizes, blinds and tables');
    for (const [n, tab] of tabs.entries()) {
      await d.tap(tab.path);
      await t.sleep(300);
      page = await look(d, `tournament-info-${n}`, /\/MTTMsg$/, { lists: /\/MTTMsg\/P\dGoParent\/List$/ });
    }
    await close(d, page);
  });

  it('the ranking, this table and the top 20', async () => {
    const area = await d.findOne(/\/SwipeArea$/);
    await d.swipe(area.path, area.w * 0.6);
    const ranking = await look(d, 'tournament-ranking', /\/MTTScore$/);
    await tapOne(d, /\/MTTScore\/.*MTTTabRow\/(.*\/)?Top20$/);
    await t.sleep(300);
    await look(d, 'tournament-ranking-top20', /\/MTTScore$/, { lists: /\/MTTScore\/_Adapter$/ });
    // Twelve leaders push the tab row below the page's foot: a copy of it stays there.
    await tapOne(d, /\/MTTScore\/PinnedTabs\/(.*\/)?Room$/);
    await d.waitFor(async () => (await d.find(/\/MTTScore\/PinnedTabs$/)).length === 0, { what: 'this table again, its tabs in the list' });
    // It has no close button: a tap on the table under it closes it.
    await d.tap((await d.findOne(/\/ChatButton$/)).path);
    await d.waitFor(async () => (await d.find(ranking.path)).length === 0, { what: 'the ranking closed' });
  });

  it('a move to the other table, which becomes the final one and waits for its players', async () => {
    const { Room: first } = await d.state();
    const tables = (await match(d)).tables;
    const mine = tables.find((r) => r.roomid === first).seats.filter((uid) => uid && uid !== me);
    const other = tables.find((r) => r.roomid !== first).seats.filter(Boolean);
    // Alone at this table with five at the other: this one breaks up and the person moves.
    await bust(d, [...mine, other[0]]);
    await d.waitForState((s) => s.Room && s.Room !== first && s.MySeat >= 0, { timeoutMs: 60000, what: 'moved to the other table' });
    const banner = await d.waitForItem(/\/InfoBanner\/infoText$/, (i) => i.text === '决赛等待中', {
      timeoutMs: 30000,
      what: 'the final table\'s wait banner',
    });
    assert.ok(banner);
    await lookAtTable(d, 'tournament-final-wait', 'the final table waiting');
  });

  it('the bubble\'s notice when one more bust puts everyone left in the money', async () => {
    const alive = (await match(d)).entrants.filter((e) => e.place === 0 && e.uid !== me);
    // Six left, three paid: two more out leave four, one away from the money.
    await d.control('POST', 'match/bust', { matchid: TOURNAMENT.id, uids: alive.slice(0, 2).map((e) => e.uid) });
    await lookAtToast(d, 'tournament-bubble', '即将进入奖励圈');
  });

  it('a bust with the relive offer, and the result once it runs out', async () => {
    await d.control('POST', 'match/bust', { matchid: TOURNAMENT.id, uids: [me] });
    await look(d, 'tournament-relive', /\/RebuyOrAddon$/);
    await d.waitForItem(/\/MatchWinner\/AwardText$/, (i) => /淘汰/.test(i.text), { timeoutMs: 60000, what: 'the result' });
    await d.waitFor(async () => (await d.find(/\/RebuyOrAddon$/)).length === 0, { what: 'the relive offer gone' });
    await look(d, 'tournament-bust', /\/MatchWinner$/);
  });
});

describe('a tour of a sit-and-go waiting for its entrants', () => {
  let d;
  let dir;
  after(async () => {
    if (d) await d.stop();
    if (dir) fs.rmSync(dir, { recursive: true, force: true });
  });

  it('the entry dialog and the table until the seats are full', async () => {
    dir = fs.mkdtempSync(path.join(require('node:os').tmpdir(), 'brivane-tour-sng-'));
    const config = path.join(dir, 'tournaments.json');
    // Three bots at six seats: with the person in, two seats still wait for entrants.
    fs.writeFileSync(config, JSON.stringify({ tournaments: [{ id: 'wait-sng', name: '等人坐满', kind: 'sng', seats: 6, bots: 3 }] }));
    d = await Driver.start({ server: { seed: 5, extra: ['--config', config] }, match: 'wait-sng' });
    await t.enterTable(d, { timeoutMs: 30000 });
    await t.dismissGuide(d);
    await look(d, 'sng-sign-up', /\/JoinMatch$/);
    await tapOne(d, /\/JoinMatch\/Confirm$/);
    await d.waitForState((s) => s.MySeat >= 0, { what: 'seated as an entrant' });
    await d.waitFor(async () => (await d.find(/\/JoinMatch$/)).length === 0, { what: 'the entry dialog closed' });
    await lookAtTable(d, 'sng-waiting', 'a sit-and-go waiting for entrants');
    assert.equal((await d.state()).GameStarted, false, 'no hand before the seats are full');
  });
});
