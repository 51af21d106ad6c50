'use strict';

const { Dealer } = require('./dealer');
const { HandHistory } = require('./history');
const { Bot, BOT_NAMES } = require('./bots');
const { createRng } = require('./rng');
const { rulesFor } = require('./rules');
const { BlindLevels } = require('./blinds');
const { applyPending } = require('./owner');
const { RoomModules } = require('./modules');
const { STATE } = require('./seat-state');
const { RoomSeating } = require('./room-seating');
const { RoomChips } = require('./room-chips');
const { RoomManagement } = require('./room-management');
const { RoomAudits } = require('./room-audits');
const { RoomCashOut } = require('./room-cashout');
const { RoomMoves } = require('./room-moves');
const views = require('./views');
const errors = require('./errors');

// A room: who is in it, who sits where, every user's chips at this table, buy-ins,
// standing up and leaving. The hands themselves are run by the Dealer, which sees the room
// through the table interface described in lib/dealer.js. A cash room keeps its blinds; a
// match's table gets them from the match. This file holds the room's state, its members, the
// table the dealer deals at and the room's end; the rest of its methods live by job in the
// lib/room-*.js files and are mixed in below, so callers see one Room.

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
}

/** Copies the methods of each group onto the room; a name defined twice is a mistake. */
function mixIn(target, ...groups) {
  for (const group of groups) {
    for (const name of Object.getOwnPropertyNames(group.prototype)) {
      if (name === 'constructor') continue;
      if (Object.hasOwn(target.prototype, name)) throw new Error(`Room.${name} is defined twice`);
      const method = Object.getOwnPropertyDescriptor(group.prototype, name);
      Object.defineProperty(target.prototype, name, method);
    }
  }
}

mixIn(Room, RoomSeating, RoomChips, RoomManagement, RoomAudits, RoomCashOut, RoomMoves);

module.exports = { Room, STATE };
