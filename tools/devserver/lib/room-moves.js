'use strict';

const { Bot } = require('./bots');

// Methods of Room (lib/room.js mixes them in; `this` is the room): a match carries players
// between its tables with their chips, and the control routes set stacks and how the bots play.

class RoomMoves {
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
}

module.exports = { RoomMoves };
