'use strict';

// The layout check on small trees: what counts as a fault and what does not.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { layoutFaults, pageFaults, assertLayout } = require('./layout');

const stage = { path: 'Stage', x: 0, y: 0, w: 750, h: 1334 };
const item = (path, x, y, w, h, text) => ({ path: `Stage/${path}`, x, y, w, h, ...(text === undefined ? {} : { text }) });

test('two names on each other, and a stack past the edge, are faults', () => {
  const faults = layoutFaults([
    stage,
    item('Seat#1/PlayerOppo/NameLabel', 100, 100, 120, 28, 'p1'),
    item('Seat#2/PlayerOppo/NameLabel', 200, 110, 120, 28, 'p2'),
    item('Seat#3/PlayerOppo/BaseObject/PlayerBase/ScoreArea/ScoreLabel', 720, 400, 60, 26, '3000'),
  ]);
  assert.deepEqual(faults, [
    'Stage/Seat#1/PlayerOppo/NameLabel and Stage/Seat#2/PlayerOppo/NameLabel overlap',
    'Stage/Seat#3/PlayerOppo/BaseObject/PlayerBase/ScoreArea/ScoreLabel crosses the edge',
  ]);
});

test('on a page, a button counts with its label, and only texts under the page count', () => {
  const faults = pageFaults(
    [
      stage,
      item('Page', 0, 600, 750, 734),
      item('Page/Close', 640, 610, 90, 90, '✕'),
      item('Page/Close/Glyph', 660, 630, 50, 50, '✕'),
      item('Page/Tabs/Tab', 0, 690, 750, 80, '牌型'),
      item('Page/Row#0/Label', 40, 800, 300, 40, '带入审核'),
      item('Page/Row#1/Label', 40, 1300, 300, 40, '提前结算'),
      item('Seat#1/PlayerOppo/NameLabel', 40, 800, 120, 28, 'p1'),
    ],
    'Stage/Page',
  );
  assert.deepEqual(faults, [
    'Stage/Page/Close and Stage/Page/Tabs/Tab overlap',
    'Stage/Page/Row#1/Label crosses the edge',
  ]);
});

test('on a page, a picture drawn over a label is a fault; a button\'s artwork and a picture under a label are not', () => {
  let painted = 0;
  const paint = (i) => ({ ...i, paint: painted++ });
  const picture = (path, x, y, w, h) => paint({ ...item(path, x, y, w, h), picture: true });
  const faults = pageFaults(
    [
      stage,
      paint(item('Page', 0, 600, 750, 734)),
      picture('Page/Background', 0, 600, 750, 734),
      paint(item('Page/Check', 300, 700, 200, 60, '查看数据')),
      picture('Page/Check/Icon', 300, 700, 60, 60),
      paint(item('Page/Coins', 60, 710, 150, 40, '1200')),
      picture('Page/Coin', 180, 700, 60, 60),
      // a badge on an avatar: its plate and label come after the picture
      picture('Page/Row/Avatar', 40, 800, 100, 100),
      paint(item('Page/Row/Tag', 40, 880, 60, 30)),
      paint(item('Page/Row/Tag/Text', 45, 882, 50, 26, '小盲')),
      // a label over its own plate
      picture('Page/Plate', 400, 800, 320, 50),
      paint(item('Page/Plate/Label', 400, 800, 300, 40, '带入审核')),
    ],
    'Stage/Page',
  );
  assert.deepEqual(faults, ['Stage/Page/Coin lies over Stage/Page/Coins']);
});

test('a text counts as far as a clipping window lets it show', () => {
  const bubble = (textHeight, clipped) => [
    stage,
    { ...item('Bubble', 100, 100, 300, 78), paint: 0 },
    { ...item('Bubble/Window', 118, 110, 264, 42), paint: 1 },
    { ...item('Bubble/Window/Text', 118, 110, 264, textHeight, '大家好，这一手我跟到底'), paint: 2, ...(clipped ? { clipped } : {}) },
    { ...item('Bubble/Arrow', 236, 160, 28, 18), picture: true, paint: 3 },
  ];
  assert.deepEqual(pageFaults(bubble(84, { x: 118, y: 110, w: 264, h: 42 }), 'Stage/Bubble'), []);
  assert.deepEqual(pageFaults(bubble(84), 'Stage/Bubble'), ['Stage/Bubble/Arrow lies over Stage/Bubble/Window/Text']);
});

test('the rows of a scrolled list that its frame hides are out of sight', () => {
  const faults = pageFaults(
    [
      stage,
      item('Page', 0, 0, 750, 1334),
      item('Page/List', 20, 100, 710, 1200),
      item('Page/List/Row#0/Text', 40, 120, 200, 40, '1'),
      item('Page/List/Row#1/Text', 40, 1280, 200, 40, '2'),
      item('Page/List/Row#2/Text', 40, 1340, 200, 40, '3'),
      item('Page/Footer', 40, 1320, 200, 40, '4'),
    ],
    'Stage/Page',
    { lists: /\/List$/ },
  );
  assert.deepEqual(faults, ['Stage/Page/Footer crosses the edge']);
});

test('a button with its label, one hand of overlapping cards, a chip in flight and an empty text are no faults', () => {
  const faults = layoutFaults([
    stage,
    item('OP/CallGo', 345, 1200, 190, 110),
    item('OP/CallGo/CallNumber', 420, 1260, 40, 30, '10'),
    item('Seat#1/PlayerOppo/cardParent/CardPlace#0/Card', 168, 600, 56, 77),
    item('Seat#1/PlayerOppo/cardParent/CardPlace#1/Card', 198, 600, 56, 77),
    item('UpChip#0/Chip', 350, 1210, 40, 40),
    item('Seat#2/PlayerOppo/CardDescBanner/CardDesc', 350, 1210, 60, 20, ''),
    // the round picture's empty corners
    item('Seat#3/PlayerOppo/BaseObject/PlayerBase/Avt', 46, 800, 108, 108),
    item('Seat#3/PlayerOppo/Cardfaces', 144, 790, 56, 56),
  ]);
  assert.deepEqual(faults, []);
});

test('a landed bet counts: its chip and amount against a card', () => {
  const faults = layoutFaults([
    stage,
    item('Seat#1/UpChip/Chip', 200, 600, 40, 40),
    item('Seat#1/UpChip/TextNumber', 246, 607, 30, 26, '20'),
    item('Seat#2/PlayerOppo/cardParent/CardPlace#0/Card', 250, 590, 56, 77),
  ]);
  assert.equal(faults.length, 1);
  assert.match(faults[0], /TextNumber and .*Card overlap/);
});

test("a resting pot counts as its whole plate, its chips on the next pot's amount too; a pot flying to a winner does not", () => {
  const pot = (n, x, amount) => [
    item(`Pots/PotList/ChipsGrp#${n}`, x, 520, 81, 26),
    item(`Pots/PotList/ChipsGrp#${n}/Chips#0`, x + 2, 522, 18, 18),
    item(`Pots/PotList/ChipsGrp#${n}/PotText`, x + 30, 520, 48, 26, amount),
  ];
  const faults = layoutFaults([stage, ...pot(0, 200, '1800'), ...pot(1, 270, '30'), ...pot(2, 400, '')]);
  assert.deepEqual(faults, ['Stage/Pots/PotList/ChipsGrp#0 and Stage/Pots/PotList/ChipsGrp#1 overlap']);
});

/** A driver whose tree moves through `frames` ({items, tweens}), one per look, staying on the last. */
const playing = (frames) => {
  let shown = 0;
  const frame = () => frames[Math.min(shown, frames.length - 1)];
  return {
    tree: async () => frame().items,
    request: async (verb) => {
      assert.equal(verb, 'census');
      const { tweens } = frame();
      shown += 1;
      return { tweens };
    },
  };
};
const flying = (x, tweens = 1) => ({
  items: [stage, item('Seat#1/PlayerOppo/NameLabel', 100, 100, 120, 28, 'p1'), item('Seat#2/PlayerOppo/Cardfaces', x, 100, 56, 56)],
  tweens,
});

test('an overlap counts once nothing moves, however slowly the tweens run', async () => {
  // Still moving on every look but the last: it lands clear of the name.
  await assertLayout(playing([flying(120), flying(150), flying(180), flying(400, 0)]), 'dealing', { settleMs: 1 });
  // A frame loop that drew nothing between two looks: the same place, yet still moving.
  await assertLayout(playing([flying(150), flying(150), flying(150), flying(400, 0)]), 'starved', { settleMs: 1 });
  // It comes to rest on the name: a fault.
  await assert.rejects(assertLayout(playing([flying(120), flying(150), flying(150, 0)]), 'dealt', { settleMs: 1 }), /dealt: 1 layout faults/);
  // It never stops: a fault once the wait is over.
  await assert.rejects(assertLayout(playing([flying(150)]), 'spinning', { settleMs: 1, restMs: 30 }), /spinning: 1 layout faults/);
});
