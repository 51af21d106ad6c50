'use strict';

const { insuranceOf } = require('./insurance');
const errors = require('./errors');

// Methods of Room (lib/room.js mixes them in; `this` is the room): every user's chips at this
// table, buying in and topping up, chips a tournament sells, and the room's chip count.

class RoomChips {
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

module.exports = { RoomChips };
