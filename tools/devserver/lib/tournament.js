'use strict';

const { Match } = require('./match');
const { BOT_NAMES } = require('./bots');
const errors = require('./errors');

// A tournament on top of a match: entrants with a starting stack, blind levels on the
// match's clock, eliminations with places and the prize split at the end. A sit-and-go has
// one table and starts when it is full; bots register at once, so a demo starts as soon as
// the person comes in.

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
  timeScale: 1,
  botDelayMs: 800,
  thinkTime: 15,
});

function tournamentConfig(overrides = {}) {
  const cfg = { ...TOURNAMENT_DEFAULTS, ...overrides };
  cfg.id = String(cfg.id);
  if (cfg.kind !== 'sng') throw new Error(`tournament kind must be sng, not ${cfg.kind}`);
  if (!Number.isInteger(cfg.bots) || cfg.bots < 0 || cfg.bots >= cfg.seats) {
    throw new Error(`tournament bots must be between 0 and ${cfg.seats - 1}`);
  }
  if (!Number.isInteger(cfg.startBankroll) || cfg.startBankroll <= 0) throw new Error('startBankroll must be above 0');
  const split = cfg.prizeSplit;
  if (!Array.isArray(split) || split.length === 0 || split.some((p) => !(p > 0))) {
    throw new Error('prizeSplit must be a list of shares above 0');
  }
  if (split.length > cfg.seats) throw new Error('prizeSplit pays more places than there are seats');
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

class Tournament {
  /** createRoom(cfg, blinds) builds a table room on the server's scheduler and pushes. */
  constructor(cfg, { scheduler, createRoom }) {
    this.cfg = tournamentConfig(cfg);
    this.scheduler = scheduler;
    this.state = 'registering'; // then 'running', 'ended'
    this.entrants = new Map(); // uid -> { user, bot, place, prize }
    this.placesLeft = 0;
    this.lastLevel = -1;
    const c = this.cfg;
    this.match = new Match({
      id: c.id,
      levels: c.levels.map((l) => ({ ...l, seconds: c.levelSeconds })),
      scheduler,
      ms: (s) => s * 1000 * c.timeScale,
      createTable: (tcfg, blinds) => createRoom(tcfg, blinds),
    });
    this.table = this.match.addTable({
      id: `${c.id}-t1`,
      name: c.name,
      seats: c.seats,
      bots: 0,
      bigBlind: c.levels[0].bigBlind,
      timeScale: c.timeScale,
      botDelayMs: c.botDelayMs,
      thinkTime: c.thinkTime,
      barred: [],
      tournament: true,
    });
    this.table.tournament = this;
    this.table.modules.add(`tournament:${c.id}`, {
      mayDeal: () => this.state === 'running',
      snapshot: (viewer, snap) => this.addToSnapshot(viewer, snap),
      handStarting: () => this.announceLevel(),
      handOver: () => this.afterHand(),
    });
    for (let i = 0; i < c.bots; i++) this.registerBot(i);
  }

  get id() {
    return this.cfg.id;
  }

  registerBot(i) {
    const uid = `${this.id}-bot${i + 1}`;
    const user = this.table.sessions.addBot(uid, BOT_NAMES[i % BOT_NAMES.length]);
    this.seatEntrant(user, true);
  }

  seatEntrant(user, bot) {
    const seat = this.table.freeSeat();
    this.table.seatWithChips(user, seat, this.cfg.startBankroll, { bot });
    this.entrants.set(user.uid, { user, bot, place: 0, prize: 0 });
    if (this.entrants.size === this.cfg.seats) this.start();
  }

  /**
   * A person comes to the tournament's table: an entrant to play on, anyone else to watch
   * and, while seats are free, to be asked for the entry fee ("takecoin"). Returns { err, room }.
   */
  enter(user) {
    if (this.state === 'ended') return { err: errors.ROOM_NOT_FOUND };
    const err = this.table.enter(user);
    if (err) return { err };
    return { err: 0, room: this.table, askEntry: !this.entrants.has(user.uid) && this.state === 'registering' };
  }

  /** The entry dialog's "takecoin": registers a person at the table, paying the entry fee. */
  register(user) {
    if (this.entrants.has(user.uid) || this.state !== 'registering' || this.table.freeSeat() < 0) {
      return { err: errors.BAD_REQUEST };
    }
    if (user.coins < this.cfg.joinFee) return { err: errors.NOT_ENOUGH_COINS };
    user.coins -= this.cfg.joinFee;
    this.seatEntrant(user, false);
    return { err: 0 };
  }

  start() {
    this.state = 'running';
    this.placesLeft = this.entrants.size;
    this.match.blinds.restart();
    this.table.dealer.maybeStart();
  }

  prizePool() {
    return this.cfg.joinFee * this.entrants.size;
  }

  level() {
    return this.match.blinds.index();
  }

  /** A new level shows from the hand that first plays it. */
  announceLevel() {
    const lv = this.level();
    if (lv === this.lastLevel) return;
    const first = this.lastLevel < 0;
    this.lastLevel = lv;
    if (first) return;
    const b = this.match.blinds.current();
    this.table.broadcast('raise_blind', {
      blind_lv: lv,
      big_blind: b.bigBlind,
      ante: b.ante,
      blind_countdown: this.match.blinds.secondsToNext(),
    });
  }

  afterHand() {
    if (this.state !== 'running') return;
    const finished = this.table.dealer.finishedHand();
    const busted = this.table.seats
      .filter((s) => s && this.table.account(s.uid).bankroll === 0)
      .map((s) => ({ uid: s.uid, stake: finished?.hand.playerByUid(s.uid)?.contributed ?? 0 }));
    // Of two who bust in the same hand, the one who came into it with more places higher.
    busted.sort((a, b) => a.stake - b.stake);
    for (const { uid } of busted) this.eliminate(uid);
    if (this.placesLeft === 1) this.finish();
    else this.announceRanks();
  }

  eliminate(uid) {
    const entrant = this.entrants.get(uid);
    this.place(entrant, this.placesLeft);
    this.placesLeft -= 1;
    if (entrant.bot) this.table.release(uid);
    else this.table.unseat(uid, 0);
  }

  place(entrant, place) {
    entrant.place = place;
    entrant.prize = prizeTable(this.prizePool(), this.cfg.prizeSplit)[place - 1] || 0;
    entrant.user.coins += entrant.prize;
    this.table.push(entrant.user.uid, 'match_rank', {
      rank: place,
      score: entrant.prize,
      win: entrant.prize > 0 ? 1 : 0,
      is_end: place === 1 ? 1 : 0,
      award: { award: '' },
    });
  }

  finish() {
    const winner = [...this.entrants.values()].find((e) => e.place === 0);
    this.place(winner, 1);
    this.placesLeft = 0;
    this.state = 'ended';
    this.table.endGame();
  }

  /** Places of the players still in, by chips: what "current_rank" tells each person. */
  standings() {
    const alive = [...this.entrants.values()].filter((e) => e.place === 0);
    alive.sort((a, b) => this.table.tableBankroll(b.user.uid) - this.table.tableBankroll(a.user.uid));
    return alive.map((e) => e.user.uid);
  }

  announceRanks() {
    const order = this.standings();
    order.forEach((uid, i) => {
      if (!this.entrants.get(uid).bot) this.table.push(uid, 'current_rank', { rank: i + 1 });
    });
  }

  addToSnapshot(viewer, snap) {
    const c = this.cfg;
    snap.type = c.kind;
    snap.name = c.name;
    snap.blind_lv = this.level();
    snap.match_room_status = 0;
    snap.blind_countdown = this.state === 'running' ? this.match.blinds.secondsToNext() : c.levelSeconds;
    Object.assign(snap.options, {
      matchid: c.id,
      limit_level: c.limitLevel,
      raise_time: c.levelSeconds,
      start_bankroll: c.startBankroll,
      rebuy_count: c.rebuyCount,
      rebuy_fee: c.rebuyFee,
      add_on: c.addOn,
      add_on_fee: c.addOnFee,
      join_fee: c.joinFee,
      blind_type: 0,
      reward_ratio: 0,
    });
    const order = this.standings();
    for (const p of Object.values(snap.gamers)) p.match_rank = order.indexOf(p.uid) + 1;
  }

  /** Chips in play against chips handed out: a tournament makes and loses none. */
  chipCount() {
    const { total } = this.table.chipCount();
    return { total, issued: this.entrants.size * this.cfg.startBankroll };
  }

  close() {
    this.table.close();
  }
}

module.exports = { Tournament, tournamentConfig, prizeTable, TOURNAMENT_DEFAULTS };
