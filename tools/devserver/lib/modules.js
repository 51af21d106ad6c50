'use strict';

const { INSURANCE } = require('./insurance');
const { AWARD_27 } = require('./award27');

// Modules add a rule set to every room without editing the dealer: insurance, the seven-two
// bonus, tournaments
// and the like. A module is
//   { name, calls?: { f(conn, args, msg) -> { err, ret, after } }, attach(room) -> hooks }
// where `calls` are table calls it answers (the rpc layer finds them by name) and the hooks
// object may have:
//   beforeStreet({ hand, stage, runOut }, resume) -> true to hold the street until resume()
//   beforeShowdown({ hand }, resume) -> true to hold the showdown until resume()
//   afterSettle({ hand, result })    after the pots are awarded, before stacks go back
//   snapshot(viewer, snapshot)       add fields to a viewer's room snapshot
//   mayDeal() -> false               keep the next hand from starting (a match not begun)
//   handStarting()                   a hand is about to be dealt
//   handOver()                       the gap after a hand is over
//   close()                          the room closes

class RoomModules {
  constructor(room, modules = []) {
    this.byName = new Map();
    for (const m of modules) this.byName.set(m.name, m.attach(room) || {});
  }

  /** Hooks that belong to no module list: a match watching its tables, a test. */
  add(name, hooks) {
    if (this.byName.has(name)) throw new Error(`module ${name} is attached twice`);
    this.byName.set(name, hooks);
  }

  get(name) {
    return this.byName.get(name);
  }

  /** Call a hook of every module that has it. */
  each(hook, ...args) {
    for (const hooks of this.byName.values()) if (typeof hooks[hook] === 'function') hooks[hook](...args);
  }

  /** Whether no module says no to `hook` (a hook that returns false). */
  allow(hook, ...args) {
    for (const hooks of this.byName.values()) {
      if (typeof hooks[hook] === 'function' && hooks[hook](...args) === false) return false;
    }
    return true;
  }

  /**
   * Ask the modules whether to hold a step. The first that holds gets `resume`; the step runs
   * once, when it calls it. Returns whether a module held.
   */
  hold(hook, ctx, resume) {
    for (const hooks of this.byName.values()) {
      if (typeof hooks[hook] !== 'function') continue;
      let resumed = false;
      const once = () => {
        if (resumed) return;
        resumed = true;
        resume();
      };
      if (hooks[hook](ctx, once) === true) return true;
    }
    return false;
  }
}

/** The table calls of all modules, by name; a name two modules claim is a mistake. */
function moduleCalls(modules = []) {
  const calls = {};
  for (const m of modules) {
    for (const [f, fn] of Object.entries(m.calls || {})) {
      if (calls[f]) throw new Error(`call ${f} is claimed by two modules`);
      calls[f] = fn;
    }
  }
  return calls;
}

// The modules every room of the server runs, in hook order.
const MODULES = [INSURANCE, AWARD_27];

module.exports = { RoomModules, moduleCalls, MODULES };
