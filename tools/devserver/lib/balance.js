'use strict';

// Table balancing of a multi-table tournament, as a plan over seat counts: break the
// emptiest table when the others can seat its players, else move one player from the
// fullest table to the emptiest when they differ by two or more. Ties go to the table
// listed last (the newest), so the first table is the one that lasts to the final.

/** tables: [{ id, count }] in table order; seats per table. Returns a plan or null. */
function planBalance(tables, seats) {
  if (tables.length < 2) return null;
  const total = tables.reduce((s, t) => s + t.count, 0);
  const emptiest = tables.reduce((a, t) => (t.count <= a.count ? t : a));
  if (total <= seats * (tables.length - 1)) return { break: emptiest.id };
  const fullest = tables.reduce((a, t) => (t.count >= a.count ? t : a));
  if (fullest.count - emptiest.count >= 2) return { from: fullest.id, to: emptiest.id };
  return null;
}

/**
 * Where the players of a broken table go: each to the emptiest of the others at that moment.
 * Returns the target table id of each of `count` players, in order.
 */
function spread(others, count) {
  const counts = others.map((t) => ({ ...t }));
  const targets = [];
  for (let i = 0; i < count; i++) {
    const to = counts.reduce((a, t) => (t.count <= a.count ? t : a));
    to.count += 1;
    targets.push(to.id);
  }
  return targets;
}

module.exports = { planBalance, spread };
