'use strict';

const { rankOf, suitOf } = require('../cards');
const { combinations, best } = require('../evaluator');
const { noLimit } = require('./limits');
const { HOLDEM } = require('./holdem');

// King-three: two hole cards and three public cards, one on each street; the hand is the best
// three of them. With three cards a straight is rarer than a flush, so the order is
// three of a kind (豹子) above straight flush above straight above flush above pair above
// high card. The ace plays high (A-K-Q, the best straight) and low (A-2-3, the lowest).
// The rank value is category << 12 with the three telling ranks below, 4 bits each.

const CATEGORY = Object.freeze({ HIGH: 1, PAIR: 2, FLUSH: 3, STRAIGHT: 4, STRAIGHT_FLUSH: 5, THREE: 6 });
const CATEGORY_SHIFT = 12;

function pack(category, ranks) {
  let v = 0;
  for (let i = 0; i < 3; i++) v = (v << 4) | (ranks[i] || 0);
  return (category << CATEGORY_SHIFT) | v;
}

/** Top rank of a three-card straight in sorted-descending ranks, or 0. */
function straightTop([a, b, c]) {
  if (a - b === 1 && b - c === 1) return a;
  if (a === 14 && b === 3 && c === 2) return 3;
  return 0;
}

/** Exactly three cards: { value, category, cards, score } with cards in telling order. */
function evaluateThree(cards) {
  const sorted = [...cards].sort((x, y) => rankOf(y) - rankOf(x) || suitOf(y) - suitOf(x));
  const ranks = sorted.map(rankOf);
  const flush = sorted.every((c) => suitOf(c) === suitOf(sorted[0]));
  const top = straightTop(ranks);
  let category;
  let tie = ranks;
  let ordered = sorted;
  if (ranks[0] === ranks[2]) category = CATEGORY.THREE;
  else if (top) {
    category = flush ? CATEGORY.STRAIGHT_FLUSH : CATEGORY.STRAIGHT;
    tie = [top];
    if (top === 3) ordered = [...sorted.slice(1), sorted[0]]; // reads 3 2 A
  } else if (flush) category = CATEGORY.FLUSH;
  else if (ranks[0] === ranks[1] || ranks[1] === ranks[2]) {
    category = CATEGORY.PAIR;
    const pairRank = ranks[1];
    ordered = [...sorted.filter((c) => rankOf(c) === pairRank), ...sorted.filter((c) => rankOf(c) !== pairRank)];
    tie = [pairRank, rankOf(ordered[2])];
  } else category = CATEGORY.HIGH;
  const value = pack(category, tie);
  return { value, category, cards: ordered, score: value };
}

/** The best three of the hole cards and the board; null before the first public card. */
function evaluateKingThree(hole, board) {
  const cards = [...hole, ...board];
  if (board.length === 0 || cards.length < 3) return null;
  return best([...combinations(cards, 3)].map(evaluateThree));
}

const STRENGTH = {
  [CATEGORY.HIGH]: 0.2,
  [CATEGORY.PAIR]: 0.55,
  [CATEGORY.FLUSH]: 0.75,
  [CATEGORY.STRAIGHT]: 0.85,
  [CATEGORY.STRAIGHT_FLUSH]: 0.97,
  [CATEGORY.THREE]: 1,
};

const KING_THREE = Object.freeze({
  ...HOLDEM,
  type: 'king_three',
  streets: [1, 1, 1],
  categoryShift: CATEGORY_SHIFT,
  evaluate: evaluateKingThree,
  strength: (best) => STRENGTH[best.category],
  maxBet: noLimit,
});

module.exports = { KING_THREE, CATEGORY, CATEGORY_SHIFT, evaluateThree, evaluateKingThree };
