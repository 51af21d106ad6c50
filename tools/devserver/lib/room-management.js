'use strict';

const errors = require('./errors');

// Methods of Room (lib/room.js mixes them in; `this` is the room): the owner's hand on the
// players: the players list, entry, seat and talk limits, standing a player up, sending one
// out.

class RoomManagement {
  /** Bars `uid` from talking (or lets them talk again) and tells the room ("notalking"). */
  barTalking(uid, barred) {
    if (barred) this.talkBarred.add(uid);
    else this.talkBarred.delete(uid);
    const user = this.visitors.get(uid) || this.sessions.user(uid);
    this.broadcast('notalking', { uid, name: user ? user.name : '', type: barred ? 1 : 0 });
    return barred;
  }

  /** The owner's players list ("gamerlist" type 2): everybody who has been in, with their limits. */
  playersList() {
    const list = [];
    for (const [uid, user] of this.visitors) {
      if (uid === this.cfg.owner.uid) continue;
      list.push({
        uid,
        name: user.name,
        avatar: user.avatar,
        in_room: this.members.has(uid),
        seat: this.seatOf(uid) ? this.seatOf(uid).index : -1,
        enter_limit: this.barred.has(uid) ? 1 : 0,
        seat_limit: this.seatBarred.has(uid) ? 1 : 0,
        talk_limit: this.talkBarred.has(uid) ? 1 : 0,
      });
    }
    return list;
  }

  /**
   * Switches one of a player's limits ('enter', 'seat' or 'talk'). Barring entry keeps a player
   * who is in the room there until they leave; barring the seat keeps a seated player seated
   * until they stand up. Returns an error code.
   */
  setLimit(kind, uid, on) {
    if (!this.visitors.has(uid) || uid === this.cfg.owner.uid) return errors.BAD_REQUEST;
    const set = { enter: this.barred, seat: this.seatBarred }[kind];
    if (kind === 'talk') this.barTalking(uid, on);
    else if (!set) return errors.BAD_REQUEST;
    else if (on) set.add(uid);
    else set.delete(uid);
    return 0;
  }

  /** The owner stands a seated player up; their chips stay theirs. Returns an error code. */
  standUpByOwner(uid) {
    const seat = this.seatOf(uid);
    if (!seat) return errors.NOT_SEATED;
    this.broadcast('standup', { uid, name: seat.user.name, where: seat.index });
    return this.unseat(uid, 0);
  }

  /**
   * The owner sends a player out of the room: they stand up (a running hand is folded), the
   * room hears it and the player is told goodbye. Their chips stay on their account, as when
   * they leave by themselves. Returns an error code.
   */
  kickOut(uid) {
    const user = this.members.get(uid);
    if (!user || uid === this.cfg.owner.uid) return errors.BAD_REQUEST;
    if (this.seatOf(uid)) this.unseat(uid, 0);
    this.broadcast('kickout', { uid, name: user.name });
    this.push(uid, 'bye', { type: 3 });
    this.leave(uid);
    if (this.out.evict) this.out.evict(uid, this.id);
    return 0;
  }
}

module.exports = { RoomManagement };
