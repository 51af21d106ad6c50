'use strict';

// All-in insurance with two desktop hosts at one dev server: the buyer ("demo", aces) and a
// watcher ("demo2", a spade draw) go all in before the flop; the buyer's panel shows the outs
// the server computed, the watcher's follows the buyer, the purchase is announced and
// settled on the turn, and every stack matches the server. Then an offer that runs out.

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { Driver } = require('./driver');
const t = require('./table');
const { look } = require('./tour');

const BUYER_SEAT = 0;
const WATCHER_SEAT = 1;
const STACK = 1000;
const THREE_OF_SPADES = 4 * 16 + 3;

/** Both players sit down, buy in, and push all their chips in before the flop. */
async function allIn(buyer, watcher, board) {
  await buyer.control('POST', 'deck', { hole: { [BUYER_SEAT]: 'As Ad', [WATCHER_SEAT]: 'Ks Qs' }, board });
  for (const [d, seat] of [
    [buyer, BUYER_SEAT],
    [watcher, WATCHER_SEAT],
  ]) {
    await t.joinWithChips(d, seat, STACK);
  }
  // Whoever acts first raises all in; the other calls it.
  const bothAllIn = (st) => [BUYER_SEAT, WATCHER_SEAT].every((seat) => st.Players[seat] && st.Players[seat].Bankroll === 0);
  await buyer.waitFor(
    async () => {
      for (const d of [buyer, watcher]) {
        const panel = t.turnPanel(await d.tree());
        if (!panel) continue;
        if (panel.AllinGo) await t.press(d, panel, 'AllinGo');
        else if (panel.RaiseGo) await t.raiseTo(d, panel, STACK);
        else await t.press(d, panel, 'CallGo');
      }
      return bothAllIn(await buyer.state());
    },
    { timeoutMs: 20000, what: 'both players all in' },
  );
}

/** The views of the open insurance panel, by their path below it; null when none is open. */
function panelOf(items) {
  const root = items.find((i) => /\/Insurance$/.test(i.path));
  if (!root) return null;
  const views = { path: root.path };
  for (const item of items) if (item.path.startsWith(`${root.path}/`)) views[item.path.slice(root.path.length + 1)] = item;
  return views;
}

/** The panel's view at `name` ("Pot", "LoseOuts/SelectedText"), at any depth. */
function v(panel, name) {
  const key = Object.keys(panel).find((k) => k === name || k.endsWith(`/${name}`));
  return key ? panel[key] : undefined;
}

function waitForPanel(d, pred = () => true, what = 'the insurance panel') {
  return d.waitFor(async () => {
    const panel = panelOf(await d.tree());
    return panel && pred(panel) ? panel : null;
  }, { timeoutMs: 15000, what });
}

function waitForNoPanel(d, what) {
  return d.waitFor(async () => !panelOf(await d.tree()), { timeoutMs: 15000, what });
}

function waitForNotice(d, pattern) {
  return d.waitForItem(/\/InsureToast\/MsgText$/, (i) => pattern.test(i.text), {
    timeoutMs: 15000,
    what: `the notice ${pattern}`,
  });
}

function outCards(panel, list) {
  return Object.keys(panel)
    .map((k) => new RegExp(`^(?:.+/)?${list}/CardList/InsureCard#(\\d+)$`).exec(k))
    .filter(Boolean)
    .map((m) => Number(m[1]))
    .sort((a, b) => a - b);
}

/** The buyer's table with its own dev server and the watcher's table joining it. */
async function twoTables(seed, room) {
  const buyer = await Driver.start({
    server: { seats: 2, bots: 0, seed, timeScale: 1, room: { insurance: true, handGap: 30, ...room } },
  });
  try {
    return { buyer, watcher: await Driver.start({ join: buyer, sid: 'demo2' }) };
  } catch (e) {
    await buyer.stop();
    throw e;
  }
}

async function stopBoth(tables) {
  if (!tables) return;
  await tables.watcher.stop();
  await tables.buyer.stop();
}

/** The server's state once the hand is settled. */
function settled(buyer, timeoutMs) {
  return buyer.waitFor(
    async () => {
      const s = await buyer.control('GET', 'state');
      return s.phase === 'gap' ? s : null;
    },
    { timeoutMs, what: 'the hand settled' },
  );
}

/** Every player's stack on both tables equals the server's, and the chips add up. */
async function stacksMatch(buyer, watcher) {
  const server = await buyer.control('GET', 'state');
  assert.equal(server.chips.total, server.chips.bought, JSON.stringify(server.chips));
  for (const d of [buyer, watcher]) {
    const s = await d.waitForState(
      (st) =>
        [BUYER_SEAT, WATCHER_SEAT].every((seat) => {
          const uid = server.seats[seat].uid;
          return st.Players[seat] && st.Players[seat].Bankroll === server.accounts[uid].bankroll;
        }),
      { timeoutMs: 15000, what: 'the stacks of the server' },
    );
    assert.ok(s);
  }
  return server;
}

describe('all-in insurance, bought and paid out', () => {
  let tables;
  let buyer;
  let watcher;

  before(async () => {
    tables = await twoTables(5, { insuranceTime: 40 });
    ({ buyer, watcher } = tables);
    // The turn is the five of spades: one of the outs.
    await allIn(buyer, watcher, '2s 7s 9h 5s 3c');
  });
  after(() => stopBoth(tables));

  it("opens the buyer's panel with the server's outs, and the watcher's panel follows it", async () => {
    const mine = await waitForPanel(buyer);
    const offer = (await buyer.control('GET', 'state')).insurance.offer;
    assert.ok(offer, 'the server holds an offer');
    assert.deepEqual(outCards(mine, 'LoseOuts'), [...offer.lose_outs].sort((a, b) => a - b));
    assert.equal(v(mine, 'LoseOuts/TotalText').text, `/ ${offer.lose_outs.length}`);
    assert.ok(v(mine, 'BuyerButtons') && !v(mine, 'WatcherText'));
    assert.equal(v(mine, 'Pot').text, String(offer.pot));
    const seen = await waitForPanel(watcher);
    assert.ok(v(seen, 'WatcherText') && !v(seen, 'BuyerButtons'));
    // Both pages with every out shown: nothing overlaps, crosses the edge or lies under a card.
    await look(buyer, 'insurance-buyer', /\/Insurance$/);
    await look(watcher, 'insurance-watcher', /\/Insurance$/);

    // The buyer leaves the three of spades out and takes the break-even premium.
    await buyer.tap(v(mine, `InsureCard#${THREE_OF_SPADES}`).path);
    // The odds follow once the selection has settled (50 ms).
    const seven = await waitForPanel(
      buyer,
      (p) => v(p, 'LoseOuts/SelectedText').text === '7' && v(p, 'Odds').text === '4',
      'seven outs at odds 4',
    );
    await buyer.tap(v(seven, 'BreakEventButton').path);
    const premium = v(await waitForPanel(buyer, (p) => v(p, 'SumInsured').text === '250', 'the break-even premium'), 'SumInsured').text;
    const followed = await waitForPanel(
      watcher,
      (p) => v(p, 'LoseOuts/SelectedText').text === '7' && v(p, 'SumInsured').text === premium,
      "the buyer's outs and premium",
    );
    assert.equal(outCards(followed, 'LoseOuts').length, offer.lose_outs.length);
    await t.docScreenshot(buyer, 'insurance-buyer');
  });

  it('buys: both tables announce it, the turn pays it out, and every stack matches the server', async () => {
    const panel = panelOf(await buyer.tree());
    await buyer.tap(v(panel, 'BuyButton').path);
    await waitForNoPanel(buyer, "the buyer's panel closed");
    await waitForNoPanel(watcher, "the watcher's panel closed by the buyer's last state");
    const buy = buyer.callsFrom('10001').find((c) => c.name === 'insurance');
    assert.equal(buy.args.amount, 250);
    assert.equal(buy.args.outs.length, 7);
    for (const d of [buyer, watcher]) await waitForNotice(d, /已购买7张OUTS\n保费250，预计赔付1000/);
    await t.docScreenshot(watcher, 'insurance-watcher-notice');
    for (const d of [buyer, watcher]) await waitForNotice(d, /获得保险赔付：1000\n扣除保费：250/);

    // The flush leads at the turn now: its owner declines, and the hand is dealt out.
    const flush = await waitForPanel(watcher, (p) => v(p, 'BuyerButtons'), 'the offer to the flush');
    await watcher.tap(v(flush, 'ExitButton').path);
    await waitForNoPanel(buyer, 'the watching buyer sees the decline');
    const server = await settled(buyer, 20000);
    assert.equal(server.accounts['10001'].bankroll, 750, 'payout less premium');
    assert.equal(server.chips.insurance, -750);
    await stacksMatch(buyer, watcher);
  });
});

describe('all-in insurance, left to run out', () => {
  let tables;
  let buyer;
  let watcher;

  before(async () => {
    tables = await twoTables(6, { insuranceTime: 3 });
    ({ buyer, watcher } = tables);
    await allIn(buyer, watcher, '2s 7s 9h 3c 4d');
  });
  after(() => stopBoth(tables));

  it('closes the panels when the time is up and deals the hand out without insurance', async () => {
    await waitForPanel(buyer);
    await waitForPanel(watcher);
    await waitForNoPanel(buyer, "the buyer's panel closed by its countdown");
    await waitForNoPanel(watcher, "the watcher's panel closed by its countdown");
    const server = await settled(buyer, 30000);
    assert.equal(buyer.callsFrom('10001').filter((c) => c.name === 'insurance').length, 0);
    assert.equal(server.accounts['10001'].bankroll, 2 * STACK);
    assert.equal(server.chips.insurance, 0);
    await stacksMatch(buyer, watcher);
  });
});
