'use strict';

// Timers behind one small interface, so the room can run on real time in the server and
// on virtual time in tests (a whole hand in microseconds, no sleeps).

/** onError receives what a timer callback threw: one bad timer must not stop the server. */
function realScheduler(onError = (e) => process.stderr.write(`[devserver] timer failed ${e.stack}\n`)) {
  const guarded = (fn) => () => {
    try {
      fn();
    } catch (e) {
      onError(e);
    }
  };
  return {
    now: () => Date.now(),
    setTimeout: (fn, ms) => setTimeout(guarded(fn), Math.max(0, ms)),
    clearTimeout: (handle) => clearTimeout(handle),
  };
}

/** Timers that fire only when the test advances the clock. */
function virtualScheduler(start = 1_700_000_000_000) {
  let now = start;
  let nextId = 1;
  const timers = new Map();

  function due() {
    let first = null;
    for (const t of timers.values()) {
      if (!first || t.at < first.at || (t.at === first.at && t.id < first.id)) first = t;
    }
    return first;
  }

  return {
    now: () => now,
    setTimeout(fn, ms) {
      const id = nextId++;
      timers.set(id, { id, at: now + Math.max(0, ms), fn });
      return id;
    },
    clearTimeout(id) {
      timers.delete(id);
    },
    /** Run every timer due within `ms` from now, in time order. */
    advance(ms) {
      const until = now + ms;
      for (let t = due(); t && t.at <= until; t = due()) {
        timers.delete(t.id);
        now = t.at;
        t.fn();
      }
      now = until;
    },
    /** Run timers until `done()` holds or `maxTimers` have fired; returns done(). */
    runUntil(done, maxTimers = 100_000) {
      for (let n = 0; n < maxTimers && !done(); n++) {
        const t = due();
        if (!t) break;
        timers.delete(t.id);
        now = t.at;
        t.fn();
      }
      return done();
    },
    pending: () => timers.size,
  };
}

module.exports = { realScheduler, virtualScheduler };
