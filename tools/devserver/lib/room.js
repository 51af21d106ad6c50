'use strict';

const { Dealer } = require('./dealer');
const { HandHistory } = require('./history');
const { Bot, BOT_NAMES } = require('./bots');
const { createRng } = require('./rng');
const { rulesFor } = require('./rules');
const { BlindLevels } = require('./blinds');
const { applyPending } = require('./owner');
const { RoomModules } = require('./modules');
const { insuranceOf } = require('./insurance');
const views = require('./views');
const errors = require('./errors');

// A room: who is in it, who sits where, every user's chips at this table, buy-ins,
// standing up and leaving. The hands themselves are run by the Dealer, which sees the room
// through the table interface described in lib/dealer.js. A cash room keeps its blinds; a
// match's table gets them from the match.

const STATE = Object.freeze({ WAITING: 1, AUDITING: 2, NORMAL: 3, RESERVE: 4, HANGING: 5 });

class Room {
  /**
   * out.push(uid, roomid, e, args) delivers a push to a user's sockets in this room; blinds
   * are BlindLevels (a fixed level from cfg when not given); modules as in lib/modules.js.
   */
  constructor(cfg, { sessions, scheduler, out, seed = Date.now(), blinds, modules = [] }) {
    this.cfg = cfg;
    this.id = cfg.id;
    this.rules = rulesFor(cfg.type);
    this.sessions = sessions;
    this.scheduler = scheduler;
    this.out = out;
    this.rng = createRng(seed);
    this.botRng = createRng((seed ^ 0x5bd1e995) >>> 0);
    this.members = new Map(); // uid -> user, everybody in the room now
    this.visitors = new Map(); // uid -> user, everybody who has been in the room (the owner's list)
    this.seats = new Array(cfg.seats).fill(null);
    this.blockedSeats = new Set(); // left during a hand: free again when it ends
    this.talkBarred = new Set(); // uids barred from talking: no emoticons, no expressions
    this.seatBarred = new Set(); // uids the owner does not let sit down
    this.admitted = new Set(); // uids past the entry audit
    this.cashedOut = new Map(); // uid -> chips taken off the table early ("offscore")
    this.cashOutsDue = new Set(); // uids whose early cash-out waits for the running hand
    this.accounts = new Map(); // uid -> { bankroll, takecoin, pending }
    this.bots = new Map(); // uid -> Bot
    this.lastCmds = new Map();
    this.barred = new Set(cfg.barred.map(String));
    this.awaiting = new Set(cfg.awaiting.map(String));
    // uid -> a request waiting for the owner: a buy-in { kind: 'buyin', user, amount, timer,
    // stateBefore } or an entry { kind: 'entry', user, timer }.
    this.audits = new Map();
    this.ended = false;
    this.ownerPause = 0;
    this.pauseNoticeDue = false;
    this.createdAt = Math.floor(scheduler.now() / 1000);
    // Cash rooms here start at once: hands deal as soon as two players have chips.
    this.beganAt = this.createdAt;
    this.endsAtMs = scheduler.now() + this.ms(cfg.duration);
    this.blindLevels = blinds || BlindLevels.fixed(cfg, { scheduler, ms: (s) => this.ms(s) });
    this.dealer = new Dealer(this);
    this.history = new HandHistory(cfg.handsPerPage);
    this.modules = new RoomModules(this, modules);
    this.endTimer = scheduler.setTimeout(() => this.onDurationOver(), this.ms(cfg.duration));
    this.seatBots(cfg.bots);
  }

  /** Milliseconds of real waiting for `seconds` of room time. */
  ms(seconds) {
    return seconds * 1000 * this.cfg.timeScale;
  }

  unit() {
    return this.cfg.bigBlind * 100;
  }

  secondsLeft() {
    return Math.max(0, Math.ceil((this.endsAtMs - this.scheduler.now()) / this.ms(1)));
  }

  pauseType() {
    return this.ownerPause;
  }

  // ---- the table the dealer deals at ----

  get settings() {
    return this.cfg;
  }

  blinds() {
    return this.blindLevels.current();
  }

  canDeal() {
    return !this.ended && !this.ownerPause && this.modules.allow('mayDeal');
  }

  playersForHand() {
    return this.eligibleSeats().map((index) => ({
      seat: index,
      uid: this.seats[index].uid,
      stack: this.account(this.seats[index].uid).bankroll,
    }));
  }

  botFor(uid) {
    return this.bots.get(uid);
  }

  shownMask(uid) {
    const seat = this.seatOf(uid);
    return seat ? seat.showMask : 0;
  }

  handStarted(hand) {
    for (const seat of this.seats) if (seat) seat.showMask = 0;
    this.history.begin(hand, this.dealer.handId, (uid) => this.members.get(uid) || this.sessions.user(uid));
    this.modules.each('handStarting');
  }

  /** Three turns in a row that ran out stand the player up after the hand. */
  turnEnded(uid, { timedOut }) {
    const seat = this.seatOf(uid);
    if (seat) seat.timeouts = timedOut ? seat.timeouts + 1 : 0;
  }

  handAction(event, stage) {
    this.history.action(event, stage);
  }

  handSettled(result) {
    this.history.finish(this.dealer.hand, result);
    for (const p of result.players) this.account(p.uid).bankroll = p.stack;
  }

  handOver() {
    this.afterHand();
    this.modules.each('handOver');
  }

  // ---- pushes ----

  push(uid, e, args) {
    if (this.members.has(uid) && !this.bots.has(uid)) this.out.push(uid, this.id, e, args);
  }

  /** Push to everybody in the room; a function gives each viewer's args (null skips one). */
  broadcast(e, argsOrFn) {
    for (const uid of this.members.keys()) {
      if (this.bots.has(uid)) continue;
      const args = typeof argsOrFn === 'function' ? argsOrFn(uid) : argsOrFn;
      if (args) this.out.push(uid, this.id, e, args);
    }
  }

  // ---- members ----

  /** Returns an error code; on success the user is a member. */
  enter(user) {
    if (this.ended) return errors.ROOM_NOT_FOUND;
    if (this.barred.has(user.uid)) return errors.BARRED;
    if (this.awaiting.has(user.uid)) return errors.AWAITING_APPROVAL;
    if (this.needsEntryAudit(user)) {
      this.askEntry(user);
      return errors.AWAITING_APPROVAL;
    }
    this.welcome(user);
    return 0;
  }

  /** `user` is in the room now, and on the owner's list from now on. */
  welcome(user) {
    this.members.set(user.uid, user);
    this.visitors.set(user.uid, user);
    this.admitted.add(user.uid);
  }

  /** In a room with entry audit, a newcomer waits for the owner; who has been in comes back freely. */
  needsEntryAudit(user) {
    return Boolean(this.cfg.enterAudit) && user.uid !== this.cfg.owner.uid && !this.admitted.has(user.uid);
  }

  /** The snapshot that follows a room entry. */
  pushEntryLook(uid) {
    this.push(uid, 'look', { ...views.roomSnapshot(this, uid), is_enter_look: 1 });
    this.lastCmds.set(uid, JSON.stringify(this.cmdsFor(uid)));
  }

  leave(uid) {
    if (this.seatOf(uid)) this.unseat(uid, 0);
    this.members.delete(uid);
    this.lastCmds.delete(uid);
  }

  account(uid) {
    if (!this.accounts.has(uid)) this.accounts.set(uid, { bankroll: 0, takecoin: 0, pending: 0 });
    return this.accounts.get(uid);
  }

  /** The user's chips at this table: in front of the seat (or held while standing) plus top-ups. */
  tableBankroll(uid) {
    const hand = this.dealer.handInPlay();
    const hp = hand ? hand.playerByUid(uid) : null;
    const acc = this.account(uid);
    return (hp ? hp.stack : acc.bankroll) + acc.pending;
  }

  seatOf(uid) {
    return this.seats.find((s) => s && s.uid === uid) || null;
  }

  inHand(uid) {
    const hand = this.dealer.handInPlay();
    const hp = hand ? hand.playerByUid(uid) : null;
    return Boolean(hp && !hp.folded);
  }

  /** Seats dealt into the next hand. */
  eligibleSeats() {
    return this.seats
      .filter((s) => s && s.state === STATE.NORMAL && this.account(s.uid).bankroll > 0)
      .map((s) => s.index);
  }

  /** The server's permission flags for a user: top up now, stand up now. */
  cmdsFor(uid) {
    if (this.cfg.tournament) return { takecoin: 0, unseat: 0 };
    const seated = Boolean(this.seatOf(uid));
    const room = this.tableBankroll(uid) < this.cfg.buyIn[1] * this.unit();
    return { takecoin: seated && room ? 1 : 0, unseat: seated ? 1 : 0 };
  }

  /** Send "prompt" to users whose flags changed since they last heard them. */
  refreshPrompts() {
    for (const uid of this.members.keys()) {
      if (this.bots.has(uid)) continue;
      const cmds = this.cmdsFor(uid);
      const text = JSON.stringify(cmds);
      if (this.lastCmds.get(uid) !== text) {
        this.lastCmds.set(uid, text);
        this.push(uid, 'prompt', cmds);
      }
    }
  }

  // ---- seats ----

  /** Bars `uid` from talking (or lets them talk again) and tells the room ("notalking"). */
  barTalking(uid, barred) {
    if (barred) this.talkBarred.add(uid);
    else this.talkBarred.delete(uid);
    const user = this.visitors.get(uid) || this.sessions.user(uid);
    this.broadcast('notalking', { uid, name: user ? user.name : '', type: barred ? 1 : 0 });
    return barred;
  }

  // ---- the owner's hand on the players ----

  /** The owner's players list ("gamerlist" type 2): everybody who has been in, with their limits. */
  playersList() {
    const list = [];
    for (const [uid, user] of this.visitors) {
      if (uid === this.cfg.owner.uid) continue;
      list.push({
        uid,
        name: user.name,
        avatar: user.avatar,
        in_room: this.members.has(uid),
        seat: this.seatOf(uid) ? this.seatOf(uid).index : -1,
        enter_limit: this.barred.has(uid) ? 1 : 0,
        seat_limit: this.seatBarred.has(uid) ? 1 : 0,
        talk_limit: this.talkBarred.has(uid) ? 1 : 0,
      });
    }
    return list;
  }

  /**
   * Switches one of a player's limits ('enter', 'seat' or 'talk'). Barring entry keeps a player
   * who is in the room there until they leave; barring the seat keeps a seated player seated
   * until they stand up. Returns an error code.
   */
  setLimit(kind, uid, on) {
    if (!this.visitors.has(uid) || uid === this.cfg.owner.uid) return errors.BAD_REQUEST;
    const set = { enter: this.barred, seat: this.seatBarred }[kind];
    if (kind === 'talk') this.barTalking(uid, on);
    else if (!set) return errors.BAD_REQUEST;
    else if (on) set.add(uid);
    else set.delete(uid);
    return 0;
  }

  /** The owner stands a seated player up; their chips stay theirs. Returns an error code. */
  standUpByOwner(uid) {
    const seat = this.seatOf(uid);
    if (!seat) return errors.NOT_SEATED;
    this.broadcast('standup', { uid, name: seat.user.name, where: seat.index });
    return this.unseat(uid, 0);
  }

  /**
   * The owner sends a player out of the room: they stand up (a running hand is folded), the
   * room hears it and the player is told goodbye. Their chips stay on their account, as when
   * they leave by themselves. Returns an error code.
   */
  kickOut(uid) {
    const user = this.members.get(uid);
    if (!user || uid === this.cfg.owner.uid) return errors.BAD_REQUEST;
    if (this.seatOf(uid)) this.unseat(uid, 0);
    this.broadcast('kickout', { uid, name: user.name });
    this.push(uid, 'bye', { type: 3 });
    this.leave(uid);
    if (this.out.evict) this.out.evict(uid, this.id);
    return 0;
  }

  /** Returns { err } for the answer, or { innerErr } for a refusal carried inside "ret". */
  takeSeat(user, index) {
    if (!this.members.has(user.uid)) return { err: errors.NOT_IN_ROOM };
    if (this.seatBarred.has(user.uid)) return { err: errors.SEAT_BARRED };
    if (this.cashedOut.has(user.uid)) return { innerErr: errors.CASHED_OUT };
    if (!Number.isInteger(index) || index < 0 || index >= this.seats.length) return { err: errors.BAD_SEAT };
    if (this.seatOf(user.uid)) return { err: errors.ALREADY_SEATED };
    if (this.seats[index] || this.blockedSeats.has(index)) return { err: errors.SEAT_TAKEN };
    const seat = { index, uid: user.uid, user, state: STATE.NORMAL, timeouts: 0, showMask: 0 };
    this.seats[index] = seat;
    this.broadcast('takeseat', (uid) => ({ where: index, who: views.playerObject(this, seat, uid) }));
    if (this.account(user.uid).bankroll === 0 && !this.bots.has(user.uid)) {
      this.push(user.uid, 'takecoin', { coins: user.coins });
    }
    this.refreshPrompts();
    this.dealer.maybeStart();
    return { err: 0 };
  }

  /** Stand up; type 2 is the stand-up after repeated time-outs. */
  unseat(uid, type = 0) {
    const seat = this.seatOf(uid);
    if (!seat) return errors.NOT_SEATED;
    this.dealer.forceFold(uid);
    this.clearReserve(seat);
    this.seats[seat.index] = null;
    const hand = this.dealer.handInPlay();
    if (hand && hand.playerByUid(uid)) this.blockedSeats.add(seat.index);
    this.broadcast('unseat', { where: seat.index, uid, type });
    this.refreshPrompts();
    return 0;
  }

  /** Buy chips: multiple is the number of units of 100 big blinds. Returns { err }. */
  takeCoin(user, multiple) {
    if (!this.members.has(user.uid)) return { err: errors.NOT_IN_ROOM };
    const m = Number(multiple);
    if (!Number.isInteger(m) || m < 1) return { err: errors.BAD_BUY_IN };
    const unit = this.unit();
    const [lo, hi] = this.cfg.buyIn;
    const have = this.tableBankroll(user.uid);
    if (have >= hi * unit) return { err: errors.BAD_BUY_IN };
    // The same bounds the buy-in dialog offers: reach the minimum, stay under a unit past the top.
    const least = have < lo * unit ? Math.ceil((lo * unit - have) / unit) : 1;
    const most = Math.ceil((hi * unit - have) / unit);
    if (m < least || m > most) return { err: errors.BAD_BUY_IN };
    if (user.coins < this.cfg.rake) return { err: errors.NOT_ENOUGH_COINS };
    if (this.audits.has(user.uid)) return { err: errors.AWAITING_APPROVAL };
    user.coins -= this.cfg.rake;
    const amount = m * unit;
    // The house's bots buy in without the owner.
    if (this.cfg.needAudit && user.uid !== this.cfg.owner.uid && !this.bots.has(user.uid)) {
      this.askOwner(user, amount);
      return { err: 0 };
    }
    this.credit(user, amount);
    return { err: 0 };
  }

  // ---- audits: buy-ins and entries the owner decides on ----

  auditTimer(uid) {
    return this.scheduler.setTimeout(() => this.decide(uid, false), this.ms(this.cfg.auditTime));
  }

  /** The owner decides on the buy-in; the request runs out as a refusal. */
  askOwner(user, amount) {
    const timer = this.auditTimer(user.uid);
    const seat = this.seatOf(user.uid);
    this.audits.set(user.uid, { kind: 'buyin', user, amount, timer, stateBefore: seat ? seat.state : 0 });
    if (seat) this.setState(seat, STATE.AUDITING);
    this.push(user.uid, 'unaudit_countdown', { uid: user.uid, sec: this.cfg.auditTime });
    this.tellOwnerAudits();
  }

  /** A newcomer asks to come in; asking again while waiting changes nothing. */
  askEntry(user) {
    if (this.audits.has(user.uid)) return;
    this.audits.set(user.uid, { kind: 'entry', user, timer: this.auditTimer(user.uid) });
    this.tellOwnerAudits();
  }

  tellOwnerAudits() {
    this.push(this.cfg.owner.uid, 'un_audit', { ids: this.auditIds() });
  }

  auditIds() {
    return [...this.audits.keys()];
  }

  /** The owner's answer (or the time-out): returns an error code. */
  decide(uid, passed) {
    const request = this.audits.get(uid);
    if (!request) return errors.BAD_REQUEST;
    this.scheduler.clearTimeout(request.timer);
    this.audits.delete(uid);
    if (request.kind === 'entry') {
      // The newcomer is not in the room to hear it: a pass lets the next entry in.
      if (passed) this.admitted.add(uid);
      this.tellOwnerAudits();
      return 0;
    }
    const seat = this.seatOf(uid);
    if (seat && seat.state === STATE.AUDITING) this.setState(seat, request.stateBefore);
    if (passed) this.credit(request.user, request.amount);
    else {
      request.user.coins += this.cfg.rake; // nothing bought, nothing charged
      this.push(uid, 'un_pass', { uid });
    }
    this.tellOwnerAudits();
    return 0;
  }

  /** Chips bought go on the table, or wait for the running hand to end. */
  credit(user, amount) {
    const acc = this.account(user.uid);
    const seat = this.seatOf(user.uid);
    const playing = Boolean(this.dealer.handInPlay() && this.dealer.hand.playerByUid(user.uid));
    acc.takecoin += amount;
    if (playing) acc.pending += amount;
    else acc.bankroll += amount;
    const where = seat ? seat.index : -1;
    this.push(user.uid, 'pass', {
      where,
      uid: user.uid,
      is_ingame: playing,
      bankroll: this.tableBankroll(user.uid),
      inc_bankroll: amount,
      coins: user.coins,
      allowclubs: [],
    });
    if (seat && !playing) this.announceBankroll(seat);
    this.refreshPrompts();
    this.dealer.maybeStart();
  }

  /**
   * Chips a tournament sells (a rebuy, an add-on): on the table now, or after the hand the
   * player is in. Everybody, the buyer too, hears the new stack.
   */
  addChips(uid, chips) {
    const acc = this.account(uid);
    acc.takecoin += chips;
    if (this.dealer.handInPlay()?.playerByUid(uid)) {
      acc.pending += chips;
      return;
    }
    acc.bankroll += chips;
    const seat = this.seatOf(uid);
    if (seat) this.broadcast('takemore', { where: seat.index, uid, bankroll: acc.bankroll });
  }

  /** Tell the others a seat's chips changed outside a hand. */
  announceBankroll(seat) {
    const args = { where: seat.index, uid: seat.uid, bankroll: this.account(seat.uid).bankroll };
    this.broadcast('takemore', (uid) => (uid === seat.uid ? null : args));
  }

  // ---- early cash-out ----

  /**
   * "offscore" where the room allows it: the player's chips come off the table for good and
   * the player stands up; during a hand they play it out first. A player who has cashed out
   * may watch but not sit down again in this room. Returns an error code.
   */
  cashOut(uid) {
    if (this.cfg.tournament || !this.cfg.offScore) return errors.ILLEGAL_ACTION;
    if (this.cashOutsDue.has(uid)) return 0;
    if (!(this.tableBankroll(uid) > 0)) return errors.BAD_REQUEST;
    if (this.dealer.handInPlay()?.playerByUid(uid)) {
      this.cashOutsDue.add(uid);
      this.push(uid, 'offscore', { type: 0, uid });
      return 0;
    }
    this.settleCashOut(uid);
    return 0;
  }

  settleCashOut(uid) {
    this.cashOutsDue.delete(uid);
    const acc = this.account(uid);
    const chips = acc.bankroll + acc.pending;
    const user = this.visitors.get(uid) || this.sessions.user(uid);
    if (this.seatOf(uid)) this.unseat(uid, 0);
    acc.bankroll = 0;
    acc.pending = 0;
    this.cashedOut.set(uid, (this.cashedOut.get(uid) || 0) + chips);
    this.push(uid, 'offscore', { type: 1, uid, avatar: user ? user.avatar : '', data: { takecoin: acc.takecoin, bankroll: chips } });
    this.refreshPrompts();
  }

  // ---- sitting out ----

  setState(seat, state, countdown = 0) {
    seat.state = state;
    this.broadcast('gamer_state', { uid: seat.uid, state, unseat_countdown: countdown });
  }

  hang(uid) {
    const seat = this.seatOf(uid);
    if (!seat) return errors.NOT_SEATED;
    this.clearReserve(seat);
    this.setState(seat, STATE.HANGING);
    return 0;
  }

  ready(uid) {
    const seat = this.seatOf(uid);
    if (!seat) return errors.NOT_SEATED;
    this.clearReserve(seat);
    seat.timeouts = 0;
    this.setState(seat, STATE.NORMAL);
    this.dealer.maybeStart();
    return 0;
  }

  /** Keep the seat while away; starts after the running hand. Returns { err, later }. */
  reserveSeat(uid) {
    const seat = this.seatOf(uid);
    if (!seat) return { err: errors.NOT_SEATED };
    if (this.inHand(uid)) {
      seat.reserveAfterHand = true;
      return { err: 0, later: true };
    }
    this.startReserve(seat);
    return { err: 0, later: false };
  }

  startReserve(seat) {
    seat.reserveAfterHand = false;
    seat.reserveUntil = this.scheduler.now() + this.ms(this.cfg.reserveTime);
    seat.reserveTimer = this.scheduler.setTimeout(() => {
      if (this.seats[seat.index] === seat && seat.state === STATE.RESERVE) this.unseat(seat.uid, 0);
    }, this.ms(this.cfg.reserveTime));
    this.setState(seat, STATE.RESERVE, this.cfg.reserveTime);
  }

  clearReserve(seat) {
    if (seat.reserveTimer) this.scheduler.clearTimeout(seat.reserveTimer);
    seat.reserveTimer = null;
    seat.reserveUntil = 0;
    seat.reserveAfterHand = false;
  }

  reserveCountdown(seat) {
    if (seat.state !== STATE.RESERVE || !seat.reserveUntil) return 0;
    return Math.max(0, Math.ceil((seat.reserveUntil - this.scheduler.now()) / this.ms(1)));
  }

  // ---- after a hand ----

  afterHand() {
    applyPending(this);
    this.blockedSeats.clear();
    for (const uid of [...this.cashOutsDue]) this.settleCashOut(uid);
    for (const seat of this.seats) {
      if (!seat) continue;
      const acc = this.account(seat.uid);
      if (acc.pending > 0) {
        acc.bankroll += acc.pending;
        acc.pending = 0;
        this.announceBankroll(seat);
      }
      // A tournament keeps an absent player's seat: the blinds go on taking its chips.
      if (seat.timeouts >= 3 && !this.cfg.tournament) {
        this.unseat(seat.uid, 2);
        continue;
      }
      if (seat.reserveAfterHand) this.startReserve(seat);
      if (acc.bankroll === 0) this.onBust(seat);
    }
    this.refreshPrompts();
    if (this.pauseNoticeDue) {
      this.pauseNoticeDue = false;
      this.broadcast('paused', { type: this.ownerPause });
    }
    if (this.scheduler.now() >= this.endsAtMs) this.endGame();
  }

  onBust(seat) {
    if (this.cfg.tournament) return; // the tournament places its busted players
    if (this.bots.has(seat.uid)) this.botBuyIn(seat.user);
    else this.push(seat.uid, 'takecoin', { coins: seat.user.coins });
  }

  // ---- bots ----

  seatBots(count) {
    for (let i = 0; i < count; i++) {
      const uid = `${this.id}-bot${i + 1}`;
      const user = this.sessions.addBot(uid, BOT_NAMES[i % BOT_NAMES.length]);
      this.bots.set(uid, new Bot(uid, this.botRng));
      this.welcome(user);
      // Seat 0 stays free for the first person who comes in.
      this.takeSeat(user, i + 1);
      this.botBuyIn(user);
    }
  }

  botBuyIn(user) {
    const [lo, hi] = this.cfg.buyIn;
    this.takeCoin(user, Math.max(1, Math.ceil((lo + hi) / 2)));
  }

  // ---- room end ----

  onDurationOver() {
    if (!this.dealer.handInPlay()) this.endGame();
  }

  endGame() {
    if (this.ended) return;
    this.ended = true;
    this.scheduler.clearTimeout(this.endTimer);
    this.dealer.cancelAll();
    for (const seat of this.seats) if (seat) this.clearReserve(seat);
    this.broadcast('game_end', { roomid: this.id });
  }

  close() {
    this.modules.each('close');
    this.scheduler.clearTimeout(this.endTimer);
    this.dealer.cancelAll();
    for (const seat of this.seats) if (seat) this.clearReserve(seat);
  }

  // ---- table moves (a match carries players between its tables) ----

  /** The given seat when it is free, else the first free one; -1 when the table is full. */
  freeSeat(wanted) {
    const free = (i) => i >= 0 && i < this.seats.length && !this.seats[i] && !this.blockedSeats.has(i);
    if (Number.isInteger(wanted) && free(wanted)) return wanted;
    return this.seats.findIndex((_, i) => free(i));
  }

  /** Take a seated player out of the room with their chips: { user, account, bot }. */
  release(uid) {
    if (this.dealer.handInPlay()?.playerByUid(uid)) throw new Error(`${uid} is in a hand`);
    const user = this.members.get(uid);
    const account = this.account(uid);
    const bot = this.bots.get(uid);
    this.unseat(uid, 0);
    this.members.delete(uid);
    this.lastCmds.delete(uid);
    this.accounts.delete(uid);
    this.bots.delete(uid);
    return { user, account, bot };
  }

  /** Seat a tournament entrant with its starting chips, counted as bought. */
  seatWithChips(user, index, chips, { bot = false } = {}) {
    this.members.set(user.uid, user);
    if (bot) this.bots.set(user.uid, new Bot(user.uid, this.botRng));
    const acc = this.account(user.uid);
    acc.bankroll += chips;
    acc.takecoin += chips;
    const r = this.takeSeat(user, index);
    if (r.err) throw new Error(`cannot seat ${user.uid} at ${this.id}: ${r.err}`);
  }

  /** Seat a player released by another table, with the chips they brought. */
  admit({ user, account, bot }, index) {
    this.members.set(user.uid, user);
    this.accounts.set(user.uid, account);
    if (bot) this.bots.set(user.uid, bot);
    const r = this.takeSeat(user, index);
    if (r.err) throw new Error(`cannot seat ${user.uid} at ${this.id}: ${r.err}`);
  }

  /**
   * Gives a seated player `chips` for the next hands, between hands only; the difference
   * counts as bought, so the room's chips still add up.
   */
  setStack(index, chips) {
    if (this.dealer.handInPlay()) throw new Error('stacks change between hands only');
    const seat = this.seats[index];
    if (!seat) throw new Error(`no player in seat ${index}`);
    if (!Number.isInteger(chips) || chips <= 0) throw new Error('a stack is a whole number above 0');
    const acc = this.account(seat.uid);
    acc.takecoin += chips - acc.bankroll;
    acc.bankroll = chips;
  }

  /** Sets how every bot of the room plays. */
  setBotStyle(style) {
    for (const bot of this.bots.values()) bot.style = style;
  }

  /** Chips in the room: every account plus the running hand; buy-ins in total. */
  chipCount() {
    const hand = this.dealer.handInPlay();
    let onTable = 0;
    for (const [uid, acc] of this.accounts) {
      const hp = hand ? hand.playerByUid(uid) : null;
      onTable += (hp ? hp.stack : acc.bankroll) + acc.pending;
    }
    const pot = hand ? hand.totalPot() : 0;
    let bought = 0;
    for (const acc of this.accounts.values()) bought += acc.takecoin;
    // What the house holds from insurance (premiums less payouts) left the table's chips, and
    // so did the early cash-outs.
    const ins = insuranceOf(this);
    const insurance = ins ? ins.balance() : 0;
    let cashedOut = 0;
    for (const chips of this.cashedOut.values()) cashedOut += chips;
    return { onTable, pot, insurance, cashedOut, total: onTable + pot + insurance + cashedOut, bought };
  }
}

module.exports = { Room, STATE };
