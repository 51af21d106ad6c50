'use strict';

// The table at each moment a player reads it, on one table size: entering, seated, the own
// turn with the panel and with the raise slider open, an opponent's turn, away from the
// table with the way back, four pots in an all-in run-out, the showdown with every hand
// shown, and the results. At each moment the
// layout check runs on the automation tree; a few moments are saved for the README.

const assert = require('node:assert/strict');
const { Driver } = require('./driver');
const t = require('./table');
const { assertLayout, shownInformation, overlap } = require('./layout');
const { keep } = require('./tour');
const fs = require('node:fs');
const path = require('node:path');

const MY_SEAT = 0;

/** Keeps us in the hand: all in when `shove`, else check or call; returns what it pressed. */
async function stayIn(d, panel, { shove = false } = {}) {
  const button = (shove && panel.AllinGo && 'AllinGo') || (panel.CheckGo && 'CheckGo') || (panel.CallGo && 'CallGo') || 'AllinGo';
  await t.press(d, panel, button);
  return button;
}

/** Waits until `probe(room)` holds for the dev server's room, playing our turns meanwhile. */
function untilRoom(d, probe, what, options = {}) {
  return d.waitFor(
    async () => {
      const panel = t.turnPanel(await d.tree());
      if (panel) {
        await stayIn(d, panel, options);
        return null;
      }
      const room = await d.control('GET', 'state');
      return probe(room) ? room : null;
    },
    { timeoutMs: 60000, what },
  );
}

/**
 * The layout check of one moment. With $BRIVANE_E2E_MOMENTS set, it also saves the moment's
 * screenshot and automation tree there at full size, to look at.
 */
async function check(d, seats, moment) {
  const dir = process.env.BRIVANE_E2E_MOMENTS;
  try {
    await assertLayout(d, moment);
  } finally {
    if (dir) {
      const base = path.join(dir, `${seats}-${moment.replace(/[^\w]+/g, '-')}`);
      await d.screenshot(`${base}.png`);
      fs.writeFileSync(`${base}.json`, JSON.stringify(await d.tree(), null, 1));
    }
  }
}

/** Holds the dealer while `look` runs. */
async function paused(d, look) {
  await d.control('POST', 'pause', { paused: true });
  try {
    await t.sleep(500); // let a card that is turning finish
    return await look();
  } finally {
    await d.control('POST', 'pause', { paused: false });
  }
}

/** Saves the README picture of a moment, once a passing toast has gone. */
async function screenshot(d, shots, name, options) {
  if (!shots || !shots[name]) return null;
  await d.waitFor(async () => (await d.find(/(^|\/)Toast$/)).length === 0, { timeoutMs: 6000, what: 'no toast' });
  return t.docScreenshot(d, shots[name], options);
}

/**
 * Runs every moment on a table of `seats`. `shots` maps moments ("turn", "showdown") to the
 * README file names to save.
 */
function describeMoments(seats, { shots = {} } = {}) {
  const { describe, it, before, after } = require('node:test');
  describe(`a ${seats}-seat table at every moment`, () => {
    let d;

    before(async () => {
      d = await Driver.start({
        server: {
          seats,
          bots: seats - 1,
          seed: 20 + seats,
          botDelayMs: 150,
          timeScale: 0.25,
          thinkTime: 60,
          room: { handGap: 8, runOutGap: 6 },
        },
      });
    });
    after(async () => {
      if (d) await d.stop();
    });

    it('entering and seated', async () => {
      await t.enterTable(d);
      await t.dismissGuide(d);
      await check(d, seats, 'entering');
      await t.sitDown(d, MY_SEAT);
      // What a screen reader hears of the buy-in sheet, and of the toast that follows it.
      const sheet = await d.waitForItem(/\/Supplement$/, (i) => i.role === 'dialog', { what: 'the buy-in sheet' });
      assert.match(sheet.name, /^带入筹码，\d+到\d+$/);
      assert.equal((await d.findOne(/\/Supplement\/slider$/)).role, 'slider');
      await t.buyIn(d, 3000);
      const toast = await d.waitForItem(/(^|\/)Toast$/, (i) => i.role === 'alert', { what: 'the buy-in toast' });
      assert.equal(toast.name, '筹码量带入成功');
      // It stands over no seat: the own seat just taken is what the player looks at.
      await keep(d, `buy-in-toast-${seats}`);
      const covered = shownInformation(await d.tree()).filter((i) => /\/Seat#\d+\//.test(i.path) && overlap(toast, i));
      assert.deepEqual(covered.map((i) => i.path), [], 'the toast covers no seat');
      await check(d, seats, 'seated');
    });

    it('the own turn, with the panel and with the raise slider', async () => {
      const panel = await t.waitForTurn(d, { timeoutMs: 60000 });
      await paused(d, async () => {
        await check(d, seats, 'the own turn');
        // What a screen reader hears: the turn announced, the buttons and the seats named.
        const items = await d.tree();
        const named = (re) => items.find((i) => re.test(i.path));
        assert.match(named(/(^|\/)OP$/).name, /^轮到你了/);
        assert.equal(named(/\/OP\/FoldGo$/).role, 'button');
        const stay = named(/\/OP\/(CheckGo|CallGo)$/);
        assert.match(stay.text, /^(看牌|跟注 \S+)$/);
        assert.match(named(new RegExp(`/Seat#${MY_SEAT}/PlayerSelf/BaseObject/PlayerBase$`)).name, /^我，筹码 .+，思考中$/);
        await screenshot(d, shots, 'turn');
        await d.tap(panel.RaiseGo.path);
        await d.waitForItem(/\/OP\/SlidArea\/Slid$/, () => true, { timeoutMs: 5000, what: 'the raise slider' });
        await check(d, seats, 'the raise slider');
      });
      await stayIn(d, t.turnPanel(await d.tree()));
    });

    it("an opponent's turn", async () => {
      await untilRoom(d, (room) => room.phase === 'hand' && room.actor_seat > MY_SEAT, "an opponent's turn");
      await paused(d, () => check(d, seats, "an opponent's turn"));
    });

    it('away, with the way back to the game', async () => {
      // Keeping the seat starts after the running hand, which we play meanwhile.
      await t.menuEntry(d, 'ReserveGo');
      const back = await d.waitFor(
        async () => {
          const items = await d.tree();
          const panel = t.turnPanel(items);
          if (panel) {
            await stayIn(d, panel);
            return null;
          }
          return items.find((i) => /\/BackGameBtn$/.test(i.path)) || null;
        },
        { timeoutMs: 60000, what: 'the way back to the game' },
      );
      await check(d, seats, 'away');
      await d.tap(back.path);
      await d.waitFor(async () => (await d.find(/\/BackGameBtn$/)).length === 0, { timeoutMs: 10000, what: 'back in the game' });
    });

    it('four pots, the showdown and the results', async () => {
      if (seats >= 6) {
        // One pot per all-in level: four short stacks and bots that go all in.
        await untilRoom(d, (room) => room.phase !== 'hand', 'the end of the hand');
        await d.control('POST', 'stacks', { stacks: { 1: 200, 2: 400, 3: 600, 4: 800 } });
        await d.control('POST', 'bots', { style: 'shove' });
        const state = await d.waitFor(
          async () => {
            const panel = t.turnPanel(await d.tree());
            if (panel) await stayIn(d, panel, { shove: true });
            const s = await d.state();
            return s.Pots.length >= 4 && !t.handOver(s) ? s : null;
          },
          { timeoutMs: 60000, what: 'four pots' },
        );
        assert.ok(state.Pots.length >= 4);
        await paused(d, async () => {
          await check(d, seats, 'four pots');
          // Each pot is said with its amount: the main pot, then the side pots in order.
          const pots = (await d.find(/\/PotList\/ChipsGrp#\d+$/)).map((p) => `${p.role} ${p.name}`);
          assert.ok(pots.length >= 4, pots.join());
          pots.forEach((p, i) => assert.match(p, new RegExp(`^text ${i ? `边池${i}` : '主池'} \\S+$`)));
        });
      } else {
        // Heads-up: two strong hands that go to the showdown.
        await untilRoom(d, (room) => room.phase !== 'hand', 'the end of the hand');
        await d.control('POST', 'deck', { hole: { 0: 'As Kd', 1: 'Qs Qh' }, board: '2c 7d 9h Jc 3s' });
      }
      const over = await d.waitFor(
        async () => {
          const panel = t.turnPanel(await d.tree());
          if (panel) await stayIn(d, panel, { shove: seats >= 6 });
          const s = await d.state();
          return t.handOver(s) ? s : null;
        },
        { timeoutMs: 60000, what: 'the showdown' },
      );
      const shownHands = Object.values(over.Players).filter((p) => p.OverData && t.shown(p.OverData.cards).length);
      assert.ok(shownHands.length >= 2, 'two hands or more shown');
      // The README picture comes first: a second after the result the pots fly to the winners.
      await screenshot(d, shots, 'showdown', { settleMs: 300 });
      // The dealer waits while the results are read: the pots are given out a second after
      // the result, and the results stay until the next hand.
      await paused(d, async () => {
        await check(d, seats, 'the showdown');
        const dealer = await d.findOne(/\/Dealer$/);
        assert.equal(`${dealer.role} ${dealer.name}`, 'graphic 庄家按钮');
        // A result is said with its seat: the winner's at least. It comes a second after the
        // showdown on the table's own clock, which a loaded machine slows: waited for, not slept.
        await d.waitFor(
          async () => (await d.find(/\/PlayerBase$/)).some((i) => /，本手 \+/.test(i.name)),
          { timeoutMs: 15000, what: 'the winnings said with the seat' },
        );
        await check(d, seats, 'the results');
      });
      if (seats >= 6) await d.control('POST', 'bots', { style: 'normal' });
    });
  });
}

module.exports = { describeMoments };
