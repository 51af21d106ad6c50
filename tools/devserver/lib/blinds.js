'use strict';

// Blind levels over time. A cash room has one level for ever; a match raises the blinds
// level by level. A new level applies from the next hand, never within one.

class BlindLevels {
  /**
   * levels: [{ smallBlind, bigBlind, ante, seconds }], the last lasting for ever; ms turns
   * seconds into the scheduler's milliseconds (the room's time scale).
   */
  constructor(levels, { scheduler, ms = (s) => s * 1000 }) {
    if (!Array.isArray(levels) || levels.length === 0) throw new Error('blind levels need at least one level');
    for (const l of levels) {
      if (!(Number.isInteger(l.bigBlind) && l.bigBlind > 0 && Number.isInteger(l.smallBlind) && l.smallBlind >= 0)) {
        throw new Error('a blind level needs integer smallBlind and bigBlind');
      }
    }
    this.levels = levels.map((l) => ({ ante: 0, seconds: 0, ...l }));
    this.scheduler = scheduler;
    this.ms = ms;
    this.startedAt = scheduler.now();
    this.pausedAt = null;
  }

  /** One level that never changes. */
  static fixed({ smallBlind, bigBlind, ante = 0 }, deps) {
    return new BlindLevels([{ smallBlind, bigBlind, ante }], deps);
  }

  /** Start the clock again from the first level (a match that begins when it is full). */
  restart() {
    this.startedAt = this.scheduler.now();
    this.pausedAt = null;
  }

  /** Stop the clock (a tournament break): the level in force stays until resume(). */
  pause() {
    if (this.pausedAt === null) this.pausedAt = this.scheduler.now();
  }

  resume() {
    if (this.pausedAt === null) return;
    this.startedAt += this.scheduler.now() - this.pausedAt;
    this.pausedAt = null;
  }

  /** Move the clock on by `seconds` of level time. */
  advance(seconds) {
    this.startedAt -= this.ms(seconds);
  }

  clock() {
    return this.pausedAt ?? this.scheduler.now();
  }

  /** Index of the level in force now. */
  index() {
    let at = this.startedAt;
    for (let i = 0; i < this.levels.length - 1; i++) {
      at += this.ms(this.levels[i].seconds);
      if (this.clock() < at) return i;
    }
    return this.levels.length - 1;
  }

  /** The blinds of the level in force now: { smallBlind, bigBlind, ante }. */
  current() {
    const { smallBlind, bigBlind, ante } = this.levels[this.index()];
    return { smallBlind, bigBlind, ante };
  }

  /** Seconds until the next level; 0 on the last. */
  secondsToNext() {
    const i = this.index();
    if (i === this.levels.length - 1) return 0;
    let end = this.startedAt;
    for (let k = 0; k <= i; k++) end += this.ms(this.levels[k].seconds);
    return Math.ceil((end - this.clock()) / this.ms(1));
  }
}

module.exports = { BlindLevels };
