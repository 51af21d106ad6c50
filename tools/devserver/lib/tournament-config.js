'use strict';

const { structureLevels, BLIND_TYPES } = require('./blind-structures');
const { SEAT_COUNTS } = require('./config');

// Tournament settings with their defaults, and the fast demo tournaments of --sng and --mtt.
// Times are in seconds of tournament time; timeScale turns them into real waiting.

const KINDS = ['sng', 'mtt'];

// Coins are hundredths of the 金币 the pages show; fees and prizes are whole 金币.
const COIN = 100;

// The entry dialog shows one fixed entry fee and service charge for every tournament (200 and
// 20 金币); the server charges what it shows. The fee goes into the pool, the charge does not.
const ENTRY_FEE = 200 * COIN;
const SERVICE_FEE = ENTRY_FEE / 10;

// A sit-and-go's page works its prizes out from the number of seats alone: these splits are
// the only ones it can show, so they are the only ones a sit-and-go pays.
const SNG_SPLITS = Object.freeze({ 2: [100], 6: [60, 40], 9: [50, 30, 20] });

const TOURNAMENT_DEFAULTS = Object.freeze({
  id: 'demo-sng',
  name: '演示坐满即玩',
  kind: 'sng',
  seats: 6,
  bots: 5,
  startBankroll: 1000,
  blindType: 'normal',
  levelSeconds: 180,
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

// A minute a level, so the page's level time reads 1分钟, on the quick structure.
const DEMO_SNG = Object.freeze({ id: 'demo-sng', blindType: 'fast', levelSeconds: 60 });

const DEMO_MTT = Object.freeze({
  id: 'demo-mtt',
  name: '演示锦标赛',
  kind: 'mtt',
  seats: 6,
  bots: 11,
  startWhen: 12,
  startAfter: 300,
  blindType: 'fast',
  levelSeconds: 60, // the page tells the level time in whole minutes
  limitLevel: 4,
  rebuyCount: 2,
  rebuyFee: 20000, // 200 金币, the entry fee's price for a stack
  addOn: 1,
  addOnFee: 30000,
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
  // The client lists the blind structure from its own tables: the levels must be those.
  if (overrides.levels) throw new Error('a tournament takes its levels from blindType');
  cfg.levels = structureLevels(cfg.blindType);
  cfg.blindTypeCode = BLIND_TYPES[cfg.blindType];
  if (overrides.joinFee !== undefined && overrides.joinFee !== ENTRY_FEE) {
    throw new Error(`a tournament's entry fee is the ${ENTRY_FEE} coins the entry dialog shows`);
  }
  cfg.joinFee = ENTRY_FEE;
  cfg.serviceFee = SERVICE_FEE;
  for (const key of ['bots', 'limitLevel', 'rebuyCount', 'rebuyFee', 'addOn', 'addOnFee', 'reliveSeconds']) {
    nonNegativeInt(cfg, key);
  }
  for (const key of ['rebuyFee', 'addOnFee']) {
    if (cfg[key] % COIN) throw new Error(`tournament ${key} must be whole 金币 (a multiple of ${COIN} coins)`);
  }
  // Checked now: a multi-table tournament opens its tables only when it starts.
  if (!SEAT_COUNTS.includes(cfg.seats)) throw new Error(`tournament seats must be one of ${SEAT_COUNTS.join(', ')}`);
  if (kind === 'sng') sitAndGoRules(cfg, overrides);
  if (!Number.isInteger(cfg.startBankroll) || cfg.startBankroll <= 0) throw new Error('startBankroll must be above 0');
  const split = cfg.prizeSplit;
  if (!Array.isArray(split) || split.length === 0 || split.some((p) => !(p > 0))) {
    throw new Error('prizeSplit must be a list of shares above 0');
  }
  if (kind === 'mtt') {
    for (const key of ['startAfter', 'startWhen', 'breakEvery', 'breakSeconds', 'finalWait']) nonNegativeInt(cfg, key);
    if (!cfg.startAfter && !cfg.startWhen) throw new Error('a multi-table tournament needs startAfter or startWhen');
    if (cfg.breakEvery && cfg.breakSeconds >= cfg.breakEvery) throw new Error('breakSeconds must be less than breakEvery');
    if (!Number.isInteger(cfg.minEntrants) || cfg.minEntrants < 2) throw new Error('minEntrants must be 2 or more');
  }
  return cfg;
}

/** What the sit-and-go page can show: its seats fix the split; no rebuys, whose fees it leaves out. */
function sitAndGoRules(cfg, overrides) {
  const split = SNG_SPLITS[cfg.seats];
  if (!split) throw new Error(`a sit-and-go has ${Object.keys(SNG_SPLITS).join(', ')} seats`);
  if (overrides.prizeSplit) throw new Error('a sit-and-go takes its prize split from its seats');
  cfg.prizeSplit = split;
  if (cfg.bots >= cfg.seats) throw new Error(`tournament bots must be between 0 and ${cfg.seats - 1}`);
  if (cfg.rebuyCount || cfg.addOn) throw new Error('a sit-and-go has no rebuys or add-ons');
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

module.exports = { tournamentConfig, prizeTable, COIN, TOURNAMENT_DEFAULTS, MTT_DEFAULTS, DEMO_SNG, DEMO_MTT };
