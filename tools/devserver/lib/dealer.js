'use strict';

const { Hand } = require('./hand');
const { FACE_DOWN, shuffledDeck } = require('./cards');
const views = require('./views');
const errors = require('./errors');

// The hand lifecycle of one table on a scheduler: start, turns with their countdown,
// streets, showdown, the gap before the next hand. Every timer it owns is named, so a
// pause can hold them and a new one of the same name replaces the old.
//
// The dealer knows its table only through this interface (Room implements it):
//   scheduler, rng, rules               time, shuffles and the game (lib/rules)
//   settings                            thinkTime, moreTime, buyTimeFee, botDelayMs and the
//                                       pauses startGap, dealGap, runOutGap, handGap (seconds)
//   ms(seconds)                         real milliseconds of table time
//   blinds() -> { smallBlind, bigBlind, ante }   for the next hand
//   canDeal() -> bool                   whether a new hand may start
//   playersForHand() -> [{ seat, uid, stack }]   who would be dealt in now
//   botFor(uid) -> Bot | undefined
//   shownMask(uid)                      the cards a player chose to show after the hand
//   push(uid, e, args), broadcast(e, argsOrFn), refreshPrompts()
//   handStarted(hand), handAction(event, stage), turnEnded(uid, { timedOut }),
//   handSettled(result), handOver()
//   modules                             the table's modules and their hooks (lib/modules)
// and the views (lib/views) read the table for the per-viewer wire objects.

class Dealer {
  constructor(table) {
    this.table = table;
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
    this.stats = { hands: 0, potTotal: 0, startedAt: table.scheduler.now() };
  }

  get sched() {
    return this.table.scheduler;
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
    if (this.phase !== 'idle' || this.paused || !this.table.canDeal()) return;
    if (this.table.playersForHand().length < 2) return;
    if (this.timers.has('start')) return;
    this.schedule('start', this.table.ms(this.table.settings.startGap), () => this.startHand());
  }

  nextDealerSeat(seats) {
    const prev = this.hand ? this.hand.dealerSeat : -1;
    if (prev < 0) return seats[this.table.rng.int(seats.length)];
    return seats.find((s) => s > prev) ?? seats[0];
  }

  startHand() {
    if (this.phase !== 'idle' || !this.table.canDeal()) return;
    const players = this.table.playersForHand();
    if (players.length < 2) return;
    const seats = players.map((p) => p.seat);
    const dealerSeat = this.nextDealerSeat(seats);
    const deck = this.presetDeck ? this.stackedDeck(seats, dealerSeat) : undefined;
    this.presetDeck = null;
    this.hand = new Hand({
      players,
      dealerSeat,
      ...this.table.blinds(),
      rng: this.table.rng,
      deck,
      rules: this.table.rules,
    });
    this.phase = 'hand';
    this.handId += 1;
    this.finished = null;
    this.revealed = false;
    this.moreTimeBought.clear();
    this.table.handStarted(this.hand);
    this.table.broadcast('gamestart', (uid) => ({ room: views.roomSnapshot(this.table, uid, { ownCards: false }) }));
    // Hole cards go as "seecard", not as a "deal": the client clears every bet on a deal, which
    // would wipe the blinds the snapshot has just posted.
    for (const hp of this.hand.players) this.table.push(hp.uid, 'seecard', views.holeCardsArgs(hp));
    this.table.refreshPrompts();
    this.proceed();
  }

  /** The next hand deals these cards: { hole: { seat: [cards] }, board: [cards] }. */
  stackNextDeck(preset) {
    this.presetDeck = preset;
  }

  /**
   * A deck that deals the preset hole cards to their seats and the preset board; every card
   * not named comes shuffled. Hole cards leave the deck one round at a time from the seat
   * after the button, then the board cards.
   */
  stackedDeck(seats, dealerSeat) {
    const { hole, board } = this.presetDeck;
    const { rules } = this.table;
    const named = new Set([...Object.values(hole).flat(), ...board]);
    const rest = shuffledDeck(this.table.rng, rules.deck()).filter((c) => !named.has(c));
    const after = seats.filter((s) => s > dealerSeat);
    const order = [...after, ...seats.filter((s) => s <= dealerSeat)];
    const deck = [];
    for (let round = 0; round < rules.holeCards; round++) {
      for (const s of order) deck.push(hole[s] && hole[s][round] !== undefined ? hole[s][round] : rest.shift());
    }
    const boardSize = rules.streets.reduce((a, b) => a + b, 0);
    for (let i = 0; i < boardSize; i++) deck.push(board[i] !== undefined ? board[i] : rest.shift());
    return [...deck, ...rest];
  }

  // ---- betting flow ----

  proceed() {
    const step = this.hand.next();
    const { settings } = this.table;
    if (step === 'turn') {
      this.beginTurn();
    } else if (step === 'street') {
      const runOut = this.hand.runningOut();
      if (runOut) this.revealLiveHands();
      const gap = this.table.ms(runOut ? settings.runOutGap : settings.dealGap);
      const deal = () => this.schedule('step', gap, () => this.dealNext());
      // A module may hold the next street (an offer to the players first); it deals on resume.
      const held = this.table.modules.hold('beforeStreet', { hand: this.hand, stage: this.hand.stage + 1, runOut }, deal);
      if (!held) deal();
    } else if (step === 'showdown' || step === 'uncontested') {
      const finish = () => this.schedule('step', this.table.ms(settings.dealGap), () => this.finish());
      // A module may hold the showdown too (a notice about the last card first).
      const held = step === 'showdown' && this.table.modules.hold('beforeShowdown', { hand: this.hand }, finish);
      if (!held) finish();
    }
  }

  dealNext() {
    if (!this.handInPlay()) return;
    const { stage, cards } = this.hand.dealStreet();
    this.table.broadcast('deal', (uid) => views.dealArgs(this.hand, uid, stage, cards));
    this.proceed();
  }

  /** Once betting is closed with two or more players in, their cards are turned up. */
  revealLiveHands() {
    if (this.revealed) return;
    this.revealed = true;
    for (const hp of this.hand.live()) {
      const args = { uid: hp.uid, seat: hp.seat, cards: [...hp.cards] };
      this.table.broadcast('showcard', (uid) => (uid === hp.uid ? null : args));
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
    this.turnDeadline = from + this.table.ms(this.table.settings.thinkTime);
    this.table.broadcast('moveturn', (uid) => views.moveTurnArgs(this.table, uid));
    if (!this.paused) this.armTurn();
  }

  armTurn() {
    const seat = this.hand.actorSeat;
    const uid = this.hand.player(seat).uid;
    this.schedule('turn', this.turnDeadline - this.sched.now(), () => this.onTimeout(seat));
    const bot = this.table.botFor(uid);
    if (bot) this.schedule('bot', this.table.settings.botDelayMs, () => this.botAct(seat, bot));
  }

  turnSecondsLeft() {
    if (!this.handInPlay() || this.hand.actorSeat < 0) return 0;
    const now = this.paused ? this.pausedAt : this.sched.now();
    return Math.max(0, Math.ceil((this.turnDeadline - now) / this.table.ms(1)));
  }

  botAct(seat, bot) {
    if (!this.handInPlay() || this.hand.actorSeat !== seat) return;
    const { kind, amount } = bot.decide(this.hand, seat);
    const err = this.act(bot.uid, kind, amount);
    if (err) this.act(bot.uid, this.hand.legal(seat).check ? 'check' : 'fold');
  }

  onTimeout(seat) {
    if (!this.handInPlay() || this.hand.actorSeat !== seat) return;
    const hp = this.hand.player(seat);
    const kind = this.hand.legal(seat).check ? 'check' : 'fold';
    this.act(hp.uid, kind, undefined, { timeout: true, timedOut: true });
  }

  /** An action of the acting player; returns an error code, 0 on success. */
  /** timeout: the server acts for the player; timedOut: because the turn ran out. */
  act(uid, kind, amount, { timeout = false, timedOut = false } = {}) {
    if (!this.handInPlay()) return errors.NO_HAND;
    const seat = this.hand.actorSeat;
    if (seat < 0 || this.hand.player(seat).uid !== uid) return errors.NOT_YOUR_TURN;
    const stage = this.hand.stage;
    const r = this.hand.apply(seat, kind, amount);
    if (r.err) return r.err;
    this.table.handAction(r.event, stage);
    this.cancel('turn');
    this.cancel('bot');
    if (!timeout || timedOut) this.table.turnEnded(uid, { timedOut });
    const { name, ...args } = r.event;
    this.table.broadcast(name, args);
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
    this.table.broadcast('fold', { seat: hp.seat, uid, pot: this.hand.totalPot() });
    if (this.hand.actorSeat !== actorBefore) {
      this.cancel('turn');
      this.cancel('bot');
      this.proceed();
    }
  }

  // ---- bought thinking time ----

  moreTimePrice(uid) {
    return this.table.settings.buyTimeFee * 2 ** (this.moreTimeBought.get(uid) || 0);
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
    this.turnDeadline += this.table.ms(this.table.settings.moreTime);
    if (!this.paused) this.armTurn();
    this.table.broadcast('moretime', {
      type: 112,
      uid: user.uid,
      seat: hp.seat,
      time: this.table.settings.moreTime,
      total: this.turnSecondsLeft(),
    });
    return { err: 0, price: this.moreTimePrice(user.uid) };
  }

  // ---- end of hand ----

  finish() {
    if (!this.handInPlay()) return;
    const result = this.hand.settle();
    this.table.modules.each('afterSettle', { hand: this.hand, result });
    this.table.handSettled(result);
    this.finished = { hand: this.hand, result, seen: new Set() };
    this.phase = 'gap';
    this.stats.hands += 1;
    this.stats.potTotal += result.pots.reduce((s, p) => s + p.amount, 0);
    this.table.broadcast('gameover', (uid) => views.gameOverArgs(this.table, this.finished, uid));
    this.schedule('gap', this.table.ms(this.table.settings.handGap), () => this.afterGap());
  }

  afterGap() {
    this.phase = 'idle';
    this.table.handOver();
    this.maybeStart();
  }

  /** Cards of a finished hand's player as `viewer` sees them. */
  cardsAfterHand(hp, viewer) {
    if (hp.uid === viewer) return [...hp.cards];
    const r = this.finished && this.finished.result.players.find((p) => p.uid === hp.uid);
    if ((r && r.shown) || this.revealedDuringHand(hp.uid)) return [...hp.cards];
    const mask = this.table.shownMask(hp.uid);
    if (mask) return views.maskedCards(hp.cards, mask);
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
