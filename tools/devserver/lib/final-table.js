'use strict';

const views = require('./views');

// When the last tables of a multi-table tournament come together, the final table waits
// finalWait seconds before it deals again (after the hand it may be playing), so the players
// moved there sit down before the final starts; its people see "match_room_status" 15
// (waiting for the final).

class FinalTableWait {
  constructor(tournament) {
    this.t = tournament;
    this.due = false; // the wait starts once the final table's running hand is over
    this.waiting = false;
    this.timer = null;
  }

  /** The final table has formed. */
  begin(room) {
    if (!this.t.cfg.finalWait) return;
    this.due = true;
    if (!room.dealer.handInPlay()) this.start(room);
  }

  /** After each hand of the final table: a wait that was due starts now. */
  handOver(room) {
    if (this.due) this.start(room);
  }

  start(room) {
    this.due = false;
    this.waiting = true;
    this.timer = this.t.scheduler.setTimeout(() => this.end(room), this.t.ms(this.t.cfg.finalWait));
    room.broadcast('look', (uid) => views.roomSnapshot(room, uid));
  }

  end(room) {
    this.timer = null;
    this.waiting = false;
    room.dealer.maybeStart();
  }

  stop() {
    if (this.timer) this.t.scheduler.clearTimeout(this.timer);
    this.timer = null;
    this.due = false;
    this.waiting = false;
  }
}

module.exports = { FinalTableWait };
