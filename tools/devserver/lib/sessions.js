'use strict';

const crypto = require('node:crypto');

// Session id -> user. Known sids come from the profile table; any other non-empty sid gets a
// generated user whose uid is derived from the sid, so reconnecting with the same sid is the
// same user.

const DEFAULT_COINS = 100000;

function generatedProfile(sid) {
  const h = crypto.createHash('sha256').update(sid).digest();
  const n = h.readUInt32BE(0) % 900000;
  const uid = String(200000 + n);
  return { uid, name: `玩家${uid.slice(-4)}`, avatar: '', coins: DEFAULT_COINS };
}

class Sessions {
  /** table: { sid: { uid, name, avatar, coins } } */
  constructor(table = {}) {
    this.table = table;
    this.users = new Map(); // uid -> user (coins live here for the whole run)
  }

  /** The user of a session id, or null when the sid is not acceptable. */
  login(sid) {
    if (typeof sid !== 'string' || sid.trim() === '') return null;
    const profile = Object.hasOwn(this.table, sid) ? this.table[sid] : generatedProfile(sid);
    let user = this.users.get(String(profile.uid));
    if (!user) {
      user = {
        uid: String(profile.uid),
        name: String(profile.name ?? ''),
        avatar: String(profile.avatar ?? ''),
        coins: Number.isInteger(profile.coins) ? profile.coins : DEFAULT_COINS,
        bot: false,
      };
      this.users.set(user.uid, user);
    }
    return user;
  }

  /** Register a user that never logs in (a bot). */
  addBot(uid, name) {
    const user = { uid, name, avatar: '', coins: 100_000_000, bot: true };
    this.users.set(uid, user);
    return user;
  }

  user(uid) {
    return this.users.get(uid) || null;
  }

  static newPin() {
    return crypto.randomBytes(8).toString('hex');
  }
}

module.exports = { Sessions, generatedProfile };
