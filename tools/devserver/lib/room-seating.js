'use strict';

const { STATE } = require('./seat-state');
const views = require('./views');
const errors = require('./errors');

// Methods of Room (lib/room.js mixes them in; `this` is the room): sitting down and standing
// up, and sitting out: away (hanging), back (ready) and the kept seat that runs out.

class RoomSeating {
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
}

module.exports = { RoomSeating };
