'use strict';

// The top row's buttons after the owner's pages: once the settings page, the room card and the
// players list have opened and closed, in turn and again, every top-row button still opens its
// page, and the hand list asks the server for its hands each time (no closed page or its shade
// is left over the row to take the tap).

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { Driver } = require('./driver');
const t = require('./table');

async function tapAtRest(d, pattern) {
  await d.tap((await d.waitForRest(pattern, { what: `${pattern} to tap` })).path);
}

function gone(d, pattern) {
  return d.waitFor(async () => (await d.find(pattern)).length === 0, { what: `${pattern} closed` });
}

/** Opens the page with `button`, waits for it to rest, and closes it with its own button. */
async function openAndClose(d, button, page, close) {
  await tapAtRest(d, button);
  await d.waitForRest(page, { what: `${page} open` });
  await tapAtRest(d, close);
  await gone(d, page);
}

describe('the top row after the owner\'s pages', () => {
  let d;
  before(async () => {
    d = await Driver.start({ server: { seats: 6, bots: 2, seed: 11, botDelayMs: 100, ownerSid: 'demo' } });
    await t.joinWithChips(d, 0, 1000);
  });
  after(async () => d && d.stop());

  it('opens every page from the top row after settings, the room card and the players list', async () => {
    for (let round = 0; round < 2; round++) {
      await t.menuEntry(d, 'OptionGo');
      await d.waitForRest(/\/Option$/, { what: 'the settings page' });
      await tapAtRest(d, /\/Option\/CloseButton$/);
      await gone(d, /\/Option$/);
      await openAndClose(d, /\/OwnerButton$/, /\/RoomMessage$/, /\/RoomMessage\/.*CloseButton$/);
      await tapAtRest(d, /\/OwnerButton$/);
      await openAndClose(d, /\/RoomMessage\/.*GamerListButton$/, /\/GamerList$/, /\/GamerList\/.*CloseButton$/);
      await gone(d, /\/RoomMessage$/);

      const asked = d.serverLog.filter((l) => l.kind === 'rpc' && l.name === 'holdcards').length;
      await openAndClose(d, /\/HoldCardsButton$/, /\/HoldCardPage$/, /\/HoldCardPage\/(.*\/)?Close$/);
      const now = d.serverLog.filter((l) => l.kind === 'rpc' && l.name === 'holdcards').length;
      assert.ok(now > asked, `round ${round}: the hand list asked for its hands`);
      await openAndClose(d, /\/OwnerButton$/, /\/RoomMessage$/, /\/RoomMessage\/.*CloseButton$/);
      await openAndClose(d, /\/MenuButton$/, /\/MenuPopup$/, /\/MenuPopup\/.*CloseButton$/);
    }
  });
});
