'use strict';

const { rankOf, suitOf } = require('./cards');

// Five-card hands. The rank value on the wire is category << 20 with the five ranks that
// break ties below it, 4 bits each; the client reads only the category. Which hand wins is
// decided by the score: the same ranks under the category's place in the game's order, so a
// game may order the categories its own way (short deck) while the wire keeps the codes.

const CATEGORY = Object.freeze({
  HIGH: 1,
  PAIR: 2,
  TWO_PAIR: 3,
  THREE: 4,
  STRAIGHT: 5,
  FLUSH: 6,
  FULL_HOUSE: 7,
  FOUR: 8,
  STRAIGHT_FLUSH: 9,
  ROYAL_FLUSH: 10,
});

const CATEGORY_SHIFT = 20;

function packValue(category, ranks) {
  let v = 0;
  for (let i = 0; i < 5; i++) v = (v << 4) | (ranks[i] || 0);
  return (category << CATEGORY_SHIFT) | v;
}

function categoryOf(value) {
  return value >> CATEGORY_SHIFT;
}

/** The hold'em order: the category code is its place. */
const NORMAL = Object.freeze({ lowStraightTop: 5, place: (category) => category });

/**
 * Top rank of a straight in five sorted-descending ranks, or 0. The ace also plays low, below
 * the lowest rank of the deck: A-2-3-4-5 (top 5) in a full deck, A-6-7-8-9 (top 9) in a short.
 */
function straightTop(ranksDesc, lowStraightTop) {
  const distinct = [...new Set(ranksDesc)];
  if (distinct.length !== 5) return 0;
  if (distinct[0] - distinct[4] === 4) return distinct[0];
  if (distinct[0] === 14 && distinct[1] === lowStraightTop && distinct[1] - distinct[4] === 3) return lowStraightTop;
  return 0;
}

function made(order, category, tieRanks, cards) {
  return {
    value: packValue(category, tieRanks),
    category,
    cards,
    score: packValue(order.place(category), tieRanks),
  };
}

/**
 * Evaluate exactly five cards: { value, category, cards, score } with cards in telling order.
 * order: { lowStraightTop, place(category) } of the game; hold'em's by default.
 */
function evaluateFive(cards, order = NORMAL) {
  const sorted = [...cards].sort((x, y) => rankOf(y) - rankOf(x) || suitOf(y) - suitOf(x));
  const ranks = sorted.map(rankOf);
  const flush = sorted.every((c) => suitOf(c) === suitOf(sorted[0]));
  const top = straightTop(ranks, order.lowStraightTop);

  if (top) {
    // An ace playing low goes last so the cards read 5 4 3 2 A.
    const ordered = top === order.lowStraightTop ? [...sorted.slice(1), sorted[0]] : sorted;
    let category = flush ? CATEGORY.STRAIGHT_FLUSH : CATEGORY.STRAIGHT;
    if (flush && top === 14) category = CATEGORY.ROYAL_FLUSH;
    return made(order, category, [top], ordered);
  }
  if (flush) return made(order, CATEGORY.FLUSH, ranks, sorted);

  // Group by rank: larger groups first, then higher rank.
  const groups = new Map();
  for (const c of sorted) {
    const r = rankOf(c);
    if (!groups.has(r)) groups.set(r, []);
    groups.get(r).push(c);
  }
  const ordered = [...groups.values()].sort(
    (g1, g2) => g2.length - g1.length || rankOf(g2[0]) - rankOf(g1[0]),
  );
  const shape = ordered.map((g) => g.length).join('');
  const byShape = {
    41: CATEGORY.FOUR,
    32: CATEGORY.FULL_HOUSE,
    311: CATEGORY.THREE,
    221: CATEGORY.TWO_PAIR,
    2111: CATEGORY.PAIR,
    11111: CATEGORY.HIGH,
  };
  const category = byShape[shape];
  const tieRanks = ordered.map((g) => rankOf(g[0]));
  return made(order, category, tieRanks, ordered.flat());
}

/** The best of several hands by score; null for none. */
function best(hands) {
  let top = null;
  for (const h of hands) if (!top || h.score > top.score) top = h;
  return top;
}

function* combinations(items, k, start = 0, picked = []) {
  if (picked.length === k) {
    yield picked.slice();
    return;
  }
  for (let i = start; i <= items.length - (k - picked.length); i++) {
    picked.push(items[i]);
    yield* combinations(items, k, i + 1, picked);
    picked.pop();
  }
}

/**
 * Best five-card hand out of 5..7 cards: { value, category, cards, score }.
 * Returns null for fewer than five cards (no hand yet).
 */
function evaluate(cards, order = NORMAL) {
  if (!Array.isArray(cards) || cards.length < 5) return null;
  if (cards.length > 7) throw new Error('evaluate takes at most seven cards');
  return best([...combinations(cards, 5)].map((five) => evaluateFive(five, order)));
}

module.exports = { CATEGORY, CATEGORY_SHIFT, evaluate, evaluateFive, categoryOf, combinations, best, packValue };
