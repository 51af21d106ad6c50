'use strict';

const { HOLDEM } = require('./rules/holdem');

// What an all-in insurance offer is made of: who leads, the next cards that beat or tie the
// leader, everybody's chance over the rest of the board, the payout odds and the premium
// bounds. The odds and bounds are computed exactly as the client computes them (single
// precision), so the server accepts exactly the premiums the client's slider allows.

// Payout for one chip of premium, by the number of outs insured (1..20, clamped).
const ODDS = Object.freeze({
  normal: Object.freeze([30, 16, 10, 8, 6, 5, 4, 3.5, 3, 2.5, 2.2, 2, 1.8, 1.6, 1.4, 1.2, 1, 0.8, 0.6, 0.5]),
  omaha: Object.freeze([24, 12, 8, 6, 4.5, 4, 3.2, 2.7, 2.3, 2, 1.7, 1.5, 1.3, 1.2, 1.1, 1, 0.8, 0.7, 0.6, 0.5]),
});

const f32 = Math.fround;

function oddsFor(count, variant = 'normal') {
  const row = ODDS[variant] || ODDS.normal;
  const n = Math.min(Math.max(count, 1), row.length);
  return f32(row[n - 1]);
}

// Every function takes the game's rules (lib/rules): its deck, its evaluator, its streets.

/** Best hand value of hole cards on the board, as the wire carries it; 0 before there is a hand. */
function valueOf(hole, board, rules) {
  const r = rules.evaluate(hole, board);
  return r ? r.value : 0;
}

/** What decides between hands: the game's order, which in short deck is not the wire value's. */
function scoreOf(hole, board, rules) {
  const r = rules.evaluate(hole, board);
  return r ? r.score : 0;
}

/** The cards nobody can see: the deck minus the board and every hand still in. */
function unseenCards(board, hands, rules = HOLDEM) {
  const seen = new Set([...board, ...hands.flatMap((h) => h.cards)]);
  return rules.deck().filter((c) => !seen.has(c));
}

/** The one player whose hand beats every other on this board, or null (a tie at the top). */
function leaderOf(hands, board, rules = HOLDEM) {
  let best = null;
  let shared = false;
  for (const h of hands) {
    const v = scoreOf(h.cards, board, rules);
    if (!best || v > best.value) {
      best = { hand: h, value: v };
      shared = false;
    } else if (v === best.value) {
      shared = true;
    }
  }
  return best && !shared ? best.hand : null;
}

/**
 * The next card's effect on the leader: `loseOuts` (some trailing hand then beats the
 * leader), `tieOuts` (none beats, one ties) and, per trailing player, the cards with which
 * that player beats the leader.
 */
function nextCardOuts(leader, trailing, board, rules = HOLDEM) {
  const loseOuts = [];
  const tieOuts = [];
  const perPlayer = new Map(trailing.map((t) => [t.uid, 0]));
  for (const card of unseenCards(board, [leader, ...trailing], rules)) {
    const next = [...board, card];
    const lead = scoreOf(leader.cards, next, rules);
    let beaten = false;
    let tied = false;
    for (const t of trailing) {
      const v = scoreOf(t.cards, next, rules);
      if (v > lead) {
        beaten = true;
        perPlayer.set(t.uid, perPlayer.get(t.uid) + 1);
      } else if (v === lead) {
        tied = true;
      }
    }
    if (beaten) loseOuts.push(card);
    else if (tied) tieOuts.push(card);
  }
  return { loseOuts, tieOuts, perPlayer };
}

function* runouts(cards, k, start = 0, picked = []) {
  if (picked.length === k) {
    yield picked;
    return;
  }
  for (let i = start; i <= cards.length - (k - picked.length); i++) {
    picked.push(cards[i]);
    yield* runouts(cards, k, i + 1, picked);
    picked.pop();
  }
}

/**
 * Each player's chance in whole percent over every way the board can be completed; a split
 * counts as an equal share for each player in it.
 */
function winRates(hands, board, rules = HOLDEM) {
  const shares = new Map(hands.map((h) => [h.uid, 0]));
  const boardSize = rules.streets.reduce((a, b) => a + b, 0);
  let boards = 0;
  for (const rest of runouts(unseenCards(board, hands, rules), boardSize - board.length)) {
    const full = [...board, ...rest];
    const values = hands.map((h) => scoreOf(h.cards, full, rules));
    const top = Math.max(...values);
    const winners = hands.filter((_, i) => values[i] === top);
    for (const w of winners) shares.set(w.uid, shares.get(w.uid) + 1 / winners.length);
    boards += 1;
  }
  const rates = new Map();
  for (const [uid, share] of shares) rates.set(uid, boards ? Math.round((share * 100) / boards) : 0);
  return rates;
}

/** The most a premium may be when `selected` of `total` outs are insured (client's rule). */
function calcMaxBuy(max, total, selected, variant) {
  if (selected >= total) return Math.trunc(max);
  const o = oddsFor(total - selected, variant);
  return Math.floor(f32(f32(o * max) / f32(o + 1)));
}

/**
 * The premium range for `selected` outs: { min, max }; max < min means nothing can be bought.
 * `pot`, `scope` ([least, most payout]) and `atFlop` as in the offer; King Three rooms have
 * no flop cap.
 */
function premiumBounds({ scope, total, selected, pot, atFlop, variant = 'normal', kingThree = false }) {
  const odds = oddsFor(selected, variant);
  const min = Math.ceil(f32(scope[0] / odds));
  let max = Math.min(Math.floor(f32(scope[1] / odds)), scope[1], calcMaxBuy(scope[1], total, selected, variant));
  if (atFlop && !kingThree) max = Math.min(max, calcMaxBuy(Math.floor(pot / 3), total, selected, variant));
  return { min, max };
}

/** What a premium pays when one of its outs comes. */
function payout(amount, selected, variant = 'normal') {
  return Math.floor(f32(amount * oddsFor(selected, variant)));
}

/** The odds row of a game: Omaha's, or the normal one. */
function variantOf(rules) {
  return rules.type === 'omaha' ? 'omaha' : 'normal';
}

module.exports = {
  ODDS,
  oddsFor,
  variantOf,
  valueOf,
  scoreOf,
  leaderOf,
  nextCardOuts,
  winRates,
  unseenCards,
  premiumBounds,
  payout,
};
