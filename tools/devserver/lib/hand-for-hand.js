'use strict';

const views = require('./views');

// On the bubble (one elimination from the money) the tables of a multi-table tournament deal
// hand for hand: a table whose hand is over waits until every other table's hand is over too,
// so nobody reaches the money by stalling at a slow table. A waiting table hears a snapshot
// with "match_room_status" 5 (waiting for all tables to deal).

class HandForHand {
  constructor(tournament) {
    this.t = tournament;
    this.waiting = new Set(); // tables whose hand of this round is over
  }

  active() {
    const t = this.t;
    return t.isMtt && t.state === 'running' && t.tables().length > 1 && t.aliveCount() === t.prizes().length + 1;
  }

  mayDeal(room) {
    return !this.waiting.has(room.id);
  }

  resting(room) {
    return this.waiting.has(room.id);
  }

  /** A table's hand is over: it waits for the round, or the round ends and all deal again. */
  handOver(room) {
    if (!this.active()) {
      this.release();
      return;
    }
    this.waiting.add(room.id);
    if (this.t.tables().some((r) => !this.waiting.has(r.id) && r.dealer.handInPlay())) {
      room.broadcast('look', (uid) => views.roomSnapshot(room, uid));
      return;
    }
    this.release();
  }

  /** The places changed away from the bubble: nobody waits any more. */
  check() {
    if (!this.active()) this.release();
  }

  release() {
    if (!this.waiting.size) return;
    this.waiting.clear();
    for (const room of this.t.tables()) room.dealer.maybeStart();
  }
}

module.exports = { HandForHand };
