'use strict';

const { Match } = require('./match');
const { BOT_NAMES } = require('./bots');
const { tournamentConfig, prizeTable, TOURNAMENT_DEFAULTS, COIN } = require('./tournament-config');
const { planBalance, spread } = require('./balance');
const { Rebuys } = require('./rebuys');
const { Breaks } = require('./breaks');
const { HandForHand } = require('./hand-for-hand');
const { FinalTableWait } = require('./final-table');
const errors = require('./errors');

// A tournament on top of a match: entrants with a starting stack, blind levels on the
// match's clock, eliminations with places and the prize split at the end.
//
// A sit-and-go ("sng") has one table and starts when it is full; its bots register at once,
// so a demo starts as soon as the person comes in. A multi-table tournament ("mtt") gathers
// its entrants in a lobby (the waiting screen), seats them over as many tables as they need
// when it starts, balances and breaks tables between hands and ends at one final table.

// "mtt_match" types: a move to another table, cancelled for too few entrants, cancelled,
// the next places are paid.
const MTT_MATCH = Object.freeze({ MOVE: 3, TOO_FEW: 2, CANCELLED: 5, NEAR_MONEY: 6 });

// The tournament's state as the waiting screen and the information page tell it.
const MATCH_STATE = Object.freeze({ registering: 0, running: 5, break: 10, ended: 15, cancelled: 15 });

// "match_room_status" of a table: waiting for the others to finish their hand, at the break,
// waiting for the final to start.
const ROOM_STATUS = Object.freeze({ handForHand: 5, rest: 10, finalWait: 15 });

// Lobby of a server that has no connections (tests that drive tables directly).
const NO_LOBBY = Object.freeze({ push() {}, broadcast() {}, seat() {} });

class Tournament {
  /**
   * createRoom(cfg, blinds) builds a table room on the server's scheduler; sessions makes the
   * bots; lobby reaches entrants who wait for the start: push(matchid, uid, e, args),
   * broadcast(matchid, e, args) and seat(matchid, uid, room) (their connections enter the table).
   */
  constructor(cfg, { scheduler, createRoom, sessions, lobby = NO_LOBBY }) {
    this.cfg = tournamentConfig(cfg);
    this.scheduler = scheduler;
    this.sessions = sessions;
    this.lobby = lobby;
    this.state = 'registering'; // then 'running', and 'ended' or 'cancelled'
    this.entrants = new Map(); // uid -> { user, bot, place, prize, table, rebuys, addons }
    this.placesLeft = 0;
    this.pool = 0; // coins paid in: entry fees, rebuys and add-ons
    this.rankOrder = []; // uids still in, by chips when the places were last told
    this.rankedChips = new Map(); // uid -> the chips that place was worked out from
    this.poolFrozen = false; // once a prize is paid nobody buys in any more
    this.chipsIssued = 0;
    this.chipsRemoved = 0; // chips of bots busted by the control interface
    this.createdAt = scheduler.now();
    this.startedAt = 0;
    this.tableSerial = 0;
    this.finalTable = false;
    this.nearMoneyTold = false;
    const c = this.cfg;
    this.match = new Match({
      id: c.id,
      levels: c.levels.map((l) => ({ ...l, seconds: c.levelSeconds })),
      scheduler,
      ms: (s) => this.ms(s),
      createTable: (tcfg, blinds) => createRoom(tcfg, blinds),
      onMove: (uid, from, to) => this.onMove(uid, from, to),
    });
    this.rebuys = new Rebuys(this);
    this.breaks = new Breaks(this);
    this.handForHand = new HandForHand(this);
    this.finalWait = new FinalTableWait(this);
    if (c.kind === 'sng') this.openTable();
    else if (c.startAfter) this.startTimer = scheduler.setTimeout(() => this.start(), this.ms(c.startAfter));
    for (let i = 0; i < c.bots; i++) this.registerBot(i);
  }

  get id() {
    return this.cfg.id;
  }

  get isMtt() {
    return this.cfg.kind === 'mtt';
  }

  /** The first running table (a sit-and-go's only one). */
  get table() {
    return this.tables()[0] || null;
  }

  tables() {
    return [...this.match.tables.values()];
  }

  ms(seconds) {
    return seconds * 1000 * this.cfg.timeScale;
  }

  /** Seconds of tournament time from `fromMs` to now. */
  secondsSince(fromMs) {
    return Math.floor((this.scheduler.now() - fromMs) / this.ms(1));
  }

  level() {
    return this.match.blinds.index();
  }

  // ---- tables ----

  openTable() {
    const c = this.cfg;
    this.tableSerial += 1;
    const room = this.match.addTable({
      id: `${c.id}-t${this.tableSerial}`,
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
    room.tournament = this;
    room.tableNumber = this.tableSerial;
    room.announcedLevel = -1;
    room.modules.add(`tournament:${c.id}`, {
      mayDeal: () =>
        this.state === 'running' && !this.breaks.on && !this.finalWait.waiting && this.handForHand.mayDeal(room),
      snapshot: (viewer, snap) => this.addToSnapshot(room, viewer, snap),
      handStarting: () => this.announceLevel(room),
      handOver: () => this.afterHand(room),
    });
    return room;
  }

  /** The number the client shows for a table: 0 is the final table. */
  tableNumber(room) {
    return this.finalTable ? 0 : room.tableNumber;
  }

  tableOf(entrant) {
    return entrant && entrant.table ? this.match.tables.get(entrant.table) || null : null;
  }

  seatedCount(room) {
    return room.seats.filter(Boolean).length;
  }

  emptiestTable({ withSeat = false } = {}) {
    const open = this.tables().filter((r) => !withSeat || r.freeSeat() >= 0);
    return open.reduce((a, r) => (a && this.seatedCount(a) <= this.seatedCount(r) ? a : r), null);
  }

  // ---- entry and registration ----

  registerBot(i) {
    const uid = `${this.id}-bot${i + 1}`;
    // More bots than names: the second round of names gets a number, so nobody is seen twice.
    const round = Math.floor(i / BOT_NAMES.length);
    const user = this.sessions.addBot(uid, `${BOT_NAMES[i % BOT_NAMES.length]}${round ? round + 1 : ''}`);
    this.addEntrant(user, true);
  }

  addEntrant(user, bot) {
    const entrant = { user, bot, place: 0, prize: 0, table: '', rebuys: 0, addons: 0 };
    this.entrants.set(user.uid, entrant);
    this.rankOrder.push(user.uid); // before the start everyone has the same stack
    this.pool += this.cfg.joinFee;
    if (this.state === 'running') {
      this.placesLeft += 1;
      this.seatEntrant(entrant, this.lateTable());
      this.announceRanks();
      this.rebalance();
    } else if (!this.isMtt) {
      this.seatEntrant(entrant, this.table);
      if (this.entrants.size === this.cfg.seats) this.start();
    } else if (this.cfg.startWhen && this.entrants.size >= this.cfg.startWhen) {
      this.start();
    }
    return entrant;
  }

  seatEntrant(entrant, room) {
    room.seatWithChips(entrant.user, room.freeSeat(), this.cfg.startBankroll, { bot: entrant.bot });
    entrant.table = room.id;
    this.chipsIssued += this.cfg.startBankroll;
  }

  /** A late entrant sits at the emptiest table with a seat, or at a new one. */
  lateTable() {
    return this.emptiestTable({ withSeat: true }) || this.openTable();
  }

  /** Whether a person may still pay the entry fee. */
  registrationOpen() {
    if (this.state === 'registering') return this.isMtt || this.table.freeSeat() >= 0;
    // Open through the late-registration level itself, as the information page says.
    return this.state === 'running' && this.isMtt && !this.poolFrozen && this.level() <= this.cfg.limitLevel;
  }

  /**
   * A person comes to the tournament: an entrant still in plays on at their table; before a
   * multi-table start everyone waits in the lobby; anyone else watches a table and is asked
   * for the entry fee while registration is open. Returns { err, room, askEntry, look }.
   */
  enter(user) {
    if (this.state === 'ended' || this.state === 'cancelled') return { err: errors.ROOM_NOT_FOUND };
    if (this.isMtt && this.state === 'registering') return this.enterLobby(user);
    const entrant = this.entrants.get(user.uid);
    const askEntry = !entrant && this.registrationOpen();
    const mine = entrant && entrant.place === 0 ? this.tableOf(entrant) : null;
    const room = mine || (askEntry && this.emptiestTable({ withSeat: true })) || this.table;
    const err = room.enter(user);
    if (err) return { err };
    return { err: 0, room, askEntry };
  }

  /**
   * Before a multi-table start the table view opens for a tournament the person signed up to:
   * coming in registers them, paying the entry fee (1201 without the coins). There is no
   * table yet to show an entry dialog on.
   */
  enterLobby(user) {
    if (!this.entrants.has(user.uid)) {
      const r = this.register(user);
      if (r.err) return r;
    }
    return { err: 0, room: null, askEntry: false, look: this.matchLook(this.entrants.get(user.uid)) };
  }

  /** "match_look": the waiting screen's tournament, start and the person's chips. */
  matchLook(entrant) {
    return {
      code: this.id,
      name: this.cfg.name,
      myself: { bankroll: entrant ? this.cfg.startBankroll : 0, rank: 0 },
      left_time: this.secondsToStart(),
      match_state: MATCH_STATE[this.state],
    };
  }

  secondsToStart() {
    if (this.state !== 'registering' || !this.startTimer) return 0;
    const at = this.createdAt + this.ms(this.cfg.startAfter);
    return Math.max(0, Math.ceil((at - this.scheduler.now()) / this.ms(1)));
  }

  /**
   * The entry dialog's "takecoin": registers a person, paying the entry fee. `watching` is the
   * table the person watches: a late entrant seated elsewhere is sent there. Returns { err }.
   */
  register(user, watching = null) {
    if (this.entrants.has(user.uid) || !this.registrationOpen()) return { err: errors.BAD_REQUEST };
    const cost = this.cfg.joinFee + this.cfg.serviceFee;
    if (user.coins < cost) return { err: errors.NOT_ENOUGH_COINS };
    user.coins -= cost;
    const entrant = this.addEntrant(user, false);
    const room = this.tableOf(entrant);
    if (watching && room && room !== watching) this.sendTo(user.uid, watching, room);
    return { err: 0 };
  }

  start() {
    if (this.state !== 'registering') return;
    this.scheduler.clearTimeout(this.startTimer);
    this.startTimer = null;
    if (this.isMtt && this.entrants.size < this.cfg.minEntrants) {
      this.cancel(MTT_MATCH.TOO_FEW);
      return;
    }
    this.state = 'running';
    this.startedAt = this.scheduler.now();
    this.placesLeft = this.entrants.size;
    if (this.isMtt) this.seatEveryone();
    this.rankStandings();
    this.match.blinds.restart();
    this.breaks.schedule();
    for (const room of this.tables()) room.dealer.maybeStart();
  }

  /** Entrants in the order they came, dealt round the tables like cards. */
  seatEveryone() {
    const entrants = [...this.entrants.values()];
    const rooms = Array.from({ length: Math.ceil(entrants.length / this.cfg.seats) }, () => this.openTable());
    entrants.forEach((e, i) => this.seatEntrant(e, rooms[i % rooms.length]));
    for (const e of entrants) if (!e.bot) this.lobby.seat(this.id, e.user.uid, this.tableOf(e));
  }

  /** Called off before the start: fees back, the waiting screens told why. */
  cancel(type = MTT_MATCH.CANCELLED) {
    if (this.state !== 'registering') return false;
    this.scheduler.clearTimeout(this.startTimer);
    this.state = 'cancelled';
    for (const e of this.entrants.values()) if (!e.bot) e.user.coins += this.cfg.joinFee + this.cfg.serviceFee;
    this.pool = 0;
    this.lobby.broadcast(this.id, 'mtt_match', { type });
    for (const room of this.tables()) room.endGame();
    return true;
  }

  // ---- hands ----

  /** A new level shows from the hand that first plays it, at each table. */
  announceLevel(room) {
    const lv = this.level();
    if (lv === room.announcedLevel) return;
    const first = room.announcedLevel < 0;
    room.announcedLevel = lv;
    if (first && lv === 0) return;
    const b = this.match.blinds.current();
    room.broadcast('raise_blind', {
      blind_lv: lv,
      big_blind: b.bigBlind,
      ante: b.ante,
      blind_countdown: this.match.blinds.secondsToNext(),
    });
  }

  afterHand(room) {
    if (this.state !== 'running') return;
    this.rebuys.applyControlBusts(room);
    const finished = room.dealer.finishedHand();
    const busted = room.seats
      .filter((s) => s && room.account(s.uid).bankroll === 0 && !this.rebuys.waiting(s.uid))
      .map((s) => ({ uid: s.uid, stake: finished?.hand.playerByUid(s.uid)?.contributed ?? 0 }));
    // Of two who bust in the same hand, the one who came into it with more places higher.
    busted.sort((a, b) => a.stake - b.stake);
    for (const { uid } of busted) this.rebuys.busted(this.entrants.get(uid));
    this.breaks.tell(room);
    this.afterPlacesChanged();
    if (this.match.tables.get(room.id) !== room) return; // broken up just now
    this.handForHand.handOver(room);
    if (this.finalTable && this.state === 'running') this.finalWait.handOver(room);
  }

  /** After busts and eliminations: the end, the ranks, the bubble and the table balance. */
  afterPlacesChanged() {
    if (this.state !== 'running') return;
    if (this.aliveCount() === 1) {
      this.finish();
      return;
    }
    this.announceRanks();
    this.tellNearMoney();
    this.rebalance();
    this.handForHand.check();
  }

  aliveCount() {
    let n = 0;
    for (const e of this.entrants.values()) if (e.place === 0) n += 1;
    return n;
  }

  eliminate(uid) {
    const entrant = this.entrants.get(uid);
    const room = this.tableOf(entrant);
    this.place(entrant, this.placesLeft);
    this.placesLeft -= 1;
    if (entrant.bot) room.release(uid);
    else room.unseat(uid, 0);
  }

  /** Prizes in coins, each a whole 金币 (the pages and the result name them in 金币). */
  prizes() {
    const paid = this.cfg.prizeSplit.slice(0, Math.max(1, this.entrants.size));
    return prizeTable(Math.floor(this.pool / COIN), paid).map((p) => p * COIN);
  }

  place(entrant, place) {
    entrant.place = place;
    entrant.prize = this.prizes()[place - 1] || 0;
    // The pool is split now: no later entry fee or rebuy may change what the places are worth.
    if (entrant.prize > 0) this.poolFrozen = true;
    entrant.user.coins += entrant.prize;
    this.tableOf(entrant)?.push(entrant.user.uid, 'match_rank', {
      rank: place,
      score: entrant.prize / COIN,
      win: entrant.prize > 0 ? 1 : 0,
      // The runner-up's place ends the tournament as much as the winner's does.
      is_end: place === 1 || this.aliveCount() <= 1 ? 1 : 0,
      award: { award: '' },
    });
  }

  finish() {
    const winner = [...this.entrants.values()].find((e) => e.place === 0);
    this.place(winner, 1);
    this.placesLeft = 0;
    this.state = 'ended';
    this.breaks.stop();
    this.finalWait.stop();
    for (const room of this.tables()) room.endGame();
  }

  /**
   * Entrants still in, by chips as they were when the places were last told: "current_rank",
   * the snapshot, "gamerlist" and "gamerrank" all give these, so they agree between two hands.
   */
  standings() {
    return this.rankOrder.filter((uid) => this.entrants.get(uid).place === 0);
  }

  /** Ranks everyone still in by their chips after their last hand; late entrants join here. */
  rankStandings() {
    const alive = [...this.entrants.values()].filter((e) => e.place === 0);
    this.rankedChips = new Map(alive.map((e) => [e.user.uid, this.chipsBetweenHands(e)]));
    alive.sort((a, b) => this.rankedChips.get(b.user.uid) - this.rankedChips.get(a.user.uid));
    this.rankOrder = alive.map((e) => e.user.uid);
  }

  /**
   * An entrant's chips as their last hand left them (with any bought for the next): a hand
   * still running at another table does not count half played.
   */
  chipsBetweenHands(entrant) {
    const room = this.tableOf(entrant);
    if (!room) return entrant.place === 0 ? this.cfg.startBankroll : 0;
    const acc = room.account(entrant.user.uid);
    return acc.bankroll + acc.pending;
  }

  /** The chips the ranking shows beside the entrant's place. */
  rankedChipsOf(uid) {
    const e = this.entrants.get(uid);
    if (!e || e.place > 0) return 0;
    return this.rankedChips.get(uid) ?? this.chipsBetweenHands(e);
  }

  chipsOf(entrant) {
    const room = this.tableOf(entrant);
    return room ? room.tableBankroll(entrant.user.uid) : entrant.place === 0 ? this.cfg.startBankroll : 0;
  }

  announceRanks() {
    this.rankStandings();
    this.standings().forEach((uid, i) => {
      const e = this.entrants.get(uid);
      if (!e.bot) this.tableOf(e)?.push(uid, 'current_rank', { rank: i + 1 });
    });
  }

  /** Once, when one more elimination puts everyone left in the money. */
  tellNearMoney() {
    if (!this.isMtt || this.nearMoneyTold) return;
    const paid = this.prizes().length;
    if (this.aliveCount() !== paid + 1) return;
    this.nearMoneyTold = true;
    for (const room of this.tables()) room.broadcast('mtt_match', { type: MTT_MATCH.NEAR_MONEY });
  }

  /** The full ranking: players still in by chips, then the others by place ("gamerrank"). */
  ranking() {
    const alive = this.standings().map((uid) => this.entrants.get(uid));
    const out = [...this.entrants.values()].filter((e) => e.place > 0).sort((a, b) => a.place - b.place);
    return [...alive, ...out].map((e, i) => ({
      uid: e.user.uid,
      rank: e.place || i + 1,
      bankroll: this.rankedChipsOf(e.user.uid),
      profile: { name: e.user.name, avatar: e.user.avatar },
      head_count: 0,
      award_value: 0,
    }));
  }

  // ---- table balance ----

  /** Balance the tables between hands; a table in a hand is balanced after it. */
  rebalance() {
    if (!this.isMtt || this.state !== 'running') return;
    for (let guard = 0; guard < 4 * this.entrants.size; guard++) {
      const rooms = this.tables();
      const plan = planBalance(
        rooms.map((r) => ({ id: r.id, count: this.seatedCount(r) })),
        this.cfg.seats,
      );
      if (!plan) return;
      const from = this.match.table(plan.break || plan.from);
      if (from.dealer.handInPlay()) return;
      if (plan.break) {
        if (!this.breakTable(from)) return;
      } else {
        // A seat left during a running hand is free only once that hand is over.
        if (this.match.table(plan.to).freeSeat() < 0) return;
        this.match.move(this.playerToMove(from), from.id, plan.to);
      }
    }
  }

  /** The player who would post the big blind next: moving them costs nobody a blind. */
  playerToMove(room) {
    const seated = room.seats.filter(Boolean).map((s) => s.index);
    const last = room.dealer.finishedHand()?.hand.dealerSeat ?? -1;
    const order = [...seated.filter((i) => i > last), ...seated.filter((i) => i <= last)];
    return room.seats[order[Math.min(2, order.length - 1)]].uid;
  }

  /** Send every player of `room` to the others and close it; false when a seat was missing. */
  breakTable(room) {
    const others = this.tables().filter((r) => r !== room);
    const players = room.seats.filter(Boolean).map((s) => s.uid);
    const targets = spread(
      others.map((r) => ({ id: r.id, count: this.seatedCount(r) })),
      players.length,
    );
    for (const [i, uid] of players.entries()) {
      if (this.match.table(targets[i]).freeSeat() < 0) return false;
      this.match.move(uid, room.id, targets[i]);
    }
    this.retireTable(room, others[0]);
    return true;
  }

  /** A broken table closes; who watched it is sent to another. */
  retireTable(room, to) {
    for (const [uid, user] of room.members) {
      if (room.bots.has(uid) || room.seatOf(uid)) continue;
      room.members.delete(uid);
      const e = this.entrants.get(uid);
      if (e) e.table = to.id;
      to.members.set(uid, user);
      room.out.push(uid, room.id, 'mtt_match', { type: MTT_MATCH.MOVE, data: to.id });
    }
    room.ended = true;
    room.close();
    this.match.tables.delete(room.id);
    if (this.match.tables.size === 1) {
      this.finalTable = true;
      this.finalWait.begin(to);
    }
  }

  /** Move a player to another table (the control interface); waits for a hand they are in. */
  moveEntrant(uid, toId) {
    const e = this.entrants.get(uid);
    const from = this.tableOf(e);
    if (!from || e.place) throw new Error(`${uid} is not playing in ${this.id}`);
    const to = toId ? this.match.table(toId) : this.tables().find((r) => r !== from && r.freeSeat() >= 0);
    if (!to || to === from) throw new Error('no other table with a free seat');
    return this.match.move(uid, from.id, to.id);
  }

  onMove(uid, fromId, toId) {
    const e = this.entrants.get(uid);
    if (e) e.table = toId;
    if (e && !e.bot) this.sendTo(uid, this.match.tables.get(fromId), this.match.tables.get(toId));
  }

  /** Tell a person at (or watching) `from` to enter `to`: the client enters it by its id. */
  sendTo(uid, from, to) {
    from.out.push(uid, from.id, 'mtt_match', { type: MTT_MATCH.MOVE, data: to.id });
  }

  // ---- what the client reads ----

  stateCode() {
    if (this.state === 'running' && this.breaks.on) return MATCH_STATE.break;
    return MATCH_STATE[this.state];
  }

  /** "match_room_status": resting at the break, waiting for the other tables or for the final. */
  roomStatus(room) {
    if (this.breaks.resting(room)) return ROOM_STATUS.rest;
    if (this.handForHand.resting(room)) return ROOM_STATUS.handForHand;
    if (this.finalWait.waiting && this.finalTable) return ROOM_STATUS.finalWait;
    return 0;
  }

  addToSnapshot(room, viewer, snap) {
    const c = this.cfg;
    snap.type = c.kind;
    snap.name = this.isMtt ? String(this.tableNumber(room)) : c.name;
    snap.match_name = c.name;
    snap.blind_lv = this.level();
    snap.match_room_status = this.roomStatus(room);
    // Still signing up: not begun, so the table says "比赛报名中" until the first hand.
    if (this.state === 'registering') snap.begin_time = 0;
    snap.blind_countdown = this.state === 'running' ? this.match.blinds.secondsToNext() : c.levelSeconds;
    if (this.breaks.resting(room)) snap.half_break_countdown = this.breaks.secondsLeft();
    this.tellLevelInPlay(room, snap);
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
      blind_type: c.blindTypeCode,
      reward_ratio: 0,
    });
    const order = this.standings();
    for (const p of Object.values(snap.gamers)) {
      const e = this.entrants.get(p.uid);
      // A multi-table room's player object carries the place as "rank".
      p.match_rank = order.indexOf(p.uid) + 1;
      p.rank = p.match_rank;
      if (e) Object.assign(p, { rebuy_count: e.rebuys, add_on: e.addons });
    }
  }

  /**
   * A hand still running when the clock moved to the next level plays out on the old blinds:
   * its table tells that level, with its time up, until the next hand pushes "raise_blind".
   */
  tellLevelInPlay(room, snap) {
    const lv = room.announcedLevel;
    if (!room.dealer.handInPlay() || lv < 0 || lv === this.level()) return;
    const { bigBlind, ante } = this.cfg.levels[lv];
    snap.blind_lv = lv;
    snap.blind_countdown = 0;
    Object.assign(snap.options, { limit: bigBlind, ante });
  }

  /** Chips in play against chips handed out: a tournament makes and loses none. */
  chipCount() {
    const total = this.tables().reduce((s, r) => s + r.chipCount().total, 0);
    return { total, issued: this.chipsIssued - this.chipsRemoved };
  }

  close() {
    this.scheduler.clearTimeout(this.startTimer);
    this.rebuys.close();
    this.breaks.stop();
    this.finalWait.stop();
    for (const room of this.tables()) room.close();
  }
}

module.exports = { Tournament, tournamentConfig, prizeTable, TOURNAMENT_DEFAULTS, MTT_MATCH, MATCH_STATE };
