'use strict';

const errors = require('./errors');

// Rebuys and add-ons of a tournament. While the level is below limitLevel − 1 an entrant
// may rebuy a starting stack (rebuyCount times, rebuyFee coins each); at the last level
// before the limit, add on one and a half stacks (addOn times, addOnFee coins each). The
// chips come into play from the next hand; the fees go into the prize pool.
//
// A person who loses every chip while a purchase is still allowed is offered it ("to_rebuy"
// or "to_addon") and keeps the seat for reliveSeconds: buying plays on, "nobuy" or the end of
// the window puts the player out with the place of that moment.

const KINDS = ['rebuy', 'addon'];

class Rebuys {
  constructor(tournament) {
    this.t = tournament;
    this.windows = new Map(); // uid -> timer of an open relive offer
  }

  get cfg() {
    return this.t.cfg;
  }

  /** What `kind` costs and brings the entrant now: { fee, chips }, or null when not allowed. */
  offer(entrant, kind) {
    const { cfg } = this;
    const lv = this.t.level();
    if (kind === 'rebuy' && lv < cfg.limitLevel - 1 && entrant.rebuys < cfg.rebuyCount) {
      return { fee: cfg.rebuyFee, chips: cfg.startBankroll };
    }
    if (kind === 'addon' && lv === cfg.limitLevel - 1 && entrant.addons < cfg.addOn) {
      return { fee: cfg.addOnFee, chips: Math.trunc(cfg.startBankroll * 1.5) };
    }
    return null;
  }

  /** The "rebuy" / "addon" call: { err, ret }. */
  buy(user, kind) {
    const entrant = this.t.entrants.get(user.uid);
    if (!KINDS.includes(kind) || !entrant || entrant.place || this.t.state !== 'running' || this.t.poolFrozen) {
      return { err: errors.BAD_REQUEST };
    }
    const offer = this.offer(entrant, kind);
    if (!offer) return { err: errors.BAD_REQUEST };
    if (user.coins < offer.fee) return { err: errors.NOT_ENOUGH_COINS };
    user.coins -= offer.fee;
    this.t.pool += offer.fee;
    this.t.chipsIssued += offer.chips;
    if (kind === 'rebuy') entrant.rebuys += 1;
    else entrant.addons += 1;
    this.closeWindow(user.uid);
    const room = this.t.tableOf(entrant);
    room.addChips(user.uid, offer.chips);
    room.dealer.maybeStart();
    return { err: 0, ret: { bankroll: room.tableBankroll(user.uid), coins: user.coins } };
  }

  /** An entrant without chips after a hand: offered a way back, or out. */
  busted(entrant) {
    const kind = entrant.bot || this.t.poolFrozen ? null : KINDS.find((k) => this.offer(entrant, k));
    if (!kind) {
      this.t.eliminate(entrant.user.uid);
      return;
    }
    const uid = entrant.user.uid;
    const timer = this.t.scheduler.setTimeout(() => this.lapse(uid), this.t.ms(this.cfg.reliveSeconds));
    this.windows.set(uid, timer);
    this.t.tableOf(entrant).push(uid, kind === 'rebuy' ? 'to_rebuy' : 'to_addon', {});
  }

  waiting(uid) {
    return this.windows.has(uid);
  }

  /** "nobuy": the offer refused, the player is out now. */
  decline(user) {
    if (!this.waiting(user.uid)) return { err: 0 };
    this.lapse(user.uid);
    return { err: 0 };
  }

  lapse(uid) {
    if (!this.closeWindow(uid) || this.t.state !== 'running') return;
    this.t.eliminate(uid);
    this.t.afterPlacesChanged();
  }

  closeWindow(uid) {
    const timer = this.windows.get(uid);
    if (timer === undefined) return false;
    this.t.scheduler.clearTimeout(timer);
    this.windows.delete(uid);
    return true;
  }

  /** Players the control interface busted while in a hand lose their chips once it is over. */
  applyControlBusts(room) {
    for (const seat of room.seats) {
      const e = seat && this.t.entrants.get(seat.uid);
      if (e && e.bustAfterHand) {
        e.bustAfterHand = false;
        this.removeChips(room, seat.uid);
      }
    }
  }

  removeChips(room, uid) {
    const acc = room.account(uid);
    this.t.chipsRemoved += acc.bankroll + acc.pending;
    acc.bankroll = 0;
    acc.pending = 0;
  }

  /**
   * Players lose every chip at once (between hands) or after their hand, and go out as from
   * a lost hand (a person may be offered a rebuy): `uids`, else the first `count` bots.
   */
  bust({ uids, count = 1 }) {
    if (this.t.state !== 'running') throw new Error(`${this.t.id} is not running`);
    const alive = [...this.t.entrants.values()].filter((e) => e.place === 0 && !e.bustAfterHand && !this.waiting(e.user.uid));
    const chosen = uids ? alive.filter((e) => uids.includes(e.user.uid)) : alive.filter((e) => e.bot).slice(0, count);
    const idle = new Set();
    for (const e of chosen) {
      const room = this.t.tableOf(e);
      if (room.dealer.handInPlay()?.playerByUid(e.user.uid)) e.bustAfterHand = true;
      else {
        this.removeChips(room, e.user.uid);
        idle.add(room);
      }
    }
    for (const room of idle) if (this.t.state === 'running' && !room.dealer.handInPlay()) this.t.afterHand(room);
    return chosen.map((e) => e.user.uid);
  }

  close() {
    for (const timer of this.windows.values()) this.t.scheduler.clearTimeout(timer);
    this.windows.clear();
  }
}

module.exports = { Rebuys };
