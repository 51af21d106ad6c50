'use strict';

const errors = require('./errors');
const views = require('./views');
const { insuranceOf, MORE_TIME_TYPE } = require('./insurance');
const { award27Of } = require('./award27');
const owner = require('./owner');

// Calls made at the table, once the connection has entered a room (conn.room is set).

function isObject(v) {
  return v !== null && typeof v === 'object' && !Array.isArray(v);
}

/** An integer from a number or a decimal string; NaN for anything else. */
function toInt(v) {
  if (typeof v === 'number') return Number.isInteger(v) ? v : NaN;
  if (typeof v === 'string' && /^\s*-?\d+\s*$/.test(v)) return Number(v);
  return NaN;
}

// Coins a thrown emoticon costs, by its number (1-15): the plain ones are free, the showier
// ones cost more.
const EMOTICON_PRICES = [0, 0, 0, 0, 0, 10, 10, 10, 10, 20, 20, 20, 50, 50, 100];

/** The price of emoticon `pid`, or undefined for a number the table has no emoticon for. */
function emoticonPrice(pid) {
  return Number.isInteger(pid) && pid >= 1 && pid <= EMOTICON_PRICES.length ? EMOTICON_PRICES[pid - 1] : undefined;
}

function action(conn, kind, amount) {
  return { err: conn.room.dealer.act(conn.user.uid, kind, amount) };
}

function seeCard(conn) {
  const { room, user } = conn;
  const { dealer } = room;
  const streets = dealer.remainingStreets();
  if (!streets || dealer.finished.seen.has(user.uid)) return { err: errors.NOTHING_TO_SEE };
  if (user.coins < room.cfg.seeCardFee) return { err: errors.NOT_ENOUGH_COINS };
  user.coins -= room.cfg.seeCardFee;
  dealer.finished.seen.add(user.uid);
  const pot = dealer.finished.result.pots.reduce((s, p) => s + p.amount, 0);
  return {
    err: 0,
    ret: { coins: user.coins },
    after: () => {
      // The rest of the board goes to the buyer only, street by street, as deals would.
      for (const s of streets) room.push(user.uid, 'deal', { state: s.stage, deals: { '-1': s.cards }, pot });
      room.broadcast('someone_seecard', { uid: user.uid, name: user.name });
    },
  };
}

function showCard(conn, args) {
  const { room, user } = conn;
  const seat = room.seatOf(user.uid);
  const mask = isObject(args) ? toInt(args.showcard) : NaN;
  if (!seat) return { err: errors.NOT_SEATED };
  if (!(mask >= 0 && mask < 1 << room.rules.holeCards)) return { err: errors.BAD_REQUEST };
  seat.showMask = mask;
  const finished = room.dealer.finishedHand();
  const fp = finished ? finished.hand.playerByUid(user.uid) : null;
  if (fp && mask) {
    // After the hand the choice shows at once; during it, the result carries it.
    const args2 = { uid: user.uid, seat: seat.index, cards: views.maskedCards(fp.cards, mask), showcard: mask };
    return { err: 0, after: () => room.broadcast('showcard', (uid) => (uid === user.uid ? null : args2)) };
  }
  return { err: 0 };
}

function ownerOnly(conn, fn) {
  if (conn.user.uid !== conn.room.cfg.owner.uid) return { err: errors.NOT_OWNER };
  return fn();
}

function pauseRoom(conn, args) {
  return ownerOnly(conn, () => {
    const { room } = conn;
    if (String(args) === '3') {
      // End early: the running hand is played out first.
      room.broadcast('ending', {});
      room.endsAtMs = room.scheduler.now();
      if (!room.dealer.handInPlay()) room.endGame();
      return { err: 0 };
    }
    if (room.ownerPause) return { err: 0 };
    room.ownerPause = 2;
    // A running hand is played out; the pause shows when it is over.
    if (room.dealer.handInPlay()) {
      room.pauseNoticeDue = true;
      room.broadcast('pausing', { type: 2 });
    } else {
      room.broadcast('paused', { type: 2 });
    }
    return { err: 0 };
  });
}

function startRoom(conn) {
  return ownerOnly(conn, () => {
    const { room } = conn;
    if (room.ownerPause) {
      room.ownerPause = 0;
      room.pauseNoticeDue = false;
      room.broadcast('start', { left_time: room.secondsLeft() });
      room.dealer.maybeStart();
    }
    return { err: 0 };
  });
}

/** The uid a call of the owner's names in its args ({"uid"}), or ''. */
function uidArg(args) {
  return isObject(args) && (typeof args.uid === 'string' || typeof args.uid === 'number') ? String(args.uid) : '';
}

/** The owner switches a player's limit: {"uid"}, plus "cancel": 1 to lift it. */
function limitCall(kind) {
  return (conn, args) =>
    ownerOnly(conn, () => ({ err: conn.room.setLimit(kind, uidArg(args), !(isObject(args) && toInt(args.cancel) === 1)) }));
}

function gamerList(conn, args) {
  const { room } = conn;
  // Type 2 is the owner's list of people and their limits; anything else the scoreboard.
  if (isObject(args) && toInt(args.type) === 2) return ownerOnly(conn, () => ({ err: 0, ret: { list: room.playersList() } }));
  const { stats } = room.dealer;
  const list = [];
  for (const [uid, acc] of room.accounts) {
    const user = room.members.get(uid) || room.sessions.user(uid);
    if (!user || acc.takecoin === 0) continue;
    const seat = room.seatOf(uid);
    list.push({
      uid,
      name: user.name,
      avatar: user.avatar,
      // A tournament's place comes with the chips it was worked out from.
      bankroll: room.tournament ? room.tournament.rankedChipsOf(uid) : room.tableBankroll(uid),
      coins: 0,
      takecoin: acc.takecoin,
      in_room: room.members.has(uid),
      seat: seat ? seat.index : -1,
      match_rank: rankAt(room, uid),
      head_count: 0,
      award_value: 0,
    });
  }
  const elapsed = (room.scheduler.now() - stats.startedAt) / room.ms(1);
  const bought = list.reduce((s, p) => s + p.takecoin, 0);
  return {
    err: 0,
    ret: {
      handid: String(stats.hands),
      hand_time: stats.hands ? Math.round(elapsed / stats.hands) : 0,
      avg_pot: String(stats.hands ? Math.round(stats.potTotal / stats.hands) : 0),
      avg_buy: String(list.length ? Math.round(bought / list.length) : 0),
      insurance: { pay: 0 },
      award_27: award27Of(room) ? award27Of(room).total : 0,
      ...(room.tournament ? tournamentFigures(room.tournament) : {}),
      list,
    },
  };
}

/** A tournament's scoreboard shows how many are still in and their average stack. */
function tournamentFigures(t) {
  const alive = t.standings();
  const chips = alive.reduce((s, uid) => s + t.rankedChipsOf(uid), 0);
  return { left_count: alive.length, avg_bankroll: alive.length ? Math.round(chips / alive.length) : 0 };
}

/** A tournament entrant's place: out with a place, else by chips among those still in. */
function rankAt(room, uid) {
  const entrant = room.tournament?.entrants.get(uid);
  if (!entrant) return 0;
  return entrant.place || room.tournament.standings().indexOf(uid) + 1;
}

// Calls of a tournament table: rebuys and add-ons ("for_match" 1), and the ranking.
function tournamentCall(fn) {
  return (conn, args, msg) => {
    const t = conn.room.tournament;
    if (!t) return { err: errors.BAD_REQUEST };
    return fn(t, conn, msg);
  };
}

const TOURNAMENT_CALLS = {
  rebuy: tournamentCall((t, conn) => t.rebuys.buy(conn.user, 'rebuy')),
  addon: tournamentCall((t, conn) => t.rebuys.buy(conn.user, 'addon')),
  nobuy: tournamentCall((t, conn) => t.rebuys.decline(conn.user)),
  gamerrank: tournamentCall((t) => ({ err: 0, ret: { list: t.ranking() } })),
};

function seatIndexOf(room, uid) {
  const seat = room.seatOf(uid);
  return seat ? seat.index : -1;
}

// At a tournament table the tournament seats its entrants and keeps them seated; nobody
// sits down, buys chips or stands up there by the cash-table calls. "takecoin" there is the
// entry dialog's registration.
const CASH_ONLY = ['takeseat', 'unseat'];

const handlers = {
  takeseat(conn, args) {
    const seat = isObject(args) ? toInt(args.seat) : NaN;
    const r = conn.room.takeSeat(conn.user, seat);
    if (r.err) return { err: r.err };
    const ret = { cmds: conn.room.cmdsFor(conn.user.uid) };
    if (r.innerErr) ret.err = r.innerErr;
    return { err: 0, ret };
  },
  takecoin(conn, args) {
    if (conn.room.tournament) {
      const r = conn.room.tournament.register(conn.user, conn.room);
      return r.err ? { err: r.err } : { err: 0, ret: { coins: conn.user.coins, cmds: conn.room.cmdsFor(conn.user.uid) } };
    }
    const multiple = isObject(args) ? Number(args.multiple) : NaN;
    const r = conn.room.takeCoin(conn.user, multiple);
    if (r.err) return { err: r.err };
    return { err: 0, ret: { coins: conn.user.coins, cmds: conn.room.cmdsFor(conn.user.uid) } };
  },
  unseat(conn) {
    const err = conn.room.unseat(conn.user.uid, 0);
    return { err, ret: { cmds: conn.room.cmdsFor(conn.user.uid) } };
  },
  raise(conn, args) {
    const amount = toInt(args);
    if (Number.isNaN(amount)) return { err: errors.BAD_REQUEST };
    return action(conn, 'raise', amount);
  },
  moretime(conn, args) {
    if (isObject(args) && toInt(args.type) === MORE_TIME_TYPE) {
      const insurance = insuranceOf(conn.room);
      if (!insurance) return { err: errors.ILLEGAL_ACTION };
      const r = insurance.moreTime(conn.user);
      return { err: r.err, ret: { coins: conn.user.coins } };
    }
    if (!isObject(args) || toInt(args.type) !== 112) return { err: errors.BAD_REQUEST };
    const r = conn.room.dealer.buyMoreTime(conn.user);
    const ret = { coins: conn.user.coins };
    if (r.price !== undefined) ret.show_moretime = r.price;
    return { err: r.err, ret };
  },
  seecard: seeCard,
  showcard: showCard,
  ready(conn) {
    return { err: conn.room.ready(conn.user.uid) };
  },
  offscore(conn) {
    return { err: conn.room.cashOut(conn.user.uid) };
  },
  hang(conn) {
    return { err: conn.room.hang(conn.user.uid) };
  },
  reserveseat(conn) {
    const r = conn.room.reserveSeat(conn.user.uid);
    return { err: r.err, ret: { will_reserveseat: r.later ? 1 : 0 } };
  },
  start: startRoom,
  pause: pauseRoom,
  emoticon(conn, args) {
    const pid = isObject(args) ? toInt(args.pid) : NaN;
    const price = emoticonPrice(pid);
    if (price === undefined) return { err: errors.BAD_REQUEST };
    const { room, user } = conn;
    if (room.talkBarred.has(user.uid)) return { err: errors.NO_TALKING };
    if (user.coins < price) return { err: errors.NOT_ENOUGH_COINS };
    const to = String(args.uid ?? '');
    // The answer's "coins" tells the thrower the new balance; a "takecoin" push would ask
    // the player to buy chips and open the buy-in dialog.
    user.coins -= price;
    return {
      err: 0,
      ret: { coins: user.coins },
      after: () =>
        room.broadcast('emoticon', {
          uid: user.uid,
          seat: seatIndexOf(room, user.uid),
          touid: to,
          toseat: seatIndexOf(room, to),
          pid,
        }),
    };
  },
  expression(conn, args) {
    if (!isObject(args) || typeof args.expression !== 'string') return { err: errors.BAD_REQUEST };
    const { room, user } = conn;
    const seat = seatIndexOf(room, user.uid);
    if (seat < 0) return { err: errors.NOT_SEATED };
    if (room.talkBarred.has(user.uid)) return { err: errors.NO_TALKING };
    return {
      err: 0,
      after: () => room.broadcast('expression', { uid: user.uid, seat, expression: args.expression }),
    };
  },
  gamerlist: gamerList,
  enter_limit: limitCall('enter'),
  seat_limit: limitCall('seat'),
  talk_limit: limitCall('talk'),
  kickout(conn, args) {
    return ownerOnly(conn, () => ({ err: conn.room.kickOut(uidArg(args)) }));
  },
  standup(conn, args) {
    return ownerOnly(conn, () => ({ err: conn.room.standUpByOwner(uidArg(args)) }));
  },
  ...TOURNAMENT_CALLS,
  pass(conn, args) {
    return ownerOnly(conn, () => ({ err: conn.room.decide(uidArg(args), true) }));
  },
  un_pass(conn, args) {
    return ownerOnly(conn, () => ({ err: conn.room.decide(uidArg(args), false) }));
  },
  modify(conn, args) {
    return ownerOnly(conn, () => owner.modify(conn.room, conn.user, args));
  },
  playback(conn, args) {
    const a = isObject(args) ? args : {};
    const ordinal = toInt(a.handid);
    return { err: 0, ret: conn.room.history.playback(conn.user.uid, Number.isNaN(ordinal) ? 0 : ordinal, toInt(a.self) === 1) };
  },
  holdcards(conn, args) {
    const page = isObject(args) ? toInt(args.page) : NaN;
    return { err: 0, ret: conn.room.history.holdcards(conn.user.uid, Number.isNaN(page) ? 0 : page) };
  },
  fav(conn, args) {
    const handid = isObject(args) ? toInt(args.handid) : NaN;
    const id = conn.room.history.fav(conn.user.uid, handid);
    return id ? { err: 0, ret: { favhand_id: id } } : { err: errors.BAD_REQUEST };
  },
  notfav(conn, args) {
    const id = isObject(args) ? String(args.favhand_id ?? '') : '';
    return { err: conn.room.history.notfav(conn.user.uid, id) ? 0 : errors.BAD_REQUEST };
  },
};

// Calls that need a logged-in connection but no room.
const ROOMLESS = new Set();

for (const f of CASH_ONLY) {
  const cash = handlers[f];
  handlers[f] = (conn, args, msg) => (conn.room.cfg.tournament ? { err: errors.BAD_REQUEST } : cash(conn, args, msg));
}

module.exports = { handlers, action, ROOMLESS, toInt, EMOTICON_PRICES };
