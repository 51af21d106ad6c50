'use strict';

// Room management through the table menu: keeping the seat and coming back, standing up,
// leaving.

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { Driver } = require('./driver');
const t = require('./table');
const { untilStill } = require('./layout');

const MENU = /\/MenuPopup$/;
const RESERVE = 4;
const NORMAL = 3;

/** Confirms the question shown now, when there is one. */
async function confirmIfAsked(d) {
  const yes = await d.find(/\/AlertDialog\/Panel\/.*Yes$/);
  if (yes.length) await d.tap(yes[0].path);
}

describe('the table menu', () => {
  let d;

  before(async () => {
    d = await Driver.start({ server: { seats: 6, bots: 2, seed: 5, botDelayMs: 100, timeScale: 0.2 } });
  });
  after(async () => {
    if (d) await d.stop();
  });

  it('keeps the seat and comes back, stands up, and leaves the table', async () => {
    await t.joinWithChips(d, 0, 1000);

    await d.tap((await d.findOne(/\/MenuButton$/)).path);
    await d.waitForItem(MENU);
    await t.sleep(300);
    await t.docScreenshot(d, 'table-menu');
    const items = await d.tree();
    const menu = items.find((i) => MENU.test(i.path));
    for (const entry of ['SuppCG', 'StandCG', 'ReserveGo', 'HangGo', 'TipsGo', 'ExitGo']) {
      const item = items.find((i) => i.path.endsWith(`/${entry}`));
      assert.ok(item, `the menu shows ${entry}`);
      assert.ok(item.x >= menu.x && item.x + item.w <= menu.x + menu.w + 1, `${entry} inside the menu`);
      assert.ok(item.y >= menu.y && item.y + item.h <= menu.y + menu.h + 1, `${entry} inside the menu`);
    }
    assert.ok(menu.y >= 0 && menu.y + menu.h <= t.windowSize(items).h, 'the menu fits the window');
    await d.tap((await d.findOne(/\/MenuPopup\/CloseButton$/)).path);
    await d.waitFor(async () => (await d.find(MENU)).length === 0, { timeoutMs: 5000, what: 'the menu closed' });

    // Keeping the seat starts now or after the running hand; then the seat offers the way back.
    await t.menuEntry(d, 'ReserveGo');
    await d.waitForState((s) => s.SelfState === RESERVE, { timeoutMs: 60000, what: 'the seat kept' });
    assert.ok(d.callsFrom((await d.state()).Uid).some((c) => c.name === 'reserveseat'));
    const back = await d.waitForItem(/\/BackGameBtn$/, () => true, { what: 'the way back to the game' });
    await d.tap(back.path);
    await d.waitForState((s) => s.SelfState === NORMAL && s.MySeat === 0, { what: 'back in the game' });

    // Standing up asks first while our chips are in the hand.
    await t.menuEntry(d, 'StandCG');
    await confirmIfAsked(d);
    await d.waitForState((s) => s.MySeat === -1, { timeoutMs: 10000, what: 'stood up' });

    await t.menuEntry(d, 'ExitGo', { endsTable: true });
    await d.waitForCommand('closeGame', { timeoutMs: 10000 });
  });
});

/** The host app's audit page deciding as the owner (session "demo") of room "demo". */
function auditPage(owner, form) {
  return fetch(`${owner.server.url}/audit`, {
    method: 'POST',
    headers: { cookie: 'connect.sid=demo', 'content-type': 'application/x-www-form-urlencoded' },
    body: new URLSearchParams({ room_id: 'demo', ...form }).toString(),
  });
}

/** Taps the first view matching `pattern` once it is there. */
async function tapWhenShown(d, pattern, what) {
  await d.waitForItem(pattern, () => true, { what });
  // A popup still sliding in takes no tap where it is going; on a loaded machine the slide
  // lasts as long as the frames take to come.
  await untilStill(d);
  await d.tap((await d.findOne(pattern)).path);
}

describe("the owner's settings with two desktop hosts", () => {
  let owner;
  let player;

  before(async () => {
    owner = await Driver.start({
      server: { seats: 6, bots: 2, seed: 9, botDelayMs: 100, timeScale: 0.2, ownerSid: 'demo' },
    });
    player = await Driver.start({ join: owner, sid: 'demo2' });
  });
  after(async () => {
    if (player) await player.stop();
    if (owner) await owner.stop();
  });

  it('the owner changes the ante; the player sees the toast and the new ante on the next hand', async () => {
    for (const d of [owner, player]) {
      await t.enterTable(d);
      await t.dismissGuide(d);
    }
    await t.sitDown(player, 0);
    await t.buyIn(player, 1000);

    await tapWhenShown(owner, /\/OwnerButton$/, 'the room button');
    await owner.waitForItem(/\/RoomMessage\/.*OwnerName$/, (i) => i.text === '演示玩家', { what: 'the owner on the card' });
    await t.sleep(300);
    await t.docScreenshot(owner, 'room-card');
    await tapWhenShown(owner, /\/RoomMessage\/.*OwnerPageButton$/, "the owner's settings button");
    const slider = await owner.waitForItem(/\/OwnerPanel\/AnteSlider$/, () => true, { what: 'the ante slider' });
    await t.sleep(300);
    await owner.set(slider.path, 2); // big blind 10: 0, 1, 2, 5, 10
    assert.equal((await owner.findOne(/\/OwnerPanel\/ASliderNum$/)).text, '2');
    const items = await owner.tree();
    const within = (re) => items.filter((i) => re.test(i.path));
    const [low] = within(/\/OwnerPanel\/MultipleSlider\/LowHandle$/);
    for (const name of ['AnteSlider', 'Turn_countdownSlider', 'ExtendTimeSlider']) {
      const [handle] = within(new RegExp(`/OwnerPanel/${name}/Handle$`));
      assert.ok(handle && handle.w === low.w && handle.h === low.h, `${name} has the buy-in range's handle: ${JSON.stringify(handle)}`);
    }
    const [anteHandle] = within(/\/OwnerPanel\/AnteSlider\/Handle$/);
    const labels = within(/\/OwnerPanel\/AnteSuperscript\/AnteScriptNum(#\d+)?$/);
    assert.equal(labels.length, 5);
    assert.ok(Math.abs(t.centre(anteHandle).x - t.centre(labels[2]).x) < 2, `the handle over its label: ${JSON.stringify([anteHandle, labels[2]])}`);
    await t.docScreenshot(owner, 'owner-panel');
    await owner.tap((await owner.findOne(/\/OwnerPanel\/SaveButton$/)).path);

    await player.waitForItem(/Text$/, (i) => i.text === '房主将前注改为：2', { what: 'the change toast', timeoutMs: 5000 });
    await player.waitForState((s) => s.Ante === 2, { what: 'the new ante in the room state' });
    const modify = owner.callsFrom('10001').find((c) => c.name === 'modify');
    assert.deepEqual(modify.args, { ante: 2 }, 'only the changed setting goes out');
    await owner.waitFor(
      async () => {
        const room = await owner.control('GET', 'state');
        return room.phase === 'hand' && room.ante === 2;
      },
      { timeoutMs: 60000, what: 'a hand dealt with the new ante' },
    );
  });

  it('drags either end of the buy-in range on its own and sends the new range', async () => {
    // The panel stays open after a save; opened afresh it starts from the room's new values.
    const open = await owner.find(/\/OwnerPanel\/CloseButton$/);
    if (open.length) {
      await owner.tap(open[0].path);
      await owner.waitFor(async () => (await owner.find(/\/OwnerPanel$/)).length === 0, { what: 'the panel closed' });
    }
    await tapWhenShown(owner, /\/OwnerButton$/, 'the room button');
    await tapWhenShown(owner, /\/RoomMessage\/.*OwnerPageButton$/, "the owner's settings button");
    const track = await owner.waitForRest(/\/OwnerPanel\/MultipleSlider$/);
    const low = await owner.findOne(/\/OwnerPanel\/MultipleSlider\/.*LowHandle$/);
    const high = await owner.findOne(/\/OwnerPanel\/MultipleSlider\/.*HighHandle$/);
    const text = async (name) => (await owner.findOne(new RegExp(`/OwnerPanel/${name}$`))).text;
    assert.deepEqual([await text('MSliderNum2'), await text('MSliderNum1')], ['1', '4']);
    // Multiples 1 to 10: nine steps along the track the handles travel.
    const step = (track.w - low.w) / 9;
    await owner.swipe(low.path, Math.round(step * 2.1));
    assert.deepEqual([await text('MSliderNum2'), await text('MSliderNum1')], ['3', '4'], 'the low end moved alone');
    await owner.swipe(high.path, Math.round(step * 3.1));
    assert.deepEqual([await text('MSliderNum2'), await text('MSliderNum1')], ['3', '7'], 'the high end moved alone');
    await owner.tap((await owner.findOne(/\/OwnerPanel\/SaveButton$/)).path);
    await owner.waitFor(() => owner.callsFrom('10001').filter((c) => c.name === 'modify').length === 2, { what: 'the second modify' });
    const modify = owner.callsFrom('10001').filter((c) => c.name === 'modify').at(-1);
    assert.deepEqual(modify.args, { bankroll_multiple: [3, 7] });
  });
});

describe('a buy-in in an audited room', () => {
  let owner;
  let player;

  before(async () => {
    owner = await Driver.start({
      server: { seats: 6, bots: 2, seed: 4, botDelayMs: 100, timeScale: 0.2, ownerSid: 'demo', room: { needAudit: true, auditTime: 60 } },
    });
    player = await Driver.start({ join: owner, sid: 'demo2' });
  });
  after(async () => {
    if (player) await player.stop();
    if (owner) await owner.stop();
  });

  it('waits with the countdown until the owner passes it', async () => {
    for (const d of [owner, player]) {
      await t.enterTable(d);
      await t.dismissGuide(d);
    }
    await t.sitDown(player, 0);
    const slider = await player.waitForItem(/\/Supplement\/slider$/, () => true, { what: 'the buy-in dialog' });
    await player.set(slider.path, 1000);
    await player.tap((await player.findOne(/\/Supplement\/Confirm$/)).path);
    const first = await player.waitForItem(/\/WaitForAudit\/CountDown$/, (i) => Number(i.text) > 0, { what: 'the countdown' });
    await player.waitForItem(/\/WaitForAudit\/CountDown$/, (i) => Number(i.text) < Number(first.text), { what: 'the countdown running' });

    // The owner's notice opens the host app's audit page, which passes the request.
    await tapWhenShown(owner, /\/AuditMsg$/, "the owner's audit notice");
    await owner.waitForCommand('jumpToVerify');
    const playerUid = (await player.state()).Uid;
    assert.equal((await auditPage(owner, { uid: playerUid, pass: '1' })).status, 200);
    await player.waitFor(async () => (await player.find(/\/WaitForAudit$/)).length === 0, { what: 'the countdown gone' });
    await player.waitForState((s) => s.MySeat === 0 && s.Players[0].Bankroll + s.Players[0].PrChips === 1000, {
      what: 'the chips after the pass',
    });
    await owner.waitFor(async () => (await owner.find(/\/AuditMsg$/)).length === 0, { what: "the owner's notice gone" });
  });
});

describe('an early cash-out', () => {
  let d;

  before(async () => {
    d = await Driver.start({
      server: { seats: 6, bots: 2, seed: 6, botDelayMs: 100, timeScale: 0.2, room: { offScore: true } },
    });
  });
  after(async () => {
    if (d) await d.stop();
  });

  it('settles the chips from the menu, shows the result and keeps the player off the seats', async () => {
    await t.joinWithChips(d, 0, 1000);

    await t.menuEntry(d, 'ExchangeGo');
    await confirmIfAsked(d);
    const profit = await d.waitForItem(/\/OffScore\/ProfitText$/, () => true, { timeoutMs: 60000, what: 'the result' });
    const room = await d.control('GET', 'state');
    const uid = (await d.state()).Uid;
    const chips = room.chips.cashedOut;
    assert.equal((await d.findOne(/\/OffScore\/TakeCoinText$/)).text, '1000');
    const shown = Number(profit.text.replace(/[^\d-]/g, ''));
    assert.equal(shown, chips - 1000, 'the result is what came off the table less the buy-in');
    assert.equal(room.chips.total, room.chips.bought, 'every chip counted');
    assert.ok(!room.seats.some((s) => s && s.uid === uid), 'stood up');
    await d.waitForRest(/\/OffScore$/);
    await t.docScreenshot(d, 'offscore');
    await d.tap((await d.findOne(/\/OffScore\/ConfirmButton$/)).path);
    await d.waitFor(async () => (await d.find(/\/OffScore$/)).length === 0, { what: 'the result closed' });

    await d.tap((await d.findOne(/\/Controller\/Seat#0\/Container$/)).path);
    await d.waitForItem(/\/AlertDialog\/.*$/, (i) => i.text === '您已提前下分，请参与其他牌局', { what: 'no seat after a cash-out' });
  });
});

describe('an entry audit', () => {
  let owner;
  let player;

  before(async () => {
    owner = await Driver.start({
      server: { seats: 6, bots: 1, seed: 8, botDelayMs: 100, timeScale: 0.2, ownerSid: 'demo', room: { enterAudit: true } },
    });
  });
  after(async () => {
    if (player) await player.stop();
    if (owner) await owner.stop();
  });

  it("keeps a newcomer out until the owner's audit page passes the entry", async () => {
    await t.enterTable(owner);
    await t.dismissGuide(owner);
    player = await Driver.start({ join: owner, sid: 'demo2' });
    await player.waitForItem(/Text$/, (i) => i.text === '您已申请进入，请等待审核', { what: 'the waiting toast', timeoutMs: 20000 });
    await player.waitForCommand('closeGame', { timeoutMs: 10000 });
    await player.stop();
    player = null;

    await owner.waitForItem(/\/AuditMsg$/, () => true, { what: "the owner's audit notice" });
    assert.equal((await auditPage(owner, { uid: '10002', pass: '1' })).status, 200);
    await owner.waitFor(async () => (await owner.find(/\/AuditMsg$/)).length === 0, { what: "the owner's notice gone" });

    player = await Driver.start({ join: owner, sid: 'demo2' });
    await t.enterTable(player);
    const room = await owner.control('GET', 'state');
    assert.ok(room.members.includes('10002'), 'in the room once passed');
  });
});
