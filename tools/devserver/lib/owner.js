'use strict';

const errors = require('./errors');

// The owner's changes to a running cash room ("modify"). Every key is checked before any is
// applied, so a call with one bad value changes nothing. The new rules start with the next
// hand; the room hears them at once.

const TURN_COUNTDOWNS = [10, 12, 15, 20];
const SWITCHES = { need_audit: 'needAudit', straddle: 'straddle', off_score: 'offScore', enter_audit: 'enterAudit' };
const MAX_MULTIPLE = 20;
const HALF_HOUR = 1800;
const MAX_EXTRA_TIME = 24 * 3600;

/** Coins for `seconds` of extra room time: 100 an hour. */
function extraTimePrice(seconds) {
  return Math.round((seconds / 3600) * 100);
}

/** The changes of `args` checked against the room: { changes } or { err, messages }. */
function readChanges(room, args) {
  const refuse = (key, text) => ({ err: errors.BAD_REQUEST, messages: { [key]: text } });
  if (args === null || typeof args !== 'object' || Array.isArray(args)) return refuse('args', '设置格式错误');
  const changes = {};
  for (const [key, v] of Object.entries(args)) {
    if (key === 'bankroll_multiple') {
      const ok = Array.isArray(v) && v.length === 2 && v.every((m) => Number.isInteger(m) && m >= 1 && m <= MAX_MULTIPLE);
      if (!ok || v[0] > v[1]) return refuse(key, '带入倍数无效');
      changes.buyIn = [v[0], v[1]];
    } else if (key === 'ante') {
      if (!Number.isInteger(v) || v < 0 || v > room.cfg.bigBlind) return refuse(key, '前注无效');
      changes.ante = v;
    } else if (key === 'turn_countdown') {
      if (!TURN_COUNTDOWNS.includes(v)) return refuse(key, '思考时间无效');
      changes.thinkTime = v;
    } else if (key === 'time_limit') {
      if (!Number.isInteger(v) || v <= 0 || v % HALF_HOUR !== 0 || v > MAX_EXTRA_TIME) return refuse(key, '延长时间无效');
      changes.extraTime = v;
    } else if (Object.hasOwn(SWITCHES, key)) {
      if (v !== 0 && v !== 1) return refuse(key, '开关值无效');
      changes[SWITCHES[key]] = v === 1;
    } else {
      return refuse(key, `未知设置：${key}`);
    }
  }
  return { changes };
}

/** Applies checked changes to the room's rules (between hands). */
function applyChanges(room, changes) {
  const { cfg } = room;
  for (const key of ['buyIn', 'thinkTime', 'needAudit', 'straddle', 'offScore', 'enterAudit']) {
    if (key in changes) cfg[key] = changes[key];
  }
  if ('ante' in changes) {
    cfg.ante = changes.ante;
    for (const level of room.blindLevels.levels) level.ante = changes.ante;
  }
}

/**
 * "modify" from the owner: returns the call's answer. The room's end moves at once (the
 * owner paid for it); the rest waits for the running hand to end.
 */
function modify(room, user, args) {
  const r = readChanges(room, args);
  if (r.err) return { err: r.err, ret: { err: r.messages } };
  const { changes } = r;
  if (changes.extraTime) {
    const price = extraTimePrice(changes.extraTime);
    if (user.coins < price) return { err: errors.NOT_ENOUGH_COINS, ret: { err: { time_limit: '金币不足' } } };
    user.coins -= price;
    room.cfg.duration += changes.extraTime;
    room.endsAtMs += room.ms(changes.extraTime);
  }
  if (room.dealer.handInPlay()) room.pendingChanges = { ...(room.pendingChanges || {}), ...changes };
  else applyChanges(room, changes);
  return { err: 0, ret: { err: {}, coins: user.coins }, after: () => room.broadcast('modify', args) };
}

/** The changes the owner made during the last hand now apply. */
function applyPending(room) {
  if (!room.pendingChanges) return;
  applyChanges(room, room.pendingChanges);
  room.pendingChanges = null;
}

module.exports = { modify, applyPending, extraTimePrice, TURN_COUNTDOWNS };
