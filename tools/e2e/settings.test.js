'use strict';

// The settings page from the table menu: a card colour and a table background chosen there
// are still chosen when the desktop host starts again on the same data folder.

const { describe, it, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { Driver } = require('./driver');
const t = require('./table');

const FOUR_COLOUR = 1;
const PURPLE = 2;

async function openSettings(d) {
  await d.tap((await d.findOne(/\/MenuButton$/)).path);
  await d.waitForRest(/\/MenuPopup\/.*OptionGo$/, { what: "the menu's settings entry at rest" });
  await d.tap((await d.findOne(/\/MenuPopup\/.*OptionGo$/)).path);
  await d.waitForRest(/\/Option\/PokerCol\/Choice#0$/, { what: 'the settings page at rest' });
}

async function cardColours(d) {
  return (await d.find(/\/Option\/PokerCol\/Choice#\d$/)).map((c) => c.checked);
}

async function backgrounds(d) {
  return (await d.find(/\/Option\/BgCol\/Choice#\d$/)).map((c) => c.checked);
}

describe('settings page', () => {
  const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'brivane-settings-'));
  let d;
  after(async () => {
    if (d) await d.stop();
    fs.rmSync(dataDir, { recursive: true, force: true });
  });

  it('keeps the four-colour deck and the purple table across a restart', async () => {
    d = await Driver.start({ server: { seats: 6, bots: 1, seed: 1 }, dataDir });
    await t.enterTable(d);
    await t.dismissGuide(d);
    await openSettings(d);
    assert.deepEqual(await cardColours(d), [true, false, false], 'the classic deck by default');
    await d.tap((await d.findOne(new RegExp(`/Option/PokerCol/Choice#${FOUR_COLOUR}$`))).path);
    assert.deepEqual(await cardColours(d), [false, true, false]);
    assert.deepEqual(await backgrounds(d), [true, false, false], 'the blue table by default');
    await d.tap((await d.findOne(new RegExp(`/Option/BgCol/Choice#${PURPLE}$`))).path);
    assert.deepEqual(await backgrounds(d), [false, false, true]);
    await t.docScreenshot(d, 'settings-page');
    const bottom = (i) => i.y + i.h;
    const page = await d.findOne(/\/Option$/);
    const shortcut = await d.findOne(/\/Option\/RBtnParent\/Choice#0$/);
    assert.ok(bottom(page) - bottom(shortcut) < 60, `the page ends under the shortcuts: ${JSON.stringify([page, shortcut])}`);
    await d.tap(shortcut.path);
    const types = await d.waitForItem(/\/Option\/TypesParent$/, () => true, { what: 'the shortcut types' });
    const grown = await d.findOne(/\/Option$/);
    assert.ok(bottom(types) < bottom(grown) && bottom(grown) - bottom(types) < 60, `the page holds the types: ${JSON.stringify([grown, types])}`);
    await t.docScreenshot(d, 'settings-shortcut-types');
    await d.stop();

    d = await Driver.start({ server: { seats: 6, bots: 1, seed: 1 }, dataDir });
    await t.enterTable(d);
    await openSettings(d);
    assert.deepEqual(await cardColours(d), [false, true, false], 'still the four-colour deck');
    assert.deepEqual(await backgrounds(d), [false, false, true], 'still the purple table');
  });
});
