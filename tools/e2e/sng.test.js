'use strict';

// A sit-and-go of bots and one desktop host: entered by its match id, the entry dialog pays the
// fee, the table starts as soon as the person has taken the last seat, the blinds rise, players bust out, and the person's
// place comes in the result dialog; leaving after the end opens the host's record page. The
// entry dialog, the ranking, the sit-and-go's page and the result are looked at on the way
// (nothing overlaps or crosses the window's edge; BRIVANE_E2E_TOUR=<folder> keeps them).

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { Driver } = require('./driver');
const t = require('./table');
const { playToResult } = require('./tournament');
const { untilStill } = require('./layout');
const { look, gone } = require('./tour');

describe('sit-and-go', () => {
  let d;
  before(async () => {
    d = await Driver.start({
      // A level of the demo is a minute: at this scale it passes in under five seconds.
      server: { seed: 11, timeScale: 0.08, botDelayMs: 40, extra: ['--sng'] },
      match: 'demo-sng',
    });
  });
  after(async () => d && d.stop());

  it('plays from entry to the result dialog and leaves to the record page', async () => {
    await t.enterTable(d);
    // The server asks for the entry fee: the entry dialog pays it and the person is seated.
    const fee = await d.waitForItem(/\/JoinMatch\/EntryFee$/, () => true, { what: 'the entry dialog' });
    // The first-run guide is over the dialog; tapping through it leaves the dialog open.
    await t.dismissGuide(d);
    await d.waitForItem(/\/JoinMatch\/EntryFee$/, () => true, { what: 'the entry dialog after the guide' });
    assert.equal(fee.text, '200');
    assert.match((await d.findOne(/\/JoinMatch\/InitialScoreboard$/)).text, /初始筹码量：1000/);
    await look(d, 'sng-entry', /\/JoinMatch$/);
    await t.docScreenshot(d, 'sng-entry');
    await d.tap((await d.findOne(/\/JoinMatch\/Confirm$/)).path);
    const s = await d.waitForState((st) => st.MySeat >= 0, { what: 'seated as an entrant' });
    assert.equal(s.Players[s.MySeat].Bankroll + s.Players[s.MySeat].PrChips, 1000, 'the starting stack');
    // Until the entry dialog has gone, its cover takes the taps meant for the table.
    await gone(d, /\/JoinMatch$/, 'the entry dialog closed');
    await untilStill(d);
    // The right swipe ranks the table's players.
    const area = await d.findOne(/\/SwipeArea$/);
    await d.swipe(area.path, area.w * 0.6);
    const ranking = await look(d, 'sng-ranking', /\/ScoreCtrl$/);
    // A tournament's summary: how many are still in ("人  数") and their average stack ("均  筹").
    const left = await d.waitForItem(/\/ScoreCtrl\/(.*\/)?Pot$/, (i) => i.text !== '', { what: 'the players still in' });
    assert.equal(left.text, '6');
    assert.ok(Number((await d.findOne(/\/ScoreCtrl\/(.*\/)?Buy$/)).text) > 0, 'the average stack');
    await d.tap((await d.findOne(/\/ChatButton$/)).path); // a tap on the table under it closes it
    await gone(d, new RegExp(`^${ranking.path}$`), 'the ranking closed');
    await untilStill(d);
    // The rank button opens the sit-and-go's page: its entrants, level time and prizes.
    await d.tap((await d.waitForItem(/\/Controller\/.*SNGBtn$/, () => true, { what: 'the rank button' })).path);
    await look(d, 'sng-info', /\/SNGMsgPage$/);
    const entrants = await d.waitForItem(/\/SNGMsgPage\/.*PlayerNum$/, () => true, { what: 'the sit-and-go page' });
    assert.equal(entrants.text, '6');
    const snapshot = d.serverLog.find((l) => l.kind === 'push' && l.name === 'look' && l.args && l.args.options);
    const raiseTime = snapshot ? snapshot.args.options.raise_time : undefined;
    assert.ok(Number.isInteger(raiseTime), 'the snapshot tells the level time');
    assert.equal((await d.findOne(/\/SNGMsgPage\/(.*\/)?Time$/)).text, `${Math.floor(raiseTime / 60)}分钟`);
    // The prizes the page works out are the ones the server pays, named as it names them.
    const awards = await (await fetch(`${d.server.url}/match-award?match_id=demo-sng`)).json();
    const cups = (await d.find(/\/SNGMsgPage\/.*Cups(#\d+)?\/.*Prize$/)).filter((i) => i.visible !== false);
    assert.deepEqual(
      cups.map((c) => `${c.text}金币`),
      awards.list.map((a) => a.award_name),
    );
    assert.equal(awards.award_total / 100, 6 * 200, 'the pool the page shows');
    await t.docScreenshot(d, 'sng-info');
    await d.tap((await d.findOne(/\/SNGMsgPage\/CloseButton$/)).path);
    const items = await playToResult(d);
    const result = d.serverLog.filter((l) => l.kind === 'push' && l.name === 'match_rank' && l.uid);
    assert.equal(result.length, 1, 'one result');
    const { rank, score } = result[0].args.args || result[0].args;
    const award = items.find((i) => /\/MatchWinner\/AwardText$/.test(i.path));
    if (score > 0) assert.match(award.text, new RegExp(`${score}金币`));
    else assert.match(award.text, /您被淘汰了/);
    const digits = items.filter((i) => /\/MatchWinner\/RankNumGo\/RankNum(#\d+)?$/.test(i.path) && i.visible !== false);
    assert.equal(digits.length, String(rank).length, `the digits of place ${rank}`);
    await look(d, 'sng-result', /\/MatchWinner$/);
    await t.docScreenshot(d, 'sng-result');
    // The last hands run on without the person; the tournament ends, and leaving opens its record.
    await d.waitFor(async () => d.serverLog.some((l) => l.kind === 'push' && l.name === 'game_end'), {
      timeoutMs: 90000,
      what: 'the end of the tournament',
    });
    const leave = await d.findOne(/\/MatchWinner\/LeftRoom$/);
    await d.tap(leave.path);
    const cmd = await d.waitForCommand('gameEnd');
    assert.deepEqual(cmd.args, ['demo-sng-t1', 'record_sng.html']);
  });
});
