'use strict';

const { structureLevels, BLIND_TYPES } = require('./blind-structures');
const { SEAT_COUNTS } = require('./config');

// Tournament settings with their defaults, and the fast demo tournaments of --sng and --mtt.
// Times are in seconds of tournament time; timeScale turns them into real waiting.

const KINDS = ['sng', 'mtt'];

const TOURNAMENT_DEFAULTS = Object.freeze({
  id: 'demo-sng',
  name: '演示坐满即玩',
  kind: 'sng',
  seats: 6,
  bots: 5,
  startBankroll: 1000,
  joinFee: 200,
  levels: [
    { smallBlind: 10, bigBlind: 20, ante: 0 },
    { smallBlind: 20, bigBlind: 40, ante: 0 },
    { smallBlind: 50, bigBlind: 100, ante: 10 },
    { smallBlind: 100, bigBlind: 200, ante: 20 },
    { smallBlind: 200, bigBlind: 400, ante: 40 },
    { smallBlind: 500, bigBlind: 1000, ante: 100 },
  ],
  levelSeconds: 180,
  prizeSplit: [65, 35],
  limitLevel: 4,
  rebuyCount: 0,
  rebuyFee: 0,
  addOn: 0,
  addOnFee: 0,
  reliveSeconds: 15,
  timeScale: 1,
  botDelayMs: 800,
  thinkTime: 15,
});

// A multi-table tournament starts on its clock (startAfter seconds after the server starts)
// or as soon as startWhen entrants have registered, whichever comes first; it takes its
// levels from a blind structure, rests breakSeconds at the end of every breakEvery, and its
// final table waits finalWait seconds for the players moved to it.
const MTT_DEFAULTS = Object.freeze({
  name: '锦标赛',
  seats: 9,
  bots: 0,
  startBankroll: 2000,
  blindType: 'normal',
  levelSeconds: 300,
  prizeSplit: [50, 30, 20],
  limitLevel: 6,
  startAfter: 600,
  startWhen: 0,
  minEntrants: 2,
  breakEvery: 3600,
  breakSeconds: 300,
  finalWait: 10,
});

const DEMO_SNG = Object.freeze({ id: 'demo-sng', levelSeconds: 20 });

const DEMO_MTT = Object.freeze({
  id: 'demo-mtt',
  name: '演示锦标赛',
  kind: 'mtt',
  seats: 6,
  bots: 11,
  startWhen: 12,
  startAfter: 300,
  blindType: 'fast',
  levelSeconds: 30,
  limitLevel: 4,
  rebuyCount: 2,
  rebuyFee: 200,
  addOn: 1,
  addOnFee: 300,
  breakEvery: 180,
  breakSeconds: 20,
});

function nonNegativeInt(cfg, key) {
  if (!Number.isInteger(cfg[key]) || cfg[key] < 0) throw new Error(`tournament ${key} must be a whole number of 0 or more`);
}

function tournamentConfig(overrides = {}) {
  const kind = overrides.kind ?? TOURNAMENT_DEFAULTS.kind;
  if (!KINDS.includes(kind)) throw new Error(`tournament kind must be sng or mtt, not ${kind}`);
  const cfg = { ...TOURNAMENT_DEFAULTS, ...(kind === 'mtt' ? MTT_DEFAULTS : {}), ...overrides };
  cfg.id = String(cfg.id);
  if (kind === 'mtt') {
    // The client lists the blind structure from its own tables: the levels must be those.
    if (overrides.levels) throw new Error('a multi-table tournament takes its levels from blindType');
    cfg.levels = structureLevels(cfg.blindType);
    cfg.blindTypeCode = BLIND_TYPES[cfg.blindType];
  } else {
    cfg.blindTypeCode = 0;
  }
  for (const key of ['bots', 'joinFee', 'limitLevel', 'rebuyCount', 'rebuyFee', 'addOn', 'addOnFee', 'reliveSeconds']) {
    nonNegativeInt(cfg, key);
  }
  // Checked now: a multi-table tournament opens its tables only when it starts.
  if (!SEAT_COUNTS.includes(cfg.seats)) throw new Error(`tournament seats must be one of ${SEAT_COUNTS.join(', ')}`);
  if (kind === 'sng' && cfg.bots >= cfg.seats) throw new Error(`tournament bots must be between 0 and ${cfg.seats - 1}`);
  if (!Number.isInteger(cfg.startBankroll) || cfg.startBankroll <= 0) throw new Error('startBankroll must be above 0');
  const split = cfg.prizeSplit;
  if (!Array.isArray(split) || split.length === 0 || split.some((p) => !(p > 0))) {
    throw new Error('prizeSplit must be a list of shares above 0');
  }
  if (kind === 'sng' && split.length > cfg.seats) throw new Error('prizeSplit pays more places than there are seats');
  if (kind === 'mtt') {
    for (const key of ['startAfter', 'startWhen', 'breakEvery', 'breakSeconds', 'finalWait']) nonNegativeInt(cfg, key);
    if (!cfg.startAfter && !cfg.startWhen) throw new Error('a multi-table tournament needs startAfter or startWhen');
    if (cfg.breakEvery && cfg.breakSeconds >= cfg.breakEvery) throw new Error('breakSeconds must be less than breakEvery');
    if (!Number.isInteger(cfg.minEntrants) || cfg.minEntrants < 2) throw new Error('minEntrants must be 2 or more');
  }
  return cfg;
}

/**
 * Prizes of places 1..n from the pool: each place its share, rounded down; what rounding
 * leaves goes to the winner, so the prizes always add up to the pool.
 */
function prizeTable(pool, split) {
  const total = split.reduce((s, p) => s + p, 0);
  const prizes = split.map((p) => Math.floor((pool * p) / total));
  prizes[0] += pool - prizes.reduce((s, p) => s + p, 0);
  return prizes;
}

module.exports = { tournamentConfig, prizeTable, TOURNAMENT_DEFAULTS, MTT_DEFAULTS, DEMO_SNG, DEMO_MTT };
