'use strict';

// The owner's players list with two desktop hosts: the owner bars a player from talking and
// the player's chat entry goes, sees the limit again from the player's profile, then sends the
// player out of the room. The partner check from a profile.

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { Driver } = require('./driver');
const t = require('./table');

const PLAYER_NAME = '测试玩家二';

/** Taps the first view matching `pattern` once it has come to rest. */
async function tapAtRest(d, pattern) {
  await d.tap((await d.waitForRest(pattern)).path);
}

/** From the room card, the owner's players list; resolves with the path of the player's row. */
async function openPlayersList(owner) {
  await tapAtRest(owner, /\/OwnerButton$/);
  await tapAtRest(owner, /\/RoomMessage\/.*GamerListButton$/);
  const name = await owner.waitForItem(/\/GamerList\/.*GamerListObj(#\d+)?\/Name$/, (i) => i.text === PLAYER_NAME, {
    what: "the player's row",
  });
  await owner.waitForRest(/\/GamerList$/);
  return name.path.replace(/\/Name$/, '');
}

async function openOptions(owner, row) {
  await owner.tap(`${row}/OptionButton`);
  await owner.waitForRest(/\/GamerOption$/);
  await owner.waitForItem(/\/GamerOption\/Name$/, (i) => i.text === PLAYER_NAME, { what: 'the options of the player' });
}

describe("the owner's players list with two desktop hosts", () => {
  let owner;
  let player;

  before(async () => {
    owner = await Driver.start({
      server: { seats: 6, bots: 1, seed: 11, botDelayMs: 100, timeScale: 0.2, ownerSid: 'demo' },
    });
    player = await Driver.start({ join: owner, sid: 'demo2' });
  });
  after(async () => {
    if (player) await player.stop();
    if (owner) await owner.stop();
  });

  it("bars the player from talking, then sends the player out; every chip stays counted", async () => {
    for (const d of [owner, player]) {
      await t.enterTable(d);
      await t.dismissGuide(d);
    }
    await t.sitDown(player, 0);
    await t.buyIn(player, 1000);
    await player.waitForItem(/\/ChatButton$/, () => true, { what: 'the chat entry of a seated player' });
    const playerUid = (await player.state()).Uid;

    const row = await openPlayersList(owner);
    const rows = await owner.find(/\/GamerList\/.*GamerListObj(#\d+)?\/State$/);
    assert.ok(rows.some((i) => i.text === '游戏中'), 'a seated player is playing');
    await t.docScreenshot(owner, 'players-list');
    await openOptions(owner, row);
    const talk = await owner.findOne(/\/GamerOption\/.*TalkToggle$/);
    assert.equal(talk.checked, false);
    await owner.set(talk.path, true);
    await t.docScreenshot(owner, 'player-options');
    await owner.tap((await owner.findOne(/\/GamerOption\/.*EnterButton$/)).path);

    await player.waitForItem(/Text$/, (i) => i.text === `${PLAYER_NAME}被房主禁言`, { what: 'the mute toast', timeoutMs: 5000 });
    await player.waitFor(async () => (await player.find(/\/ChatButton$/)).length === 0, { what: 'the chat entry gone' });
    await player.waitForCommand('closeChat', { timeoutMs: 5000 });
    const calls = owner.callsFrom('10001').filter((c) => c.name.endsWith('_limit'));
    assert.deepEqual(calls.map((c) => [c.name, c.args]), [['talk_limit', { uid: playerUid }]], 'one call for the one switch');

    // The player's profile leads to the same options, and their back button to the profile.
    await owner.tap((await owner.findOne(/\/Controller\/Seat#0\/.*Avt\/ClickObject$/)).path);
    await owner.waitForRest(/\/UserDetail$/);
    await owner.tap((await owner.findOne(/\/UserDetail\/.*Btn_GameOption$/)).path);
    await owner.waitForRest(/\/GamerOption$/);
    await owner.waitForItem(/\/GamerOption\/Name$/, (i) => i.text === PLAYER_NAME, { what: 'the options from the profile' });
    assert.equal((await owner.findOne(/\/GamerOption\/.*TalkToggle$/)).checked, true, 'the limit as the server has it');
    await owner.tap((await owner.findOne(/\/GamerOption\/.*BackButton$/)).path);
    await owner.waitForRest(/\/UserDetail$/);
    await owner.tap((await owner.findOne(/\/UserDetail\/Close$/)).path);
    await owner.waitFor(async () => (await owner.find(/\/UserDetail$/)).length === 0, { what: 'the profile closed' });

    // Back in the list the player's limit shows; the owner sends the player out.
    const again = await openPlayersList(owner);
    await openOptions(owner, again);
    assert.equal((await owner.findOne(/\/GamerOption\/.*TalkToggle$/)).checked, true, 'the limit as the server has it');
    await owner.tap((await owner.findOne(/\/GamerOption\/.*KickOutButton$/)).path);
    await tapAtRest(owner, /\/AlertDialog\/Panel\/.*Yes$/);

    await owner.waitForItem(/Text$/, (i) => i.text === `${PLAYER_NAME}被房主请出房间`, { what: 'the send-out toast', timeoutMs: 5000 });
    await player.waitForItem(/\/AlertDialog\/.*$/, (i) => i.text === '您已被房主踢出牌局', { what: 'the goodbye', timeoutMs: 5000 });
    await tapAtRest(player, /\/AlertDialog\/Panel\/.*Yes$/);
    await player.waitForCommand('closeGame', { timeoutMs: 10000 });
    const room = await owner.control('GET', 'state');
    assert.ok(!room.members.includes(playerUid), 'out of the room');
    assert.equal(room.chips.total, room.chips.bought, 'every chip counted');
  });
});

describe('the partner check from a profile', () => {
  let d;

  before(async () => {
    d = await Driver.start({ server: { seats: 6, bots: 2, seed: 5, botDelayMs: 100, timeScale: 0.2 } });
    await t.joinWithChips(d, 0, 3000);
    await t.checkOrCallHands(d, 2);
    await t.holdTable(d);
  });
  after(async () => {
    if (d) await d.stop();
  });

  it('pays once for a pair of players and shows the figures the server worked out from their hands', async () => {
    const s = await d.state();
    const bots = Object.entries(s.Players).filter(([, p]) => p.Uid && p.Uid !== s.Uid);
    const [[seat, first], [, second]] = bots;
    await d.tap((await d.findOne(new RegExp(`/Controller/Seat#${seat}/.*Avt/ClickObject$`))).path);
    await d.waitForRest(/\/UserDetail$/);
    await d.tap((await d.findOne(/\/UserDetail\/.*Btn_Partner$/)).path);
    await d.waitForRest(/\/PartnerList$/);
    const choices = await d.find(/\/PartnerList\/.*PartnerChoice#\d+$/);
    assert.equal(choices.length, 2, 'the two other seated players');
    assert.equal(choices.filter((c) => c.checked).length, 1, 'the profile player chosen');
    await d.tap(choices.find((c) => !c.checked).path);
    await d.waitForItem(/\/PartnerList\/.*Text_CheckFee$/, (i) => i.text === '100', { what: 'the price' });
    await t.docScreenshot(d, 'partner-list');
    await d.tap((await d.findOne(/\/PartnerList\/.*EnterBtn$/)).path);
    await d.tap((await d.waitForRest(/\/AlertDialog\/Panel\/.*Yes$/)).path);

    await d.waitForRest(/\/PartnerData$/);
    const query = new URLSearchParams({ a_uid: first.Uid, b_uid: second.Uid, room_id: 'demo' });
    const res = await fetch(`${d.server.url}/has-checked?${query}`, { headers: { cookie: 'connect.sid=demo' } });
    assert.equal((await res.json()).has, 1, 'paid for');
    const figures = await (await fetch(`${d.server.url}/check-partner?${query}`, { headers: { cookie: 'connect.sid=demo' } })).json();
    const percent = (r) => String(Math.round(Math.fround(r) * 100 * 100) / 100);
    const text = async (name) => (await d.findOne(new RegExp(`/PartnerData/.*${name}$`))).text;
    assert.equal(await text('Text_RecentRoomCount'), `近10个牌局两人同桌 ${figures.recent_room_count} 局`);
    assert.equal(await text('Text_TotalRoomProfit'), `所有同桌牌局总盈利率为： ${percent(figures.total_room_profit)}%`);
    const counts = (await d.find(/\/PartnerData\/.*Partners#\d+\/Count$/)).map((i) => i.text);
    assert.deepEqual(counts, figures.users.map((u) => String(u.total_count)));
    assert.ok(figures.users[0].total_count >= 2, 'the hands played count');
    await t.docScreenshot(d, 'partner-data');
  });
});
