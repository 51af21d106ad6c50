'use strict';

// A tour of every page and dialog a cash-table player opens, as the room's owner: each is
// opened the way a user opens it, looked at once it stands still (nothing a player reads
// overlaps or crosses the window's edge), and closed again. With BRIVANE_E2E_TOUR=<folder>
// each stop's screenshot is saved there, to look at.

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { Driver } = require('./driver');
const t = require('./table');
const { assertLayout, pageFaults, untilStill } = require('./layout');
const { keep, look, gone, close, tapOne } = require('./tour');

async function checkOrCall(d, panel) {
  const button = panel.CheckGo ? 'CheckGo' : 'CallGo';
  await t.press(d, panel, button);
  return button;
}

describe('a tour of the pages of a cash table', () => {
  let d;

  before(async () => {
    d = await Driver.start({ server: { seats: 6, bots: 2, seed: 5, ownerSid: 'demo' } });
    await t.enterTable(d);
    await t.dismissGuide(d);
    // No hand is dealt while the pages are looked at: no turn of ours times out behind them.
    await t.holdTable(d);
    await t.sitDown(d, 0);
    await t.buyIn(d, 1000);
  });
  after(async () => {
    if (d) await d.stop();
  });

  it('the table itself', async () => {
    await assertLayout(d, 'the seated table');
    await keep(d, 'table');
  });

  it('the menu with every entry', async () => {
    await tapOne(d, /\/MenuButton$/);
    const menu = await look(d, 'menu', /\/MenuPopup$/);
    await close(d, menu);
  });

  it('buying chips', async () => {
    await t.menuEntry(d, 'SuppCG');
    const dialog = await look(d, 'buy-chips', /\/Supplement$/);
    await tapOne(d, /\/Supplement\/Cancel$/);
    await d.waitFor(async () => (await d.find(dialog.path)).length === 0, { what: 'the buy-in dialog closed' });
  });

  it('the settings page in each card scheme and table background', async () => {
    await t.menuEntry(d, 'OptionGo');
    let page = await look(d, 'settings', /\/Option$/);
    for (const [group, name] of [
      ['PokerCol', 'cards'],
      ['BgCol', 'background'],
    ]) {
      const choices = await d.find(new RegExp(`/Option/${group}/Choice#\\d$`));
      assert.ok(choices.length >= 3, `${group}: three choices`);
      for (const [n, choice] of choices.entries()) {
        await d.tap(choice.path);
        await d.waitForItem(choice.path, (i) => i.checked === true, { what: `${group} ${n} chosen` });
        page = await look(d, `settings-${name}-${n}`, /\/Option$/);
      }
      await d.tap(choices[0].path);
    }
    await close(d, page);
  });

  it('the rules help', async () => {
    await t.menuEntry(d, 'TipsGo');
    await close(d, await look(d, 'rules', /\/RuleHelp$/));
  });

  it('the room card and the owner panel', async () => {
    await tapOne(d, /\/OwnerButton$/);
    const card = await look(d, 'room-card', /\/RoomMessage$/);
    await tapOne(d, /\/RoomMessage\/.*OwnerPageButton$/);
    await close(d, await look(d, 'owner-panel', /\/OwnerPanel$/));
    if ((await d.find(card.path)).length) await close(d, card);
  });

  it('the players list and a player\'s options', async () => {
    await tapOne(d, /\/OwnerButton$/);
    const card = await d.waitForRest(/\/RoomMessage$/);
    await tapOne(d, /\/RoomMessage\/.*GamerListButton$/);
    const list = await look(d, 'players', /\/GamerList$/);
    const first = await d.waitForItem(/\/GamerList\/.*GamerListObj(#\d+)?\/Name$/, (i) => i.text !== '', { what: 'a player on the list' });
    await d.tap(first.path);
    await look(d, 'player-options', /\/GamerOption$/);
    // Sending a player out asks first.
    await tapOne(d, /\/GamerOption\/.*KickOutButton$/);
    await answerNo(d, 'question-send-out');
    if ((await d.find(list.path)).length) await close(d, list);
    if ((await d.find(card.path)).length) await close(d, card);
  });

  it('chat lines on the seats and on the table', async () => {
    const s = await d.state();
    const line = '大家好，这一手我跟到底，看看谁的牌更大！';
    const speakers = Object.values(s.Players).filter((p) => p.Uid);
    for (const p of speakers) d.send('SendChat', JSON.stringify({ uid: p.Uid, name: p.Name || p.Uid, text: line }));
    // Each speaker's bubble on the seat, and the table's own chat line.
    const bubbles = await d.waitFor(
      async () => {
        const shown = (await d.find(/\/SpkTextGo$/)).filter((b) => b.w > 0);
        return shown.length > speakers.length ? shown : null;
      },
      { what: 'a bubble on every speaker\'s seat and the table\'s chat line' },
    );
    await untilStill(d);
    const items = await d.tree();
    await keep(d, 'chat');
    assert.deepEqual(
      bubbles.flatMap((b) => pageFaults(items, b.path)),
      [],
      'every bubble inside the window, its text clear of its frame',
    );
  });
});

/** Looks at the question up now and answers it with "取消"; it goes without a word sent. */
async function answerNo(d, name) {
  const question = await look(d, name, /\/AlertDialog$/);
  await tapOne(d, /\/AlertDialog\/.*Cancel$/);
  await gone(d, new RegExp(`^${question.path}$`), `${name} answered`);
}

describe('a tour of the questions the menu asks during a hand', () => {
  let d;

  before(async () => {
    d = await Driver.start({ server: { seats: 6, bots: 2, seed: 5, botDelayMs: 100, room: { offScore: true } } });
    await t.joinWithChips(d, 0, 1000);
    // Dealt in: standing up or leaving now would fold the hand, so the menu asks first.
    await d.waitForState((s) => s.Players[s.MySeat] && s.Players[s.MySeat].InGame, { timeoutMs: 60000, what: 'dealt in' });
    await d.control('POST', 'pause', { paused: true });
  });
  after(async () => {
    if (d) await d.stop();
  });

  for (const [entry, name] of [
    ['StandCG', 'stand-up'],
    ['ExitGo', 'leave'],
    ['ExchangeGo', 'cash-out'],
  ]) {
    it(`the question before ${name}`, async () => {
      await t.menuEntry(d, entry);
      await answerNo(d, `question-${name}`);
      const s = await d.state();
      assert.equal(s.MySeat, 0, 'still seated after "取消"');
    });
  }
});

describe('a tour of the pages about the hands played and the players', () => {
  let d;

  before(async () => {
    d = await Driver.start({ server: { seats: 6, bots: 2, seed: 5, timeScale: 0.25, botDelayMs: 50 } });
    await t.joinWithChips(d, 0, 1000);
    await t.checkOrCallHands(d, 1);
    await t.playHand(d, (panel) => checkOrCall(d, panel));
    // Held between hands (held in one, the bots would wait too), so no turn of ours times
    // out behind the pages.
    await d.control('POST', 'pause', { paused: true });
  });
  after(async () => {
    if (d) await d.stop();
  });

  it('the hand list, the replay and the scoreboard', async () => {
    await tapOne(d, /\/HoldCardsButton$/);
    await close(d, await look(d, 'hand-list', /\/HoldCardPage$/));
    const area = await d.findOne(/\/SwipeArea$/);
    await d.swipe(area.path, -area.w * 0.6);
    await close(d, await look(d, 'replay', /\/RecallPage$/));
    await d.swipe(area.path, area.w * 0.6);
    const board = await look(d, 'scoreboard', /\/ScoreCtrl$/);
    // It has no close button: a tap on the table under it closes it.
    await d.tap((await d.findOne(/\/ChatButton$/)).path);
    await d.waitFor(async () => (await d.find(board.path)).length === 0, { what: 'the scoreboard closed' });
  });

  it('a profile, its remark editor and the partner check', async () => {
    const s = await d.state();
    const [seat] = Object.entries(s.Players).find(([, p]) => p.Uid && p.Uid !== s.Uid);
    const avatar = new RegExp(`/Controller/Seat#${seat}/.*Avt/ClickObject$`);
    await tapOne(d, avatar);
    await look(d, 'profile', /\/UserDetail$/);
    await tapOne(d, /\/UserDetail\/.*RemarkButton$/);
    await close(d, await look(d, 'remark', /\/UserRemark$/));
    // The editor stands in for the profile: open it again.
    await tapOne(d, avatar);
    const profile = await d.waitForRest(/\/UserDetail$/);
    await tapOne(d, /\/UserDetail\/.*Btn_Partner$/);
    await close(d, await look(d, 'partner-check', /\/PartnerList$/));
    if ((await d.find(profile.path)).length) await close(d, profile);
  });

  it('the expression page', async () => {
    await tapOne(d, /\/ExpressionButton$/);
    const page = await look(d, 'expressions', /\/ExpressionPage$/);
    const names = await d.find(/\/ExpressionPage\/.*TargetName(#\d+)?$/);
    assert.equal(names.filter((n) => n.text).length, 2, 'the two others to throw at');
    await tapOne(d, /\/ExpressionPage\/Buttons\/smile$/);
    await d.waitFor(async () => (await d.find(page.path)).length === 0, { what: 'the page closed by the face' });
  });
});

describe('a tour of the loading screen and a table of one', () => {
  let d;
  after(async () => {
    if (d) await d.stop();
  });

  it('the loading screen in the chosen felt', async () => {
    const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'brivane-tour-'));
    fs.writeFileSync(path.join(dataDir, 'persist.txt'), JSON.stringify({ tableSprite: 2, opened: true }));
    // A room the server does not know: the loading screen stays while the refusal shows.
    d = await Driver.start({ server: { seats: 2, bots: 0 }, room: 'nosuch', dataDir });
    await look(d, 'loading', /\/GameLoading$/);
    await d.stop();
    d = null;
    fs.rmSync(dataDir, { recursive: true, force: true });
  });

  it('the expression page with nobody else seated', async () => {
    d = await Driver.start({ server: { seats: 2, bots: 0 } });
    await t.joinWithChips(d, 0, 1000);
    await tapOne(d, /\/ExpressionButton$/);
    const page = await look(d, 'expressions-alone', /\/ExpressionPage$/);
    await d.waitForItem(/\/ExpressionPage\/NobodyText$/, () => true, { what: 'the note that nobody else sits' });
    assert.ok(page.h < 400, `no room left for the hidden emoticons (${page.h} high)`);
  });
});
