'use strict';

// The two blind structures of multi-table tournaments, as the client's blind tab lists them:
// each level is [big blind, ante], the small blind half the big one. "normal" is the long
// structure, "fast" the quick one; the snapshot's "blind_type" tells the client which.

const NORMAL = [
  [20, 0], [30, 0], [50, 0], [100, 0], [150, 10], [200, 10], [250, 25], [300, 25],
  [400, 50], [600, 50], [800, 75], [1000, 100], [1200, 125], [1600, 150], [2000, 200], [2500, 250],
  [3000, 300], [4000, 400], [5000, 500], [6000, 600], [7000, 700], [8000, 800], [10000, 1000], [12000, 1200],
  [16000, 1600], [20000, 2000], [25000, 2500], [30000, 3000], [40000, 4000], [50000, 5000], [60000, 6000], [80000, 8000],
  [100000, 10000], [120000, 12000], [150000, 15000], [180000, 18000], [210000, 21000], [240000, 24000], [280000, 28000], [320000, 32000],
  [360000, 36000], [400000, 40000], [450000, 45000], [500000, 50000], [550000, 55000], [600000, 60000], [650000, 65000], [700000, 70000],
  [800000, 80000], [900000, 90000], [1000000, 100000], [1200000, 120000], [1400000, 140000], [1600000, 160000], [1800000, 180000], [2000000, 200000],
];

const FAST = [
  [20, 0], [40, 0], [80, 0], [160, 0], [240, 0], [320, 0], [400, 40], [640, 80],
  [800, 120], [1200, 200], [1600, 200], [2400, 400], [3200, 600], [4000, 600], [6400, 800], [8000, 1200],
  [12000, 2000], [16000, 2000], [24000, 4000], [32000, 6000], [40000, 6000], [64000, 8000], [80000, 12000], [120000, 20000],
  [160000, 20000], [240000, 40000], [320000, 60000], [400000, 60000], [640000, 80000], [800000, 120000],
];

// "blind_type" on the wire: 0 the normal structure, anything else the fast one.
const BLIND_TYPES = { normal: 0, fast: 1 };

/** The levels of a structure by name: [{ smallBlind, bigBlind, ante }]. */
function structureLevels(name) {
  const rows = { normal: NORMAL, fast: FAST }[name];
  if (!rows) throw new Error(`blind structure must be normal or fast, not ${name}`);
  return rows.map(([bigBlind, ante]) => ({ smallBlind: Math.floor(bigBlind / 2), bigBlind, ante }));
}

module.exports = { structureLevels, BLIND_TYPES };
