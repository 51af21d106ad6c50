'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { evaluate, categoryOf, CATEGORY } = require('../lib/evaluator');
const { parseCards, cardText } = require('../lib/cards');

const ev = (text) => evaluate(parseCards(text));
const five = (text) => ev(text).cards.map(cardText).join(' ');

test('every category is recognised from seven cards, with the best five in telling order', () => {
  const rows = [
    ['As Ks Qs Js Ts 2d 3c', CATEGORY.ROYAL_FLUSH, 'As Ks Qs Js Ts'],
    ['9h 8h 7h 6h 5h Ah Kd', CATEGORY.STRAIGHT_FLUSH, '9h 8h 7h 6h 5h'],
    ['5d 4d 3d 2d Ad Kc Qh', CATEGORY.STRAIGHT_FLUSH, '5d 4d 3d 2d Ad'],
    ['7c 7d 7h 7s Kd 2c 3h', CATEGORY.FOUR, '7s 7h 7c 7d Kd'],
    ['Kc Kd Kh 2s 2d 9c 4h', CATEGORY.FULL_HOUSE, 'Kh Kc Kd 2s 2d'],
    ['Ac Jc 8c 6c 2c Kd Qh', CATEGORY.FLUSH, 'Ac Jc 8c 6c 2c'],
    ['Td 9c 8h 7s 6d 2c 2h', CATEGORY.STRAIGHT, 'Td 9c 8h 7s 6d'],
    ['Ah 2c 3d 4s 5h 9c Kd', CATEGORY.STRAIGHT, '5h 4s 3d 2c Ah'],
    ['Qs Qh Qd 9c 4h 3d 2s', CATEGORY.THREE, 'Qs Qh Qd 9c 4h'],
    ['Kd Kh 5c 5s Ah 2c 3d', CATEGORY.TWO_PAIR, 'Kh Kd 5s 5c Ah'],
    ['Jd Jh Ac 8s 4h 3c 2d', CATEGORY.PAIR, 'Jh Jd Ac 8s 4h'],
    ['Ad Qh 9c 7s 4h 3c 2d', CATEGORY.HIGH, 'Ad Qh 9c 7s 4h'],
  ];
  for (const [hand, category, best] of rows) {
    const r = ev(hand);
    assert.equal(r.category, category, hand);
    assert.equal(categoryOf(r.value), category, `${hand}: category in bits 20 and up`);
    assert.equal(five(hand), best, hand);
  }
});

test('hands compare by category, then by the ranks that tell them apart', () => {
  // Each row: a stronger hand, a weaker hand.
  const stronger = [
    ['As Ks Qs Js Ts', '9s 8s 7s 6s 5s'],
    ['6s 5s 4s 3s 2s', 'As Ad Ac Ah Kd'],
    ['2c 2d 2h 2s 3d', 'Ac Ad Ah Ks Kd'],
    ['3c 3d 3h 2s 2d', 'Ac Kc Qc Jc 9c'],
    ['Ac Kc Qc Jc 9c', 'Ad Kc Qh Js Tc'],
    ['6d 5c 4h 3s 2d', '5h 4s 3d 2c Ah'],
    ['2c 2d 2h 4s 5d', 'Ac Ad Kh Ks Qd'],
    ['Ac Ad 3h 3s 2d', 'Kc Kd Qh Qs Ad'],
    ['Ac Ad 3h 3s 5d', 'Ah As 3c 3d 4h'],
    ['Ac Ad Kh 4s 3d', 'Ah As Qc Jd Th'],
    ['Ac Ad Kh 5s 3d', 'Ah As Kc 4d 3h'],
    ['Ac Kd 9h 7s 4d', 'Ah Ks 9c 7d 3h'],
    ['Ac Kc 9c 7c 4c', 'As Ks 9s 7s 3s'],
  ];
  for (const [a, b] of stronger) {
    assert.ok(ev(a).value > ev(b).value, `${a} beats ${b}`);
  }
});

test('equal hands tie whatever the suits, and the board can play for everybody', () => {
  assert.equal(ev('As Kd Qh Jc 9s 2d 3h').value, ev('Ac Kh Qd Js 9h 2c 3s').value);
  const board = 'Ts Js Qs Ks As';
  assert.equal(ev(`${board} 2c 3d`).value, ev(`${board} 7h 8h`).value);
  // Two pair on the board: the fifth card decides, and a lower pair in the hand does not.
  assert.ok(ev('Kc Kd 9h 9s 4c Ah 2d').value > ev('Kc Kd 9h 9s 4c Qh 2d').value);
  assert.equal(ev('Kc Kd 9h 9s Ac 3h 3d').value, ev('Kc Kd 9h 9s Ac 2h 2d').value);
});

test('fewer than five cards is no hand yet', () => {
  assert.equal(evaluate(parseCards('As Ah')), null);
  assert.equal(evaluate(parseCards('As Ah Kd Kc')), null);
});
