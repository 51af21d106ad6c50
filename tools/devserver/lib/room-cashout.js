'use strict';

const errors = require('./errors');

// Methods of Room (lib/room.js mixes them in; `this` is the room): the early cash-out
// ("offscore").

class RoomCashOut {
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
}

module.exports = { RoomCashOut };
