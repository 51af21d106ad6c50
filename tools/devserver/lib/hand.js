'use strict';

const { shuffledDeck } = require('./cards');
const { HOLDEM } = require('./rules/holdem');
const { buildPots, awardPots } = require('./pots');
const errors = require('./errors');

// One hand as a synchronous state machine. It knows nothing about time, sockets or seats
// outside the hand: the room asks it what is legal, applies actions and deals streets when
// the hand says a betting round is over. The game's rules (lib/rules) give the deck, the
// hole cards, the streets, the evaluator and the betting limit.

/** Stage numbers carried by "deal" events. */
const STAGE = Object.freeze({ PREFLOP: 3, FLOP: 4, TURN: 5, RIVER: 6, SHOWDOWN: 7 });

class Hand {
  /**
   * players: [{ seat, uid, stack }] of the seats dealt in (two or more, stacks above 0).
   * dealerSeat must be one of their seats. deck may be given for tests, else the game's deck
   * is shuffled with rng.
   */
  constructor({ players, dealerSeat, smallBlind, bigBlind, ante = 0, rng, deck, rules = HOLDEM }) {
    if (players.length < 2) throw new Error('a hand needs two players');
    this.players = [...players]
      .sort((a, b) => a.seat - b.seat)
      .map((p) => ({
        seat: p.seat,
        uid: p.uid,
        stack: p.stack,
        startStack: p.stack,
        bet: 0,
        contributed: 0,
        returned: 0,
        folded: false,
        allIn: false,
        acted: false,
        lastActedBet: 0,
        lastAct: '',
        cards: [],
      }));
    this.bySeat = new Map(this.players.map((p) => [p.seat, p]));
    if (!this.bySeat.has(dealerSeat)) throw new Error('dealer seat is not in the hand');
    this.dealerSeat = dealerSeat;
    this.smallBlind = smallBlind;
    this.bigBlind = bigBlind;
    this.ante = ante;
    this.rules = rules;
    this.lastStage = STAGE.PREFLOP + rules.streets.length;
    this.deck = deck ? [...deck] : shuffledDeck(rng, rules.deck());
    this.board = [];
    this.stage = STAGE.PREFLOP;
    this.currentBet = 0;
    this.minRaise = bigBlind;
    this.actorSeat = -1;
    this.firstTurnOfStreet = true;
    this.result = null;
    this.start();
  }

  /** Seats clockwise from the one after `seat`, all players of the hand. */
  seatsAfter(seat) {
    const seats = this.players.map((p) => p.seat);
    const i = seats.findIndex((s) => s > seat);
    const from = i < 0 ? 0 : i;
    return [...seats.slice(from), ...seats.slice(0, from)];
  }

  player(seat) {
    return this.bySeat.get(seat);
  }

  playerByUid(uid) {
    return this.players.find((p) => p.uid === uid);
  }

  live() {
    return this.players.filter((p) => !p.folded);
  }

  canAct() {
    return this.players.filter((p) => !p.folded && !p.allIn);
  }

  totalPot() {
    return this.players.reduce((sum, p) => sum + p.contributed, 0);
  }

  put(p, amount) {
    const chips = Math.min(amount, p.stack);
    p.stack -= chips;
    p.bet += chips;
    p.contributed += chips;
    if (p.stack === 0) p.allIn = true;
    return chips;
  }

  start() {
    if (this.ante > 0) {
      for (const p of this.players) {
        const chips = Math.min(this.ante, p.stack);
        p.stack -= chips;
        p.contributed += chips;
        if (p.stack === 0) p.allIn = true;
      }
    }
    const order = this.seatsAfter(this.dealerSeat);
    // Heads-up the button posts the small blind and acts first before the flop.
    const sbSeat = this.players.length === 2 ? this.dealerSeat : order[0];
    const bbSeat = this.seatsAfter(sbSeat)[0];
    this.sbSeat = sbSeat;
    this.bbSeat = bbSeat;
    this.put(this.player(sbSeat), this.smallBlind);
    this.put(this.player(bbSeat), this.bigBlind);
    this.currentBet = Math.max(this.bigBlind, ...this.players.map((p) => p.bet));
    for (let round = 0; round < this.rules.holeCards; round++) {
      for (const seat of this.seatsAfter(this.dealerSeat)) {
        this.player(seat).cards.push(this.deck.shift());
      }
    }
    this.actorSeat = this.nextActor(bbSeat);
    if (this.roundComplete()) this.actorSeat = -1;
  }

  /** The next seat after `seat` that still has a decision, or -1. */
  nextActor(seat) {
    for (const s of this.seatsAfter(seat)) {
      const p = this.player(s);
      if (!p.folded && !p.allIn) return s;
    }
    return -1;
  }

  roundComplete() {
    if (this.live().length <= 1) return true;
    const acting = this.canAct();
    if (acting.length === 0) return true;
    if (acting.length === 1 && acting[0].bet >= this.currentBet) return true;
    return acting.every((p) => p.acted && p.bet === this.currentBet);
  }

  /** Whether a raise is open to this player: unacted, or re-opened by a full raise since. */
  raiseOpen(p) {
    const others = this.canAct().filter((o) => o !== p);
    if (others.length === 0) return false;
    return !p.acted || this.currentBet - p.lastActedBet >= this.minRaise;
  }

  /**
   * What the player in `seat` may do now: { check, call, all_in, raise: [min, max] | [] }.
   * "call" is the chips a call puts in (capped by the stack).
   */
  legal(seat) {
    const p = this.player(seat);
    if (!p || p.folded || p.allIn || seat !== this.actorSeat) {
      return { check: false, call: 0, all_in: false, raise: [] };
    }
    const toCall = Math.max(0, this.currentBet - p.bet);
    const open = this.raiseOpen(p);
    const total = p.bet + p.stack;
    const most = this.rules.maxBet(this, p);
    const minTotal = this.currentBet + this.minRaise;
    // A raise that takes the whole stack is offered as the all-in instead.
    const raise = open && most >= minTotal && (most > minTotal || most < total) ? [minTotal, most] : [];
    const allInOpen = open && total > this.currentBet && total <= most;
    const allIn = p.stack > 0 && (p.stack <= toCall || allInOpen);
    return { check: toCall === 0, call: Math.min(toCall, p.stack), all_in: allIn, raise };
  }

  /**
   * Apply an action of the acting player: kind is fold, check, call, raise or all_in;
   * amount is the raise total for raise. Returns { err } or { event } where event is
   * { name, seat, uid, call, raise, pr_chips, bankroll, pot }.
   */
  apply(seat, kind, amount) {
    if (this.result) return { err: errors.NO_HAND };
    if (seat !== this.actorSeat) return { err: errors.NOT_YOUR_TURN };
    const p = this.player(seat);
    const legal = this.legal(seat);
    const toCall = Math.max(0, this.currentBet - p.bet);
    let name = kind;
    let added = 0;
    let raisedTo = 0;
    switch (kind) {
      case 'fold':
        p.folded = true;
        break;
      case 'check':
        if (!legal.check) return { err: errors.ILLEGAL_ACTION };
        break;
      case 'call':
        if (toCall === 0) return { err: errors.ILLEGAL_ACTION };
        added = this.put(p, toCall);
        break;
      case 'raise': {
        const total = Number(amount);
        if (!Number.isInteger(total)) return { err: errors.ILLEGAL_ACTION };
        if (legal.all_in && total >= p.bet + p.stack) return this.apply(seat, 'all_in');
        if (legal.raise.length < 2 || total < legal.raise[0] || total > legal.raise[1]) {
          return { err: errors.ILLEGAL_ACTION };
        }
        added = this.put(p, total - p.bet);
        this.raiseTo(p.bet);
        raisedTo = p.bet;
        break;
      }
      case 'all_in':
        if (!legal.all_in) return { err: errors.ILLEGAL_ACTION };
        added = this.put(p, p.stack);
        if (p.bet > this.currentBet) {
          this.raiseTo(p.bet);
          raisedTo = p.bet;
        }
        break;
      default:
        return { err: errors.ILLEGAL_ACTION };
    }
    // A call or raise that empties the stack is shown as an all-in.
    if (p.allIn && kind !== 'fold') name = 'all_in';
    p.acted = true;
    p.lastActedBet = this.currentBet;
    p.lastAct = name;
    this.firstTurnOfStreet = false;
    const event = {
      name,
      seat,
      uid: p.uid,
      call: added,
      raise: raisedTo,
      pr_chips: p.bet,
      bankroll: p.stack,
      pot: this.totalPot(),
    };
    this.actorSeat = this.roundComplete() ? -1 : this.nextActor(seat);
    return { event };
  }

  /** A player leaves out of turn: folded, and the turn ends if nobody else is left to act. */
  foldOutOfTurn(seat) {
    const p = this.player(seat);
    if (!p || p.folded || this.result) return;
    p.folded = true;
    p.lastAct = 'fold';
    if (this.actorSeat >= 0 && this.roundComplete()) this.actorSeat = -1;
  }

  raiseTo(total) {
    const size = total - this.currentBet;
    // Only a full raise moves the minimum; a short all-in does not re-open the betting.
    if (size >= this.minRaise) this.minRaise = size;
    this.currentBet = total;
  }

  /**
   * What the room must do next: 'turn' (actorSeat decides), 'street' (deal the next street),
   * 'showdown' or 'uncontested' (settle).
   */
  next() {
    if (this.result) return 'done';
    if (this.live().length === 1) return 'uncontested';
    if (this.actorSeat >= 0) return 'turn';
    return this.stage === this.lastStage ? 'showdown' : 'street';
  }

  /** Bets of a finished round go to the pots; an unmatched top bet goes back to its owner. */
  collectBets() {
    const bets = this.players.map((p) => p.bet).sort((a, b) => b - a);
    if (bets[0] > (bets[1] || 0)) {
      const top = this.players.find((p) => p.bet === bets[0]);
      const back = bets[0] - (bets[1] || 0);
      top.stack += back;
      top.contributed -= back;
      top.returned += back;
      if (top.stack > 0) top.allIn = false;
    }
    for (const p of this.players) p.bet = 0;
  }

  /** Whether betting is over for the hand while two or more players are still in. */
  runningOut() {
    return this.live().length > 1 && this.canAct().length <= 1;
  }

  /** Deal the next street: returns { stage, cards }. */
  dealStreet() {
    this.collectBets();
    const stage = this.stage + 1;
    const cards = this.deck.splice(0, this.streetCards(stage));
    this.board.push(...cards);
    this.stage = stage;
    this.currentBet = 0;
    this.minRaise = this.bigBlind;
    this.firstTurnOfStreet = true;
    for (const p of this.players) {
      p.acted = false;
      p.lastActedBet = 0;
      if (!p.folded && !p.allIn) p.lastAct = '';
    }
    this.actorSeat = this.runningOut() ? -1 : this.nextActor(this.dealerSeat);
    if (this.actorSeat >= 0 && this.roundComplete()) this.actorSeat = -1;
    return { stage, cards };
  }

  streetCards(stage) {
    return this.rules.streets[stage - STAGE.FLOP];
  }

  /** Cards that were not dealt because the hand ended early, street by street. */
  undealtStreets() {
    const streets = [];
    let at = 0;
    for (let stage = this.stage + 1; stage <= this.lastStage; stage++) {
      streets.push({ stage, cards: this.deck.slice(at, at + this.streetCards(stage)) });
      at += this.streetCards(stage);
    }
    return streets;
  }

  /** Best hand of a player with the current board, or null before there is one. */
  bestHand(p) {
    return this.rules.evaluate(p.cards, this.board);
  }

  /**
   * Settle the hand. Returns { showdown, pots: [{ amount, eligible, winners }],
   * players: [{ seat, uid, chips, prize, won, stack, hand, shown }] } where chips is
   * what the player put in (uncalled chips included) and prize what came back to them.
   */
  settle() {
    if (this.result) return this.result;
    this.collectBets();
    const live = this.live();
    const showdown = live.length > 1;
    const hands = new Map(live.map((p) => [p.uid, showdown ? this.bestHand(p) : null]));
    const pots = buildPots(
      this.players.map((p) => ({ id: p.uid, contributed: p.contributed, folded: p.folded })),
    );
    const order = this.seatsAfter(this.dealerSeat).map((s) => this.player(s).uid);
    const { pots: awarded, prizes } = awardPots(pots, (uid) => hands.get(uid)?.score ?? 0, order);
    const players = this.players.map((p) => {
      const won = prizes.get(p.uid) || 0;
      p.stack += won;
      return {
        seat: p.seat,
        uid: p.uid,
        chips: p.contributed + p.returned,
        prize: won + p.returned,
        won,
        stack: p.stack,
        folded: p.folded,
        hand: showdown && !p.folded ? hands.get(p.uid) : null,
        shown: showdown && !p.folded,
      };
    });
    this.actorSeat = -1;
    this.result = { showdown, pots: awarded, players };
    return this.result;
  }
}

module.exports = { Hand, STAGE };
