'use strict';

const { Room } = require('../lib/room');
const { Sessions } = require('../lib/sessions');
const { roomConfig } = require('../lib/config');
const { virtualScheduler } = require('../lib/scheduler');

/** A room on virtual time whose pushes are recorded per user: { room, clock, pushes }. */
function makeRoom(overrides = {}, { seed = 7, profiles = {} } = {}) {
  const clock = virtualScheduler();
  const pushes = [];
  const sessions = new Sessions(profiles);
  const out = { push: (uid, roomid, e, args) => pushes.push({ uid, roomid, e, args }) };
  const room = new Room(roomConfig({ botDelayMs: 5, ...overrides }), {
    sessions,
    scheduler: clock,
    out,
    seed,
  });
  return { room, clock, pushes, sessions };
}

module.exports = { makeRoom };
