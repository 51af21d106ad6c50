'use strict';

// Room settings with their defaults. Times are in seconds as the client shows them; the
// room multiplies every wait by timeScale (tests run with a tiny scale), except the bot
// delay, which is given in milliseconds.

const { rulesFor } = require('./rules');

const SEAT_COUNTS = [2, 6, 7, 8, 9];

const ROOM_DEFAULTS = Object.freeze({
  id: 'demo',
  name: '演示牌局',
  type: 'normal',
  seats: 9,
  bigBlind: 10,
  ante: 0,
  thinkTime: 15,
  moreTime: 20,
  buyTimeFee: 10,
  seeCardFee: 20,
  rake: 100,
  buyIn: [1, 4],
  duration: 4 * 3600,
  owner: { uid: '10000', name: '房主' },
  barred: ['10009'],
  awaiting: [],
  bots: 3,
  botDelayMs: 800,
  timeScale: 1,
  startGap: 2,
  dealGap: 0.6,
  runOutGap: 1.2,
  handGap: 4,
  handsPerPage: 10, // rows of a "holdcards" page
  reserveTime: 180,
  insurance: false,
  insuranceTime: 15,
  needAudit: false,
  auditTime: 60,
  enterAudit: false,
  straddle: false,
  offScore: false,
  award27: false, // hold'em only: a pot won with seven-two takes a big blind from each other player
});

function roomConfig(overrides = {}) {
  const cfg = { ...ROOM_DEFAULTS, ...overrides };
  cfg.owner = { ...ROOM_DEFAULTS.owner, ...(overrides.owner || {}) };
  cfg.id = String(cfg.id);
  rulesFor(cfg.type); // throws on a game this server does not deal
  if (!SEAT_COUNTS.includes(cfg.seats)) {
    throw new Error(`seats must be one of ${SEAT_COUNTS.join(', ')}, not ${cfg.seats}`);
  }
  if (!Number.isInteger(cfg.bigBlind) || cfg.bigBlind < 2) throw new Error('bigBlind must be an integer of 2 or more');
  cfg.smallBlind = Math.floor(cfg.bigBlind / 2);
  // Without an explicit count, small tables keep one seat free for a person.
  if (overrides.bots === undefined) cfg.bots = Math.min(ROOM_DEFAULTS.bots, cfg.seats - 1);
  if (!Array.isArray(cfg.buyIn) || cfg.buyIn.length !== 2 || !(cfg.buyIn[0] >= 1 && cfg.buyIn[1] >= cfg.buyIn[0])) {
    throw new Error('buyIn must be [min, max] multiples of 100 big blinds');
  }
  if (!Number.isInteger(cfg.bots) || cfg.bots < 0 || cfg.bots >= cfg.seats) {
    throw new Error(`bots must be between 0 and ${cfg.seats - 1}`);
  }
  if (!(cfg.timeScale > 0)) throw new Error('timeScale must be above 0');
  if (!Number.isInteger(cfg.handsPerPage) || cfg.handsPerPage < 1) throw new Error('handsPerPage must be a whole number above 0');
  return cfg;
}

module.exports = { roomConfig, ROOM_DEFAULTS, SEAT_COUNTS };
