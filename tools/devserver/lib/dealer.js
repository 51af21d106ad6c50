'use strict';

const { Hand } = require('./hand');
const { FACE_DOWN, shuffledDeck } = require('./cards');
const views = require('./views');
const errors = require('./errors');

// The hand lifecycle of one room on a scheduler: start, turns with their countdown,
// streets, showdown, the gap before the next hand. Every timer it owns is named, so a
// pause can hold them and a new one of the same name replaces the old.

class Dealer {
  constructor(room) {
    this.room = room;
    this.hand = null;
    this.finished = null; // { hand, result, seen: Set(uid) } of the last hand
    this.phase = 'idle'; // idle | hand | gap
    this.handId = 0;
    this.timers = new Map();
    this.turnDeadline = 0;
    this.pausedAt = 0;
    this.paused = false;
    this.deferred = [];
    this.moreTimeBought = new Map();
    this.revealed = false;
    this.presetDeck = null;
    this.stats = { hands: 0, potTotal: 0, startedAt: room.scheduler.now() };
  }

  get sched() {
    return this.room.scheduler;
  }

  handInPlay() {
    return this.phase === 'hand' ? this.hand : null;
  }

  finishedHand() {
    return this.phase === 'hand' ? null : this.finished;
  }

  schedule(name, ms, fn) {
    this.cancel(name);
    const handle = this.sched.setTimeout(() => {
      this.timers.delete(name);
      if (this.paused) this.deferred.push(fn);
      else fn();
    }, ms);
    this.timers.set(name, handle);
  }

  cancel(name) {
    if (this.timers.has(name)) {
      this.sched.clearTimeout(this.timers.get(name));
      this.timers.delete(name);
    }
  }

  cancelAll() {
    for (const name of [...this.timers.keys()]) this.cancel(name);
    this.deferred = [];
  }

  // ---- pause (control interface and owner) ----

  setPaused(paused) {
    if (paused === this.paused) return;
    if (paused) {
      this.paused = true;
      this.pausedAt = this.sched.now();
      this.cancel('turn');
      this.cancel('bot');
      this.cancel('start');
      return;
    }
    this.paused = false;
    const held = this.deferred;
    this.deferred = [];
    if (this.handInPlay() && this.hand.actorSeat >= 0) {
      // The acting player gets back the time that was left when the dealer paused.
      this.turnDeadline += this.sched.now() - this.pausedAt;
      this.armTurn();
    }
    for (const fn of held) fn();
    this.maybeStart();
  }

  // ---- hand start ----

  maybeStart() {
    if (this.phase !== 'idle' || this.paused || this.room.ended || this.room.ownerPause) return;
    if (this.room.eligibleSeats().length < 2) return;
    if (this.timers.has('start')) return;
    this.schedule('start', this.room.ms(this.room.cfg.startGap), () => this.startHand());
  }

  nextDealerSeat(seats) {
    const prev = this.hand ? this.hand.dealerSeat : -1;
    if (prev < 0) return seats[this.room.rng.int(seats.length)];
    return seats.find((s) => s > prev) ?? seats[0];
  }

  startHand() {
    if (this.phase !== 'idle' || this.room.ended) return;
    const seats = this.room.eligibleSeats();
    if (seats.length < 2) return;
    const { cfg } = this.room;
    const dealerSeat = this.nextDealerSeat(seats);
    const deck = this.presetDeck ? this.stackedDeck(seats, dealerSeat) : undefined;
    this.presetDeck = null;
    this.hand = new Hand({
      players: seats.map((s) => ({
        seat: s,
        uid: this.room.seats[s].uid,
        stack: this.room.account(this.room.seats[s].uid).bankroll,
      })),
      dealerSeat,
      smallBlind: cfg.smallBlind,
      bigBlind: cfg.bigBlind,
      ante: cfg.ante,
      rng: this.room.rng,
      deck,
    });
    this.phase = 'hand';
    this.handId += 1;
    this.finished = null;
    this.revealed = false;
    this.moreTimeBought.clear();
    this.room.onHandStart();
    this.room.broadcast('gamestart', (uid) => ({ room: views.roomSnapshot(this.room, uid, { ownCards: false }) }));
    // Hole cards go as "seecard", not as a "deal": the client clears every bet on a deal, which
    // would wipe the blinds the snapshot has just posted.
    for (const hp of this.hand.players) this.room.push(hp.uid, 'seecard', views.holeCardsArgs(hp));
    this.room.refreshPrompts();
    this.proceed();
  }

  /**
   * A deck that deals the preset hole cards to their seats and the preset board; every card
   * not named comes shuffled. Hole cards leave the deck one round at a time from the seat
   * after the button, then the five board cards.
   */
  stackedDeck(seats, dealerSeat) {
    const { hole, board } = this.presetDeck;
    const named = new Set([...Object.values(hole).flat(), ...board]);
    const rest = shuffledDeck(this.room.rng).filter((c) => !named.has(c));
    const after = seats.filter((s) => s > dealerSeat);
    const order = [...after, ...seats.filter((s) => s <= dealerSeat)];
    const deck = [];
    for (let round = 0; round < 2; round++) {
      for (const s of order) deck.push(hole[s] && hole[s][round] !== undefined ? hole[s][round] : rest.shift());
    }
    for (let i = 0; i < 5; i++) deck.push(board[i] !== undefined ? board[i] : rest.shift());
    return [...deck, ...rest];
  }

  // ---- betting flow ----

  proceed() {
    const step = this.hand.next();
    const { cfg } = this.room;
    if (step === 'turn') {
      this.beginTurn();
    } else if (step === 'street') {
      const runOut = this.hand.runningOut();
      if (runOut) this.revealLiveHands();
      this.schedule('step', this.room.ms(runOut ? cfg.runOutGap : cfg.dealGap), () => this.dealNext());
    } else if (step === 'showdown' || step === 'uncontested') {
      this.schedule('step', this.room.ms(cfg.dealGap), () => this.finish());
    }
  }

  dealNext() {
    if (!this.handInPlay()) return;
    const { stage, cards } = this.hand.dealStreet();
    this.room.broadcast('deal', (uid) => views.dealArgs(this.hand, uid, stage, cards));
    this.proceed();
  }

  /** Once betting is closed with two or more players in, their cards are turned up. */
  revealLiveHands() {
    if (this.revealed) return;
    this.revealed = true;
    for (const hp of this.hand.live()) {
      const args = { uid: hp.uid, seat: hp.seat, cards: [...hp.cards] };
      this.room.broadcast('showcard', (uid) => (uid === hp.uid ? null : args));
    }
  }

  revealedDuringHand(uid) {
    if (!this.revealed || !this.hand) return false;
    const hp = this.hand.playerByUid(uid);
    return Boolean(hp && !hp.folded);
  }

  beginTurn() {
    // A turn that begins while the dealer is held starts counting when it resumes.
    const from = this.paused ? this.pausedAt : this.sched.now();
    this.turnDeadline = from + this.room.ms(this.room.cfg.thinkTime);
    this.room.broadcast('moveturn', (uid) => views.moveTurnArgs(this.room, uid));
    if (!this.paused) this.armTurn();
  }

  armTurn() {
    const seat = this.hand.actorSeat;
    const uid = this.hand.player(seat).uid;
    this.schedule('turn', this.turnDeadline - this.sched.now(), () => this.onTimeout(seat));
    const bot = this.room.bots.get(uid);
    if (bot) this.schedule('bot', this.room.cfg.botDelayMs, () => this.botAct(seat, bot));
  }

  turnSecondsLeft() {
    if (!this.handInPlay() || this.hand.actorSeat < 0) return 0;
    const now = this.paused ? this.pausedAt : this.sched.now();
    return Math.max(0, Math.ceil((this.turnDeadline - now) / this.room.ms(1)));
  }

  botAct(seat, bot) {
    if (!this.handInPlay() || this.hand.actorSeat !== seat) return;
    const { kind, amount } = bot.decide(this.hand, seat, this.room.cfg.bigBlind);
    const err = this.act(bot.uid, kind, amount);
    if (err) this.act(bot.uid, this.hand.legal(seat).check ? 'check' : 'fold');
  }

  onTimeout(seat) {
    if (!this.handInPlay() || this.hand.actorSeat !== seat) return;
    const hp = this.hand.player(seat);
    const roomSeat = this.room.seats[seat];
    if (roomSeat && roomSeat.uid === hp.uid) roomSeat.timeouts += 1;
    const kind = this.hand.legal(seat).check ? 'check' : 'fold';
    this.act(hp.uid, kind, undefined, { timeout: true });
  }

  /** An action of the acting player; returns an error code, 0 on success. */
  act(uid, kind, amount, { timeout = false } = {}) {
    if (!this.handInPlay()) return errors.NO_HAND;
    const seat = this.hand.actorSeat;
    if (seat < 0 || this.hand.player(seat).uid !== uid) return errors.NOT_YOUR_TURN;
    const r = this.hand.apply(seat, kind, amount);
    if (r.err) return r.err;
    this.cancel('turn');
    this.cancel('bot');
    const roomSeat = this.room.seats[seat];
    if (!timeout && roomSeat && roomSeat.uid === uid) roomSeat.timeouts = 0;
    const { name, ...args } = r.event;
    this.room.broadcast(name, args);
    this.proceed();
    return 0;
  }

  /** A player leaves the hand out of turn (stood up or left the room). */
  forceFold(uid) {
    if (!this.handInPlay()) return;
    const hp = this.hand.playerByUid(uid);
    if (!hp || hp.folded) return;
    if (this.hand.actorSeat === hp.seat) {
      this.act(uid, 'fold', undefined, { timeout: true });
      return;
    }
    const actorBefore = this.hand.actorSeat;
    this.hand.foldOutOfTurn(hp.seat);
    this.room.broadcast('fold', { seat: hp.seat, uid, pot: this.hand.totalPot() });
    if (this.hand.actorSeat !== actorBefore) {
      this.cancel('turn');
      this.cancel('bot');
      this.proceed();
    }
  }

  // ---- bought thinking time ----

  moreTimePrice(uid) {
    return this.room.cfg.buyTimeFee * 2 ** (this.moreTimeBought.get(uid) || 0);
  }

  /** Returns { err, price } where price is what the next purchase costs. */
  buyMoreTime(user) {
    if (!this.handInPlay() || this.hand.actorSeat < 0) return { err: errors.NOT_YOUR_TURN };
    const hp = this.hand.player(this.hand.actorSeat);
    if (hp.uid !== user.uid) return { err: errors.NOT_YOUR_TURN, price: this.moreTimePrice(user.uid) };
    const price = this.moreTimePrice(user.uid);
    if (user.coins < price) return { err: errors.MORETIME_UNAFFORDABLE, price };
    user.coins -= price;
    this.moreTimeBought.set(user.uid, (this.moreTimeBought.get(user.uid) || 0) + 1);
    this.turnDeadline += this.room.ms(this.room.cfg.moreTime);
    if (!this.paused) this.armTurn();
    this.room.broadcast('moretime', {
      type: 112,
      uid: user.uid,
      seat: hp.seat,
      time: this.room.cfg.moreTime,
      total: this.turnSecondsLeft(),
    });
    return { err: 0, price: this.moreTimePrice(user.uid) };
  }

  // ---- end of hand ----

  finish() {
    if (!this.handInPlay()) return;
    const result = this.hand.settle();
    for (const p of result.players) this.room.account(p.uid).bankroll = p.stack;
    this.finished = { hand: this.hand, result, seen: new Set() };
    this.phase = 'gap';
    this.stats.hands += 1;
    this.stats.potTotal += result.pots.reduce((s, p) => s + p.amount, 0);
    this.room.broadcast('gameover', (uid) => views.gameOverArgs(this.room, this.finished, uid));
    this.schedule('gap', this.room.ms(this.room.cfg.handGap), () => this.afterGap());
  }

  afterGap() {
    this.phase = 'idle';
    this.room.afterHand();
    this.maybeStart();
  }

  /** Cards of a finished hand's player as `viewer` sees them. */
  cardsAfterHand(hp, viewer) {
    if (hp.uid === viewer) return [...hp.cards];
    const r = this.finished && this.finished.result.players.find((p) => p.uid === hp.uid);
    if ((r && r.shown) || this.revealedDuringHand(hp.uid)) return [...hp.cards];
    const seat = this.room.seats[hp.seat];
    if (seat && seat.uid === hp.uid && seat.showMask) return views.maskedCards(hp.cards, seat.showMask);
    return hp.cards.map(() => FACE_DOWN);
  }

  /** The undealt streets of the last hand, for a paid look; null when there is none. */
  remainingStreets() {
    if (this.phase === 'hand' || !this.finished) return null;
    const streets = this.finished.hand.undealtStreets();
    return streets.length ? streets : null;
  }
}

module.exports = { Dealer };
