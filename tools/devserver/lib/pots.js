'use strict';

// Main and side pots from what every player put in during the hand, and their award.

/**
 * entries: [{ id, contributed, folded }]. Returns [{ amount, eligible: [id] }], the main pot
 * first. A pot is contested by the players still in the hand who covered its level; folded
 * players' chips stay in the pots up to what they put in.
 */
function buildPots(entries) {
  const live = entries.filter((e) => !e.folded && e.contributed > 0);
  const levels = [...new Set(live.map((e) => e.contributed))].sort((a, b) => a - b);
  const pots = [];
  let prev = 0;
  for (const level of levels) {
    let amount = 0;
    for (const e of entries) amount += Math.max(0, Math.min(e.contributed, level) - prev);
    const eligible = live.filter((e) => e.contributed >= level).map((e) => e.id);
    if (amount > 0) pots.push({ amount, eligible });
    prev = level;
  }
  // Chips above every live player's level cannot be won by anybody else: they join the
  // last pot rather than vanish.
  let rest = 0;
  for (const e of entries) rest += Math.max(0, e.contributed - prev);
  if (rest > 0) {
    if (pots.length) pots[pots.length - 1].amount += rest;
    else pots.push({ amount: rest, eligible: entries.filter((e) => !e.folded).map((e) => e.id) });
  }
  return pots;
}

/**
 * Award pots. valueOf(id) gives the hand value of a contender (higher wins); order lists
 * the ids from the first seat left of the button, which receives odd chips first.
 * Returns { pots: [{ amount, eligible, winners, shares }], prizes: Map(id -> chips) }.
 */
function awardPots(pots, valueOf, order) {
  const rankInOrder = new Map(order.map((id, i) => [id, i]));
  const byOrder = (a, b) => (rankInOrder.get(a) ?? 1e9) - (rankInOrder.get(b) ?? 1e9);
  const prizes = new Map();
  const awarded = pots.map((pot) => {
    let best = -Infinity;
    let winners = [];
    for (const id of pot.eligible) {
      const v = pot.eligible.length === 1 ? 0 : valueOf(id);
      if (v > best) {
        best = v;
        winners = [id];
      } else if (v === best) winners.push(id);
    }
    winners.sort(byOrder);
    const base = Math.floor(pot.amount / winners.length);
    let odd = pot.amount - base * winners.length;
    const shares = {};
    for (const id of winners) {
      const share = base + (odd > 0 ? 1 : 0);
      if (odd > 0) odd--;
      shares[id] = share;
      prizes.set(id, (prizes.get(id) || 0) + share);
    }
    return { ...pot, winners, shares };
  });
  return { pots: awarded, prizes };
}

module.exports = { buildPots, awardPots };
