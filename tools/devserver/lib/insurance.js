'use strict';

const odds = require('./insurance-odds');
const { buildPots } = require('./pots');
const errors = require('./errors');

// All-in insurance as a room module. When betting closes with the board still to come, the
// one player whose hand leads may insure the pot against the next card: the offer lists the
// cards that beat the leader (lose outs) and that tie (tie outs); the leader picks outs and
// a premium, and the next card settles it. The premium is taken when the hand is settled;
// the payout comes from the house, whose balance is the room's insurance ledger, so table
// chips plus the ledger always equal what was bought.
//
// Rules left to the server (README, "All-in insurance"): the cost is the leader's stake in
// the contested pots; the payout ranges from 1 chip to the contested pot; a leader who
// bought at the flop must buy at the turn at least enough to win the flop premium back;
// 15 seconds to decide; offered again at the turn.

const TYPE = Object.freeze({
  MANY_LEADERS: 1,
  NO_OUTS: 2,
  BUYING: 3,
  DECLINED: 4,
  LEADING: 10,
  PAID: 11,
  TIED: 12,
  WON_POT: 13,
  OVERTAKEN: 14,
  BOUGHT: 20,
});
const MORE_TIME_TYPE = 111;
const MUST_BUY = 2;
const SETTLEMENT_GAP = 2; // seconds between a settlement's notice and the next offer
const FLOP = 4;

function isObject(v) {
  return v !== null && typeof v === 'object' && !Array.isArray(v);
}

class TableInsurance {
  constructor(room) {
    this.room = room;
    this.offer = null; // the offer waiting for the leader's decision
    this.lastBuyer = ''; // whose panel state is relayed this hand
    this.policies = []; // bought and not yet settled
    this.owed = new Map(); // uid -> { premiums, pays } of this hand, charged at settlement
    this.ledger = { premiums: 0, payouts: 0, entries: [] };
    this.gapTimer = null;
  }

  get rules() {
    return this.room.rules;
  }

  // ---- room hooks ----

  beforeStreet({ hand, runOut }, resume) {
    const settled = this.settleDealt(hand);
    if (!runOut || hand.streetCards(hand.stage + 1) !== 1 || hand.board.length < 3) return false;
    if (!settled) return this.offerTo(hand, resume);
    // The settlement's notice stays up a moment before the next offer covers it.
    this.gapTimer = this.room.scheduler.setTimeout(() => {
      this.gapTimer = null;
      if (!this.offerTo(hand, resume)) resume();
    }, this.room.ms(SETTLEMENT_GAP));
    return true;
  }

  /** The last card settles its policies; their notice stays up a moment before the result. */
  beforeShowdown({ hand }, resume) {
    if (!this.settleDealt(hand)) return false;
    this.gapTimer = this.room.scheduler.setTimeout(() => {
      this.gapTimer = null;
      resume();
    }, this.room.ms(SETTLEMENT_GAP));
    return true;
  }

  afterSettle({ hand, result }) {
    this.settleDealt(hand);
    for (const [uid, due] of this.owed) this.charge(hand, result, uid, due);
    this.owed.clear();
  }

  handOver() {
    this.closeOffer();
    this.policies = [];
    this.owed.clear();
    this.lastBuyer = '';
  }

  close() {
    if (this.gapTimer) this.room.scheduler.clearTimeout(this.gapTimer);
    this.closeOffer();
  }

  // ---- the offer ----

  offerTo(hand, resume) {
    const live = hand.live().map((p) => ({ uid: p.uid, cards: p.cards }));
    const leader = odds.leaderOf(live, hand.board, this.rules);
    if (!leader) return this.notice({ type: TYPE.MANY_LEADERS, uid: live[0].uid });
    const trailing = live.filter((h) => h !== leader);
    const outs = odds.nextCardOuts(leader, trailing, hand.board, this.rules);
    if (!outs.loseOuts.length && !outs.tieOuts.length) return this.notice({ type: TYPE.NO_OUTS, uid: leader.uid });
    if (this.room.bots.has(leader.uid)) return this.notice({ type: TYPE.DECLINED, uid: leader.uid });
    const { pot, cost } = this.stakes(hand, leader.uid);
    const rates = odds.winRates(live, hand.board, this.rules);
    const flopPremium = this.unrecovered(leader.uid);
    const args = {
      lose_outs: outs.loseOuts,
      tie_outs: outs.tieOuts,
      pot,
      cost,
      scope: [1, pot],
      must_buy: 0,
      room_state: hand.stage,
      outs_count: trailing.map((t) => ({ uid: t.uid, ct: outs.perPlayer.get(t.uid), win_rate: rates.get(t.uid) })),
      win_rate: rates.get(leader.uid),
      time: this.room.cfg.insuranceTime,
      uid: leader.uid,
      maxFiveRank: odds.valueOf(leader.cards, hand.board, this.rules),
    };
    this.offer = { args, hand, resume, deadline: 0, timer: null, moreTimeBought: false };
    this.mustRecover(flopPremium);
    this.lastBuyer = leader.uid;
    this.room.push(leader.uid, 'to_insurance', args);
    this.room.broadcast('show_insurance', (uid) => (uid === leader.uid ? null : args));
    this.armTimer(this.room.ms(args.time));
    this.broadcastBuying();
    return true;
  }

  /** A flop buyer must win the flop premium back at the turn, when the bounds allow it. */
  mustRecover(flopPremium) {
    if (!flopPremium) return;
    const args = this.offer.args;
    const scope = [flopPremium, args.scope[1]];
    const all = args.lose_outs.length + args.tie_outs.length;
    const b = this.bounds({ ...args, scope }, all);
    if (b.min > b.max) return;
    args.scope = scope;
    args.must_buy = MUST_BUY;
  }

  /** Premiums of this hand its payouts have not won back. */
  unrecovered(uid) {
    const due = this.ledgerThisHand(uid);
    return Math.max(0, due.premiums - due.pays);
  }

  ledgerThisHand(uid) {
    return this.owed.get(uid) || { premiums: 0, pays: 0 };
  }

  /** The leader's contested pots (chips nobody else can win left out) and stake in them. */
  stakes(hand, uid) {
    const pots = buildPots(hand.players.map((p) => ({ id: p.uid, contributed: p.contributed, folded: p.folded })));
    const contested = pots.filter((p) => p.eligible.includes(uid) && p.eligible.length > 1);
    const pot = contested.reduce((s, p) => s + p.amount, 0);
    const mine = hand.playerByUid(uid).contributed;
    const covered = Math.max(...hand.live().filter((p) => p.uid !== uid).map((p) => p.contributed));
    return { pot, cost: Math.min(mine, covered) };
  }

  bounds(args, selected) {
    return odds.premiumBounds({
      scope: args.scope,
      total: args.lose_outs.length + args.tie_outs.length,
      selected,
      pot: args.pot,
      atFlop: args.room_state === FLOP,
      variant: odds.variantOf(this.rules),
      kingThree: this.rules.type === 'king_three',
    });
  }

  armTimer(ms) {
    const offer = this.offer;
    if (offer.timer) this.room.scheduler.clearTimeout(offer.timer);
    offer.deadline = this.room.scheduler.now() + ms;
    offer.timer = this.room.scheduler.setTimeout(() => this.decline(offer.args.uid), ms);
  }

  secondsLeft() {
    if (!this.offer) return 0;
    return Math.max(0, Math.ceil((this.offer.deadline - this.room.scheduler.now()) / this.room.ms(1)));
  }

  broadcastBuying(only) {
    const args = { type: TYPE.BUYING, uid: this.offer.args.uid, time: this.secondsLeft() };
    if (only) this.room.push(only, 'insurance', args);
    else this.room.broadcast('insurance', (uid) => (uid === args.uid ? null : args));
  }

  /** Tells everyone and deals on: false, so nothing is held. */
  notice(args) {
    this.room.broadcast('insurance', args);
    return false;
  }

  closeOffer() {
    const offer = this.offer;
    if (!offer) return null;
    if (offer.timer) this.room.scheduler.clearTimeout(offer.timer);
    this.offer = null;
    return offer;
  }

  // ---- the leader's decision ----

  /** "insurance" {outs, amount}: returns an error code; nothing is charged on an error. */
  buy(uid, args) {
    const offer = this.offer;
    if (!offer || offer.args.uid !== uid) return errors.ILLEGAL_ACTION;
    if (!isObject(args) || !Array.isArray(args.outs) || !Number.isInteger(args.amount)) return errors.BAD_REQUEST;
    const offered = new Set([...offer.args.lose_outs, ...offer.args.tie_outs]);
    const outs = new Set(args.outs);
    if (!outs.size || outs.size !== args.outs.length || args.outs.some((c) => !offered.has(c))) return errors.BAD_REQUEST;
    if (offer.args.must_buy === MUST_BUY && outs.size !== offered.size) return errors.BAD_REQUEST;
    const b = this.bounds(offer.args, outs.size);
    if (args.amount < b.min || args.amount > b.max) return errors.BAD_REQUEST;
    this.insure(offer, outs, args.amount);
    return 0;
  }

  insure(offer, outs, amount) {
    this.closeOffer();
    const { args, hand } = offer;
    const ct = outs.size;
    const pay = odds.payout(amount, ct, odds.variantOf(this.rules));
    this.policies.push({ ...args, outs, amount, ct, payout: pay, card: hand.board.length });
    const due = this.ledgerThisHand(args.uid);
    this.owed.set(args.uid, { premiums: due.premiums + amount, pays: due.pays });
    this.room.broadcast('insurance', { type: TYPE.BOUGHT, uid: args.uid, ct, amount, pay });
    offer.resume();
  }

  /** "noinsurance", or the time ran out: a mandatory purchase buys its least. */
  decline(uid) {
    const offer = this.offer;
    if (!offer || offer.args.uid !== uid) return errors.ILLEGAL_ACTION;
    const { args } = offer;
    const all = new Set([...args.lose_outs, ...args.tie_outs]);
    if (args.must_buy === MUST_BUY) {
      this.insure(offer, all, this.bounds(args, all.size).min);
      return 0;
    }
    this.closeOffer();
    this.room.broadcast('insurance', { type: TYPE.DECLINED, uid });
    offer.resume();
    return 0;
  }

  /** "rsyncinsurance": the buyer's panel, relayed to everyone else. */
  relay(uid, args) {
    if (uid !== this.lastBuyer || !isObject(args)) return errors.ILLEGAL_ACTION;
    this.room.broadcast('rsync_insurance', (to) => (to === uid ? null : args));
    return 0;
  }

  /** "showinsurance": a watcher who closed the panel opens it again. */
  show(uid) {
    if (!this.offer || this.offer.args.uid === uid) return errors.ILLEGAL_ACTION;
    this.room.push(uid, 'show_insurance', { ...this.offer.args, time: this.secondsLeft() });
    this.broadcastBuying(uid);
    return 0;
  }

  /** A snapshot closes the client's panel: one sent while an offer is open brings it back
   * right after it (a player who comes back mid-offer can still decide). */
  snapshot(viewer) {
    if (!this.offer) return;
    this.room.scheduler.setTimeout(() => {
      if (!this.offer) return;
      if (viewer === this.offer.args.uid) this.room.push(viewer, 'to_insurance', { ...this.offer.args, time: this.secondsLeft() });
      else this.show(viewer);
    }, 0);
  }

  /** "moretime" {type: 111}: once an offer, at the room's price of thinking time. */
  moreTime(user) {
    const offer = this.offer;
    if (!offer || offer.args.uid !== user.uid || offer.moreTimeBought) return { err: errors.ILLEGAL_ACTION };
    const price = this.room.cfg.buyTimeFee;
    if (user.coins < price) return { err: errors.MORETIME_UNAFFORDABLE, price };
    user.coins -= price;
    offer.moreTimeBought = true;
    const added = this.room.cfg.moreTime;
    this.armTimer(offer.deadline - this.room.scheduler.now() + this.room.ms(added));
    const total = this.secondsLeft();
    const seat = this.room.seatOf(user.uid);
    this.room.broadcast('moretime', {
      type: MORE_TIME_TYPE,
      uid: user.uid,
      seat: seat ? seat.index : -1,
      time: added,
      total,
    });
    return { err: 0 };
  }

  // ---- settlement ----

  /** Policies whose card has been dealt are settled, each with its notice; true when any was. */
  settleDealt(hand) {
    const open = [];
    for (const policy of this.policies) {
      if (hand.board.length > policy.card) this.settle(policy, hand);
      else open.push(policy);
    }
    const settled = open.length < this.policies.length;
    this.policies = open;
    return settled;
  }

  settle(policy, hand) {
    const card = hand.board[policy.card];
    const base = { uid: policy.uid, ct: policy.ct, amount: policy.amount };
    if (policy.outs.has(card)) {
      const due = this.ledgerThisHand(policy.uid);
      this.owed.set(policy.uid, { premiums: due.premiums, pays: due.pays + policy.payout });
      this.room.broadcast('insurance', { ...base, type: TYPE.PAID, pay: policy.payout });
    } else if (policy.lose_outs.includes(card)) {
      this.room.broadcast('insurance', { ...base, type: TYPE.OVERTAKEN, touid: this.aheadOf(policy, hand) });
    } else if (policy.tie_outs.includes(card)) {
      this.room.broadcast('insurance', { ...base, type: TYPE.TIED });
    } else if (hand.board.length === hand.rules.streets.reduce((a, b) => a + b, 0)) {
      this.room.broadcast('insurance', { ...base, type: TYPE.WON_POT, pot: policy.pot });
    } else {
      this.room.broadcast('insurance', { ...base, type: TYPE.LEADING });
    }
  }

  /** Who overtook the insured player with the card just dealt. */
  aheadOf(policy, hand) {
    const board = hand.board.slice(0, policy.card + 1);
    const others = hand.live().filter((p) => p.uid !== policy.uid);
    let best = null;
    for (const p of others) {
      const v = odds.scoreOf(p.cards, board, this.rules);
      if (!best || v > best.v) best = { uid: p.uid, v };
    }
    return best ? best.uid : '';
  }

  /** Takes the premiums and pays the payouts of a player; a premium is taken only as far as
   * the player's chips go, so no stack ends below zero. */
  charge(hand, result, uid, due) {
    const player = result.players.find((p) => p.uid === uid);
    if (!player) return;
    const collected = Math.min(due.premiums, player.stack + due.pays);
    const change = due.pays - collected;
    player.stack += change;
    player.prize += change;
    player.insurance = { premium: collected, payout: due.pays };
    const hp = hand.playerByUid(uid);
    if (hp) hp.stack = player.stack;
    this.ledger.premiums += collected;
    this.ledger.payouts += due.pays;
    this.ledger.entries.push({ uid, premium: collected, payout: due.pays });
  }

  /** The house's balance: premiums taken less payouts paid. */
  balance() {
    return this.ledger.premiums - this.ledger.payouts;
  }

  state() {
    return { ...this.ledger, balance: this.balance(), offer: this.offer ? this.offer.args : null };
  }
}

function tableOf(conn) {
  const hooks = conn.room && conn.room.modules.get('insurance');
  return hooks && hooks.table;
}

function call(fn) {
  return (conn, args) => {
    const table = tableOf(conn);
    if (!table) return { err: errors.ILLEGAL_ACTION };
    return { err: fn(table, conn, args) };
  };
}

const INSURANCE = Object.freeze({
  name: 'insurance',
  calls: {
    insurance: call((t, conn, args) => t.buy(conn.user.uid, args)),
    noinsurance: call((t, conn) => t.decline(conn.user.uid)),
    rsyncinsurance: call((t, conn, args) => t.relay(conn.user.uid, args)),
    showinsurance: call((t, conn) => t.show(conn.user.uid)),
  },
  attach(room) {
    if (!room.cfg.insurance) return {};
    const table = new TableInsurance(room);
    return {
      table,
      beforeStreet: (ctx, resume) => table.beforeStreet(ctx, resume),
      beforeShowdown: (ctx, resume) => table.beforeShowdown(ctx, resume),
      afterSettle: (ctx) => table.afterSettle(ctx),
      snapshot: (viewer) => table.snapshot(viewer),
      handOver: () => table.handOver(),
      close: () => table.close(),
    };
  },
});

/** The insurance of a room, or null when the room plays without. */
function insuranceOf(room) {
  const hooks = room.modules.get('insurance');
  return (hooks && hooks.table) || null;
}

module.exports = { INSURANCE, TableInsurance, insuranceOf, TYPE, MORE_TIME_TYPE };
