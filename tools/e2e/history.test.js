'use strict';

// The room's history at the desktop host: after three hands of our own the left swipe opens
// the replay of the last hand with the players, results and actions the server recorded, the
// table's hand-list button lists the hands page by page, the right swipe shows the
// scoreboard, and the hand-history folder holds each of our hands as the server dealt it.

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { Driver } = require('./driver');
const { parse } = require('./handhistory');
const t = require('./table');

const ME = '10001';
const MY_SEAT = 3;
const LABELS = { fold: '弃牌', check: '让牌', call: '跟注', raise: '加注', all_in: '全下' };

/** The signed result text the rows show (small amounts carry no unit). */
const signed = (n) => (n > 0 ? `+${n}` : String(n));
/** Hands on one page of the hand list: small, so that three hands make two pages. */
const PER_PAGE = 2;

/** The row of the hand list the server's record `rec` gives: its winner, result and pot. */
function listRow(rec) {
  const winner = rec.players.reduce((a, b) => (b.coin - b.chips > a.coin - a.chips ? b : a));
  return { name: winner.name, score: signed(winner.coin - winner.chips), pot: String(rec.pot) };
}

/** The hand list's page once it shows `page` with `count` rows: its rows and the bar. */
async function handListPage(d, page, count) {
  return d.waitFor(
    async () => {
      const items = await d.tree();
      const at = (re) => items.find((it) => re.test(it.path));
      const current = at(/\/HoldCardPage\/(.+\/)?Current$/);
      if (!current || current.text !== String(page)) return null;
      const rows = [];
      for (let i = 0; ; i++) {
        const name = at(new RegExp(`/HoldCardMsg#${i}/Name$`));
        if (!name) break;
        rows.push({ name: name.text, score: at(new RegExp(`/HoldCardMsg#${i}/Score$`)).text, pot: at(new RegExp(`/HoldCardMsg#${i}/(.+/)?Pot$`)).text });
      }
      return rows.length === count ? { rows, total: at(/\/HoldCardPage\/(.+\/)?Total$/).text, items } : null;
    },
    { timeoutMs: 10000, what: `page ${page} of the hand list with ${count} rows` },
  );
}

/** The action texts the server's record of `player` gives, one per betting round. */
function actionTexts(player) {
  return player.rounds.map((r) => (r.act === 'fold' || r.act === 'check' ? LABELS[r.act] : `${LABELS[r.act]}${r.num}`));
}

/** The replay's rows as { name, score, actions } in order, once `count` of them show. */
async function replayRows(d, count) {
  return d.waitFor(
    async () => {
      const items = await d.tree();
      const rows = [];
      for (let i = 0; i < count; i++) {
        const at = (name) => items.filter((it) => new RegExp(`/RecallPage/RecallUsers/RecallUser#${i}/(.+/)?${name}$`).test(it.path));
        const name = at('PlayerName')[0];
        if (!name) return null;
        rows.push({ name: name.text, score: at('Score')[0].text, actions: at('ActionsText(#[0-9]+)?').map((a) => a.text) });
      }
      const extra = items.some((it) => new RegExp(`/RecallUser#${count}/PlayerName$`).test(it.path));
      return extra ? null : { rows, items };
    },
    { timeoutMs: 10000, what: `the replay with ${count} rows` },
  );
}

describe('hand history', () => {
  let d;
  let handsDir;

  before(async () => {
    handsDir = fs.mkdtempSync(path.join(require('node:os').tmpdir(), 'brivane-hands-'));
    d = await Driver.start({
      tableArgs: ['--hand-history', handsDir],
      server: { seats: 6, bots: 2, seed: 4, botDelayMs: 100, timeScale: 0.2, room: { handGap: 6, handsPerPage: PER_PAGE } },
    });
    await t.joinWithChips(d, MY_SEAT, 3000);
  });
  after(async () => {
    if (d) await d.stop();
    fs.rmSync(handsDir, { recursive: true, force: true });
  });

  it('after three hands the left swipe replays the last one as the server recorded it', async () => {
    const dealtToMe = (hands) => hands.filter((h) => h.players.some((p) => p.uid === ME)).length;
    for (;;) {
      const { hands } = await d.control('GET', 'hands');
      if (dealtToMe(hands) >= 3) break;
      await t.playHand(d, async (panel) => {
        const button = panel.CheckGo ? 'CheckGo' : 'CallGo';
        await t.press(d, panel, button);
        return button;
      });
      await d.waitForState((s) => !t.handOver(s), { timeoutMs: 30000, what: 'the next hand' });
    }
    // Hold the table so the newest hand stays the newest while we look.
    await d.control('POST', 'pause', { paused: true });
    await d.waitForState((s) => t.handOver(s) || !s.GameStarted, { timeoutMs: 30000, what: 'the hand in play to end' }).catch(() => {});
    const { hands } = await d.control('GET', 'hands');
    const last = hands[hands.length - 1];

    const area = await d.findOne(/\/SwipeArea$/);
    await d.swipe(area.path, -area.w * 0.6);
    const { rows, items } = await replayRows(d, last.players.length);
    for (const [i, p] of last.players.entries()) {
      assert.equal(rows[i].name, p.name, `row ${i} is the player at that position`);
      assert.equal(rows[i].score, signed(p.coin - p.chips), `${p.name}'s result`);
      assert.deepEqual(rows[i].actions, actionTexts(p), `${p.name}'s actions`);
    }
    const current = items.find((it) => /\/RecallPage\/(.+\/)?Current$/.test(it.path));
    const total = items.find((it) => /\/RecallPage\/(.+\/)?Total$/.test(it.path));
    assert.equal(current.text, String(hands.length));
    assert.equal(total.text, `/ ${hands.length}`);
    const tags = items.filter((it) => /\/RecallUser#\d+\/Tag\/Text$/.test(it.path)).map((it) => it.text);
    assert.deepEqual(tags, ['小盲', '大盲', 'D'].slice(0, Math.min(3, last.players.length)));
    await t.docScreenshot(d, 'replay');

    // One hand back, and the last again.
    await d.tap((await d.findOne(/\/RecallPage\/(.+\/)?Left$/)).path);
    await d.waitFor(async () => (await d.findOne(/\/RecallPage\/(.+\/)?Current$/)).text === String(hands.length - 1), {
      what: 'the hand before',
    });
    const calls = d.callsFrom(ME).filter((c) => c.name === 'playback');
    assert.deepEqual(calls.map((c) => c.args.handid), [0, hands.length - 1]);
  });

  it('the hand-list button lists the hands with the figures the server recorded, page by page', async () => {
    await d.tap((await d.findOne(/\/RecallPage\/Close$/)).path);
    await d.waitFor(async () => !(await d.find(/\/RecallPage$/)).length, { what: 'the replay closed' });
    const { hands } = await d.control('GET', 'hands');
    const pages = Math.ceil(hands.length / PER_PAGE);
    const pageOf = (p) => hands.slice((p - 1) * PER_PAGE, p * PER_PAGE).map(listRow);

    await d.tap((await d.findOne(/\/HoldCardsButton$/)).path);
    const last = await handListPage(d, pages, pageOf(pages).length);
    assert.deepEqual(last.rows, pageOf(pages), 'the last page first');
    assert.equal(last.total, `/ ${pages}`);

    await d.tap((await d.findOne(/\/HoldCardPage\/(.+\/)?Left$/)).path);
    const before = await handListPage(d, pages - 1, PER_PAGE);
    assert.deepEqual(before.rows, pageOf(pages - 1), 'the page before');
    await d.tap((await d.findOne(/\/HoldCardPage\/(.+\/)?Right2End$/)).path);
    await handListPage(d, pages, pageOf(pages).length);
    const calls = d.callsFrom(ME).filter((c) => c.name === 'holdcards');
    assert.deepEqual(calls.map((c) => c.args.page), [0, pages - 1, 0]);
  });

  it('the right swipe shows the scoreboard with each player\'s result as the server counts it', async () => {
    await d.tap((await d.findOne(/\/HoldCardPage\/Close$/)).path);
    await d.waitFor(async () => !(await d.find(/\/HoldCardPage$/)).length, { what: 'the hand list closed' });
    const area = await d.findOne(/\/SwipeArea$/);
    await d.swipe(area.path, area.w * 0.6);
    const room = await d.control('GET', 'state');
    const seated = room.seats.filter((s) => s && s.uid);
    const rows = await d.waitFor(
      async () => {
        const items = await d.tree();
        const names = items.filter((it) => /\/ScoreCtrl\/.*PlayerRow\/Name$/.test(it.path));
        if (names.length < seated.length) return null;
        return names.map((n) => {
          const base = n.path.slice(0, -'/Name'.length);
          return { name: n.text, score: items.find((it) => it.path === `${base}/Score`).text };
        });
      },
      { timeoutMs: 10000, what: 'the scoreboard rows' },
    );
    for (const seat of seated) {
      const row = rows.find((r) => r.name === seat.name);
      assert.ok(row, `a row for ${seat.name}: ${JSON.stringify(rows)}`);
      assert.equal(row.score, signed(seat.bankroll - room.accounts[seat.uid].takecoin), `${seat.name}'s result`);
    }
    await t.docScreenshot(d, 'scoreboard');
  });

  it('the hand-history file holds every hand we played once, as the server dealt it', async () => {
    const { hands } = await d.control('GET', 'hands');
    const ours = hands.filter((h) => h.players.some((p) => p.uid === ME));
    const files = fs.readdirSync(handsDir).filter((f) => f.endsWith('.txt'));
    assert.equal(files.length, 1, `one table, one day: ${files}`);
    const written = parse(fs.readFileSync(path.join(handsDir, files[0]), 'utf8'));
    assert.deepEqual(written.map((h) => h.id), ours.map((h) => h.handid), 'each of our hands, once, in order');
    for (const rec of ours) {
      const hand = written.find((h) => h.id === rec.handid);
      assert.deepEqual(hand.board, rec.board, `hand ${rec.handid}: the board`);
      assert.equal(hand.totalPot, rec.pot, `hand ${rec.handid}: the pot`);
      assert.equal(hand.button, rec.dealerSeat + 1);
      for (const p of rec.players) {
        assert.equal(hand.seats.find((s) => s.seat === p.seat + 1).stack, p.startStack, `${p.name}'s stack`);
        assert.equal(hand.put[p.name] || 0, p.chips, `hand ${rec.handid}: what ${p.name} put in`);
        assert.equal((hand.collected[p.name] || 0) + (hand.returned[p.name] || 0), p.coin, `hand ${rec.handid}: what ${p.name} got`);
        if (p.uid === ME) assert.deepEqual(hand.dealt.cards, p.cards, 'our hole cards');
      }
    }
  });
});
