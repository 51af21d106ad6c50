'use strict';

// The breaks of a multi-table tournament: every breakEvery seconds of play the tables rest
// breakSeconds, together, at the end of each stretch (so with the defaults five minutes to
// the full hour). A table in a hand when the break begins finishes it first. The blind
// clock stops during the break.

class Breaks {
  constructor(tournament) {
    this.t = tournament;
    this.on = false;
    this.endsAt = 0;
    this.timer = null;
    this.told = new Set(); // tables told about the running break
  }

  get cfg() {
    return this.t.cfg;
  }

  enabled() {
    return this.t.isMtt && this.cfg.breakEvery > 0;
  }

  /** Arm the next break: one stretch of play from now. */
  schedule() {
    if (!this.enabled()) return;
    this.clear();
    this.timer = this.t.scheduler.setTimeout(() => this.begin(), this.t.ms(this.cfg.breakEvery - this.cfg.breakSeconds));
  }

  /** `seconds`: the break's length, the configured one unless a test asks for another. */
  begin(seconds = this.cfg.breakSeconds) {
    if (this.t.state !== 'running' || this.on) return;
    this.clear();
    this.on = true;
    this.endsAt = this.t.scheduler.now() + this.t.ms(seconds);
    this.t.match.blinds.pause();
    for (const room of this.t.tables()) if (!room.dealer.handInPlay()) this.tell(room);
    this.timer = this.t.scheduler.setTimeout(() => this.end(), this.t.ms(seconds));
  }

  /** A table between hands during the break rests, and its players hear for how long. */
  tell(room) {
    if (!this.on || this.told.has(room.id)) return;
    this.told.add(room.id);
    room.broadcast('half_break', { ct: this.secondsLeft() });
  }

  resting(room) {
    return this.on && this.told.has(room.id);
  }

  secondsLeft() {
    return this.on ? Math.max(0, Math.ceil((this.endsAt - this.t.scheduler.now()) / this.t.ms(1))) : 0;
  }

  end() {
    if (!this.on) return;
    this.on = false;
    this.told.clear();
    this.t.match.blinds.resume();
    this.schedule();
    for (const room of this.t.tables()) room.dealer.maybeStart();
  }

  clear() {
    if (this.timer) this.t.scheduler.clearTimeout(this.timer);
    this.timer = null;
  }

  stop() {
    this.clear();
    if (this.on) this.t.match.blinds.resume();
    this.on = false;
    this.told.clear();
  }
}

module.exports = { Breaks };
