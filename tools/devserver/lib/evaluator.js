'use strict';

const { rankOf, suitOf } = require('./cards');

// Hand rank value: category << 20, the five ranks that break ties below it, 4 bits each.
// Comparing two values as integers compares the hands.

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

/** Top rank of a straight in five distinct sorted-descending ranks, or 0. */
function straightTop(ranksDesc) {
  const distinct = [...new Set(ranksDesc)];
  if (distinct.length !== 5) return 0;
  if (distinct[0] - distinct[4] === 4) return distinct[0];
  // The wheel: A-5-4-3-2 plays as a five-high straight.
  if (distinct[0] === 14 && distinct[1] === 5 && distinct[4] === 2) return 5;
  return 0;
}

/** Evaluate exactly five cards: { value, category, cards } with cards in telling order. */
function evaluateFive(cards) {
  const sorted = [...cards].sort((x, y) => rankOf(y) - rankOf(x) || suitOf(y) - suitOf(x));
  const ranks = sorted.map(rankOf);
  const flush = sorted.every((c) => suitOf(c) === suitOf(sorted[0]));
  const top = straightTop(ranks);

  if (top) {
    // Wheel order puts the ace last so the cards read 5 4 3 2 A.
    const ordered = top === 5 ? [...sorted.slice(1), sorted[0]] : sorted;
    let category = flush ? CATEGORY.STRAIGHT_FLUSH : CATEGORY.STRAIGHT;
    if (flush && top === 14) category = CATEGORY.ROYAL_FLUSH;
    return { value: packValue(category, [top]), category, cards: ordered };
  }
  if (flush) {
    return { value: packValue(CATEGORY.FLUSH, ranks), category: CATEGORY.FLUSH, cards: sorted };
  }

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
  return { value: packValue(category, tieRanks), category, cards: ordered.flat() };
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
 * Best five-card hand out of 5..7 cards: { value, category, cards }.
 * Returns null for fewer than five cards (no hand yet).
 */
function evaluate(cards) {
  if (!Array.isArray(cards) || cards.length < 5) return null;
  if (cards.length > 7) throw new Error('evaluate takes at most seven cards');
  let best = null;
  for (const five of combinations(cards, 5)) {
    const r = evaluateFive(five);
    if (!best || r.value > best.value) best = r;
  }
  return best;
}

module.exports = { CATEGORY, CATEGORY_SHIFT, evaluate, evaluateFive, categoryOf };
