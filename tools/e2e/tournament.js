'use strict';

// Playing a tournament through the desktop host: every turn with the most chips the panel
// offers, until the person's result dialog shows; the offscreen tournament demo on top.

const t = require('./table');

/**
 * Plays every turn with the first of `buttons` the panel offers (by default all in, else
 * call, else check) until the result dialog shows; resolves with the view tree of that
 * moment. every(items) runs on each look at the tree.
 */
async function playToResult(
  d,
  { timeoutMs = 150000, every = async () => {}, retryPress = false, buttons = ['AllinGo', 'CallGo', 'CheckGo'] } = {},
) {
  const press = async (panel, button) => {
    try {
      await t.press(d, panel, button);
    } catch (e) {
      // A loaded machine may miss a tap: the demo answers the turn again on the next look.
      if (!retryPress || !/panel gone/.test(e.message)) throw e;
    }
  };
  return d.waitFor(
    async () => {
      const items = await d.tree();
      const award = items.find((i) => /\/MatchWinner\/AwardText$/.test(i.path) && i.visible !== false);
      if (award) return items;
      await every(items);
      const panel = t.turnPanel(items);
      const button = panel && buttons.find((b) => panel[b]);
      if (button) await press(panel, button);
      return null;
    },
    { timeoutMs, intervalMs: 200, what: 'the result dialog' },
  );
}

/**
 * The offscreen demo of a tournament (`kind` sng or mtt, entered by `--match`): pays the
 * sit-and-go's entry, plays to the result dialog, waits for the tournament's end and saves a
 * screenshot every `everyMs`, at each move, of the result and of the end.
 */
async function playTournament(d, { kind, out, everyMs = 15000, log = () => {} }) {
  const shot = t.numberedShots(d, out, log);
  await t.enterTable(d, { timeoutMs: 60000 });
  if (kind === 'sng') {
    const confirm = await d.waitForItem(/\/JoinMatch\/Confirm$/, () => true, { what: 'the entry dialog' });
    await shot('entry');
    await d.tap(confirm.path);
    log('paid the entry fee');
  }
  await t.dismissGuide(d);
  await d.waitForState((s) => s.MySeat >= 0, { timeoutMs: 60000, what: 'seated as an entrant' });
  await shot('table');
  let next = Date.now() + everyMs;
  let room = '';
  await playToResult(d, {
    timeoutMs: 600000,
    retryPress: true,
    every: async (items) => {
      // Busted while a rebuy is still sold: the relive dialog buys the chips back.
      const rebuy = items.find((i) => /\/RebuyOrAddon\/Enter$/.test(i.path) && i.visible !== false);
      if (rebuy) {
        await d.tap(rebuy.path);
        log('bought back in from the relive dialog');
        return;
      }
      const s = await d.state();
      if (s.Room && room && s.Room !== room) {
        log(`moved to table ${s.Room}`);
        await shot('moved');
      }
      room = s.Room || room;
      if (Date.now() < next) return;
      next = Date.now() + everyMs;
      await shot('playing');
    },
  });
  // The dialog grows and fades in: a picture taken at once shows the table through it.
  await d.waitForRest(/\/MatchWinner\/AwardText$/);
  await shot('result');
  // The others play on to the end; the dialog stays, and then offers the record page.
  await d.waitFor(async () => d.serverLog.some((l) => l.kind === 'push' && l.name === 'game_end'), {
    timeoutMs: 600000,
    what: 'the end of the tournament',
  });
  log('the tournament is over');
  await shot('end');
}

module.exports = { playToResult, playTournament };
