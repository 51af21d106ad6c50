'use strict';

const { STATE } = require('./seat-state');
const errors = require('./errors');

// Methods of Room (lib/room.js mixes them in; `this` is the room): buy-ins and entries that
// wait for the owner's decision; a request the owner leaves unanswered runs out as a refusal.

class RoomAudits {
  auditTimer(uid) {
    return this.scheduler.setTimeout(() => this.decide(uid, false), this.ms(this.cfg.auditTime));
  }

  /** The owner decides on the buy-in; the request runs out as a refusal. */
  askOwner(user, amount) {
    const timer = this.auditTimer(user.uid);
    const seat = this.seatOf(user.uid);
    this.audits.set(user.uid, { kind: 'buyin', user, amount, timer, stateBefore: seat ? seat.state : 0 });
    if (seat) this.setState(seat, STATE.AUDITING);
    this.push(user.uid, 'unaudit_countdown', { uid: user.uid, sec: this.cfg.auditTime });
    this.tellOwnerAudits();
  }

  /** A newcomer asks to come in; asking again while waiting changes nothing. */
  askEntry(user) {
    if (this.audits.has(user.uid)) return;
    this.audits.set(user.uid, { kind: 'entry', user, timer: this.auditTimer(user.uid) });
    this.tellOwnerAudits();
  }

  tellOwnerAudits() {
    this.push(this.cfg.owner.uid, 'un_audit', { ids: this.auditIds() });
  }

  auditIds() {
    return [...this.audits.keys()];
  }

  /** The owner's answer (or the time-out): returns an error code. */
  decide(uid, passed) {
    const request = this.audits.get(uid);
    if (!request) return errors.BAD_REQUEST;
    this.scheduler.clearTimeout(request.timer);
    this.audits.delete(uid);
    if (request.kind === 'entry') {
      // The newcomer is not in the room to hear it: a pass lets the next entry in.
      if (passed) this.admitted.add(uid);
      this.tellOwnerAudits();
      return 0;
    }
    const seat = this.seatOf(uid);
    if (seat && seat.state === STATE.AUDITING) this.setState(seat, request.stateBefore);
    if (passed) this.credit(request.user, request.amount);
    else {
      request.user.coins += this.cfg.rake; // nothing bought, nothing charged
      this.push(uid, 'un_pass', { uid });
    }
    this.tellOwnerAudits();
    return 0;
  }
}

module.exports = { RoomAudits };
