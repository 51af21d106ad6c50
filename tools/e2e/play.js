'use strict';

// The offscreen demo: sit down, buy in and play a few hands through the views, saving
// screenshots on the way. Where a view is missing (no buy-in dialog, no action panel) the
// hands still run with the bots, and the pictures show them.

const t = require('./table');

const BUY_IN = 2000;

/** A plain player: checks when it can, calls small bets, raises now and then, folds the rest. */
async function decide(d, panel, { raiseOnce }) {
  const callText = panel['CallGo/CallNumber'] ? panel['CallGo/CallNumber'].text : '';
  const toCall = Number(callText) || 0;
  if (raiseOnce && panel.RaiseGo) {
    // The slider starts at the smallest raise; a little above it reads well in the pictures.
    const state = await d.state();
    const amount = Math.max(4 * state.BB, state.Pot);
    try {
      return `raise ${await t.raiseTo(d, panel, amount)}`;
    } catch {
      // a raise out of range: the slider clamps it, and the panel may already be gone
    }
  }
  if (panel.CheckGo) {
    await t.press(d, panel, 'CheckGo');
    return 'check';
  }
  if (panel.CallGo && toCall > 0 && toCall <= 200) {
    await t.press(d, panel, 'CallGo');
    return `call ${toCall}`;
  }
  await t.press(d, panel, 'FoldGo');
  return 'fold';
}

/**
 * Plays `hands` hands at the demo table and saves the screenshots in `out`.
 * log(line) reports each step.
 */
async function playHands(d, { hands, out, log = () => {} }) {
  const shot = t.numberedShots(d, out, log);

  await t.enterTable(d);
  await t.dismissGuide(d);
  await shot('table');

  const free = await t.emptySeats(d);
  if (!free.length) throw new Error('no free seat at the demo table');
  await t.sitDown(d, free[0]);
  log(`sat down in seat ${free[0]}`);
  await t.sleep(600); // the table turns
  let boughtIn = false;
  try {
    await t.buyIn(d, BUY_IN);
    boughtIn = true;
    log(`bought in for ${BUY_IN}`);
  } catch (e) {
    log(`no buy-in (${e.message.split('\n')[0]}); the bots play on`);
  }
  await shot('seated');
  if (boughtIn) {
    // The hand running when we sat down is not ours: start with the first one we are dealt.
    await d.waitForState((s) => s.MySeat >= 0 && s.Players[s.MySeat] && s.Players[s.MySeat].InGame && !t.handOver(s), {
      timeoutMs: 60000,
      what: 'a hand dealt to us',
    });
  }

  let raised = false;
  for (let hand = 1; hand <= hands; hand++) {
    let turnShot = false;
    for (;;) {
      const moment = await t.nextMoment(d, { timeoutMs: 120000 });
      if (moment.over) break;
      if (!turnShot) {
        await shot(`hand${hand}-turn`);
        turnShot = true;
      }
      const did = await decide(d, moment.panel, { raiseOnce: !raised });
      if (did.startsWith('raise')) raised = true;
      log(`hand ${hand}: ${did}`);
    }
    await t.sleep(800); // the cards turn, the pots fly to the winners
    await shot(`hand${hand}-result`);
    const state = await d.state();
    const mine = state.MySeat >= 0 && state.Players[state.MySeat];
    const result = mine && mine.OverData ? ` (ours: ${mine.OverData.prize - mine.OverData.chips})` : '';
    log(`hand ${hand} over${result}`);
    if (hand < hands) {
      await d.waitForState((s) => !t.handOver(s), { timeoutMs: 60000, what: 'the next hand' });
    }
  }
}

module.exports = { playHands };
