'use strict';

// A tour of the tables of every game at each size: heads-up, six and nine seats, full of bots,
// looked at in the own turn with every hand dealt (nothing a player reads overlaps or crosses
// the window's edge), and at nine seats the game's rule pages, tab by tab. With
// BRIVANE_E2E_TOUR=<folder> each stop's screenshot is saved there.

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { Driver } = require('./driver');
const t = require('./table');
const { assertLayout, untilStill } = require('./layout');
const { keep, look, close } = require('./tour');

/** The game's rule pages, tab by tab: omaha has a page of its own beside the common one. */
async function rulePages(d, gameType) {
  await t.menuEntry(d, 'TipsGo');
  let page = await look(d, `${gameType}-rules`, /\/RuleHelp$/);
  const tabs = await d.find(/\/RuleHelp\/.*tabView\/Tab(#\d+)?$/);
  assert.equal(tabs.length, gameType === 'omaha' ? 2 : 1, 'omaha has a page of its own');
  for (const [n, tab] of tabs.entries()) {
    await d.tap(tab.path);
    page = await look(d, `${gameType}-rules-${n}`, /\/RuleHelp$/);
  }
  await close(d, page);
}

describe('a tour of the tables of every game at each size', () => {
  for (const gameType of ['normal', 'six_plus', 'omaha', 'king_three']) {
    for (const seats of [2, 6, 9]) {
      // Hold'em's own pages and its nine-seat table are the cash tour's and the moments'.
      if (gameType === 'normal' && seats === 9) continue;
      it(`${gameType} at ${seats} seats`, async () => {
        const d = await Driver.start({ server: { seats, bots: seats - 1, seed: 3, botDelayMs: 100, gameType } });
        try {
          await t.enterTable(d);
          await t.dismissGuide(d);
          await t.sitDown(d, (await t.emptySeats(d))[0]);
          await t.buyIn(d, 1000);
          // Every seat holds its cards in the own turn: the dealer waits while it is looked at.
          await t.waitForTurn(d, { timeoutMs: 60000 });
          await d.control('POST', 'pause', { paused: true });
          await untilStill(d);
          await assertLayout(d, `the ${gameType} table of ${seats} in the own turn`);
          await keep(d, `${gameType}-${seats}-turn`);
          if (seats === 9) await rulePages(d, gameType);
        } finally {
          await d.stop();
        }
      });
    }
  }
});
