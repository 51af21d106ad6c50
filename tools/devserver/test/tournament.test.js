'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { makeTournament, playUntil } = require('../testkit/room');
const { prizeTable } = require('../lib/tournament');
const { tournamentConfig, COIN } = require('../lib/tournament-config');
const { structureLevels } = require('../lib/blind-structures');
const { matchPage } = require('../lib/tournament-rest');
const { handlers } = require('../lib/rpc-table');
const { roomSnapshot } = require('../lib/views');

/** Seats taken by bots and the person, who registers last and so starts it. */
function fullSitAndGo(overrides = {}) {
  const ctx = makeTournament({ seats: 6, bots: 5, levelSeconds: 1, ...overrides });
  ctx.me = ctx.sessions.login('demo');
  ctx.tournament.enter(ctx.me);
  assert.equal(ctx.tournament.register(ctx.me).err, 0);
  return ctx;
}

/** The sit-and-go page's prizes: the seats times its fixed fee, shared in single precision. */
function pagePrizes(players, fee = 200) {
  const shares = { 2: [1], 6: [0.6, 0.4], 9: [0.5, 0.3, 0.2] }[players] || [];
  const pool = Math.fround(players * fee);
  return shares.map((share) => Math.trunc(Math.fround(pool * Math.fround(share))));
}

const callDown = (args) => (args.cmds.check ? { kind: 'check' } : args.cmds.call > 0 ? { kind: 'call' } : { kind: 'all_in' });

test('prizes add up to the pool whatever the rounding', () => {
  for (const [pool, split, expected] of [
    [1200, [65, 35], [780, 420]],
    [1000, [50, 30, 20], [500, 300, 200]],
    [1001, [1, 1, 1], [335, 333, 333]],
    [7, [3], [7]],
  ]) {
    const prizes = prizeTable(pool, split);
    assert.deepEqual(prizes, expected, `${pool} by ${split}`);
    assert.equal(prizes.reduce((s, p) => s + p, 0), pool);
  }
});

test('a sit-and-go waits to be full, then plays to one winner: each place once, chips kept, prizes paid', () => {
  const ctx = makeTournament({ seats: 6, bots: 5, levelSeconds: 1 });
  const { tournament, room, clock, pushes, sessions } = ctx;
  clock.advance(60_000);
  assert.equal(room.dealer.handInPlay(), null, 'no hand before the person registers');

  const me = sessions.login('demo');
  const coins = me.coins;
  assert.deepEqual(tournament.enter(me), { err: 0, room, askEntry: true }, 'asked for the entry fee');
  assert.equal(tournament.state, 'registering', 'watching until the fee is paid');
  assert.equal(tournament.register(me).err, 0);
  const cost = tournament.cfg.joinFee + tournament.cfg.serviceFee;
  assert.equal(cost, 220 * COIN, 'the entry dialog\'s fee and service charge');
  assert.equal(me.coins, coins - cost, 'the entry fee and the service charge');
  assert.equal(tournament.register(me).err, 1000, 'registered once');
  assert.equal(tournament.state, 'running');
  assert.ok(roomSnapshot(room, me.uid).begin_time > 0, 'begun once full');
  const issued = tournament.chipCount().issued;
  assert.equal(issued, 6 * 1000);

  const seenTotals = [];
  room.modules.add('test', { handOver: () => seenTotals.push(tournament.chipCount().total) });
  assert.ok(playUntil(ctx, me.uid, callDown, () => tournament.state === 'ended', 2_000_000));

  assert.ok(seenTotals.every((t) => t === issued), 'chips are neither made nor lost');
  const places = [...tournament.entrants.values()].map((e) => e.place).sort();
  assert.deepEqual(places, [1, 2, 3, 4, 5, 6], 'every place once');
  const prizes = [...tournament.entrants.values()].map((e) => e.prize);
  assert.equal(prizes.reduce((s, p) => s + p, 0), tournament.pool);

  const mine = pushes.filter((p) => p.uid === me.uid);
  const result = mine.filter((p) => p.e === 'match_rank');
  assert.equal(result.length, 1, 'one result for the person');
  const entrant = tournament.entrants.get(me.uid);
  assert.deepEqual(result[0].args, {
    rank: entrant.place,
    score: entrant.prize / COIN,
    win: entrant.prize > 0 ? 1 : 0,
    is_end: entrant.place <= 2 ? 1 : 0,
    award: { award: '' },
  });
  assert.equal(me.coins, coins - cost + entrant.prize);
  assert.equal(mine.at(-1).e, 'game_end', 'the room ends after the last place');
  const levels = structureLevels('normal');
  const rises = mine.filter((p) => p.e === 'raise_blind');
  assert.ok(rises.length > 0, 'blinds rose');
  for (const { args } of rises) {
    assert.deepEqual([args.big_blind, args.ante], [levels[args.blind_lv].bigBlind, levels[args.blind_lv].ante], 'the page\'s structure');
  }
  assert.ok(mine.some((p) => p.e === 'current_rank' && p.args.rank >= 1));
  assert.equal(tournament.enter(me).err, 406, 'an ended tournament has no table to enter');
});

test('the table snapshot tells the tournament and its levels', () => {
  const { tournament, room, sessions } = makeTournament({ id: 'cup', seats: 6, bots: 4, limitLevel: 3, startBankroll: 1500 });
  const me = sessions.login('demo');
  tournament.enter(me);
  tournament.register(me);
  const { roomSnapshot } = require('../lib/views');
  const snap = roomSnapshot(room, me.uid);
  assert.equal(snap.type, 'sng');
  assert.equal(snap.options.matchid, 'cup');
  assert.deepEqual([snap.options.limit_level, snap.options.start_bankroll, snap.blind_lv], [3, 1500, 0]);
  assert.equal(snap.gamers['0'].bankroll, 1500);
  assert.equal(tournament.state, 'registering', 'five of six seats taken');
  assert.equal(snap.begin_time, 0, 'not begun while it signs up');
  const poor = sessions.login('poor');
  poor.coins = 10;
  tournament.enter(poor);
  assert.equal(tournament.register(poor).err, 1201, 'the entry fee is more than the coins');
});

test('a tournament table keeps its entrants seated: no stand-up after time-outs, no cash-table calls', () => {
  const ctx = makeTournament({ seats: 6, bots: 5, levelSeconds: 1 });
  const { tournament, room, sessions, pushes } = ctx;
  const me = sessions.login('demo');
  tournament.enter(me);
  tournament.register(me);
  assert.equal(tournament.enter(me).askEntry, false, 'an entrant is not asked again');
  // The person never acts: every turn runs out, and the blinds take the chips until the end.
  assert.ok(playUntil(ctx, me.uid, () => null, () => tournament.state === 'ended', 2_000_000));
  assert.ok(!pushes.some((p) => p.e === 'unseat' && p.args.uid === me.uid && p.args.type === 2), 'never stood up');
  assert.ok(tournament.entrants.get(me.uid).place >= 1);
  const { handlers } = require('../lib/rpc-table');
  const conn = { room, user: me };
  for (const f of ['takeseat', 'takecoin', 'unseat']) assert.equal(handlers[f](conn, { seat: 1, multiple: 1 }).err, 1000, f);
  assert.deepEqual(room.cmdsFor(me.uid), { takecoin: 0, unseat: 0 });
});

test('a sit-and-go pays what its page shows: the split of its seats, in whole 金币, named as the result names it', () => {
  for (const seats of [2, 6, 9]) {
    const { tournament } = fullSitAndGo({ seats, bots: seats - 1 });
    assert.equal(tournament.state, 'running');
    const prizes = tournament.prizes();
    assert.deepEqual(prizes.map((p) => p / COIN), pagePrizes(seats), `${seats} seats`);
    assert.equal(prizes.reduce((a, b) => a + b), tournament.pool);
    const awards = matchPage(new Map([[tournament.id, tournament]]), '/match-award', new URLSearchParams({ match_id: tournament.id }));
    assert.equal(awards.award_total / 100, seats * 200, 'the total the page shows divides the coins by 100');
    assert.deepEqual(awards.list.map((a) => a.award_name), pagePrizes(seats).map((p) => `${p}金币`));
  }
});

test('tournament settings the pages could not show are refused', () => {
  for (const [overrides, message] of [
    [{ prizeSplit: [65, 35] }, /prize split from its seats/],
    [{ seats: 8, bots: 7 }, /sit-and-go has 2, 6, 9 seats/],
    [{ levels: [{ smallBlind: 10, bigBlind: 20, ante: 0 }] }, /levels from blindType/],
    [{ joinFee: 200 }, /entry fee/],
    [{ rebuyCount: 1 }, /no rebuys/],
    [{ kind: 'mtt', startWhen: 2, rebuyFee: 250 }, /whole 金币/],
  ]) {
    assert.throws(() => tournamentConfig(overrides), message, JSON.stringify(overrides));
  }
  const fast = tournamentConfig({ blindType: 'fast' });
  assert.deepEqual([fast.blindTypeCode, fast.levels], [1, structureLevels('fast')]);
  assert.equal(tournamentConfig({ joinFee: 20000 }).joinFee, 20000, 'the fee itself may be spelt out');
});

test('the place the rank button shows is the place the ranking lists until the next hand is over', () => {
  const ctx = fullSitAndGo();
  const { tournament, room, me, pushes } = ctx;
  const ranks = () => {
    const listed = handlers.gamerlist({ room, user: me }, {}).ret.list.find((p) => p.uid === me.uid);
    const top = tournament.ranking().find((p) => p.uid === me.uid);
    return { gamerlist: listed.match_rank, gamerrank: top.rank, snapshot: roomSnapshot(room, me.uid).gamers[room.seatOf(me.uid).index].match_rank };
  };
  const told = () => pushes.filter((p) => p.uid === me.uid && p.e === 'current_rank').at(-1)?.args.rank;
  const before = ranks().gamerlist;
  assert.ok(before > 1, 'the person registered last');
  // The chips change (as they do in any hand), but nobody has been told a new place yet.
  room.setStack(room.seatOf(me.uid).index, 50_000);
  assert.deepEqual(ranks(), { gamerlist: before, gamerrank: before, snapshot: before });
  // At every step of the hands that follow, a place never comes with more chips than the one above it.
  const contradictions = [];
  const rowsAgree = () => {
    const rows = tournament.ranking().filter((r) => r.bankroll > 0);
    rows.slice(1).forEach((r, i) => r.bankroll > rows[i].bankroll && contradictions.push([rows[i], r]));
    const listed = handlers.gamerlist({ room, user: me }, {}).ret.list.find((p) => p.uid === me.uid);
    if (listed.bankroll !== tournament.ranking().find((r) => r.uid === me.uid).bankroll) contradictions.push(listed);
  };
  const toldTimes = () => pushes.filter((p) => p.uid === me.uid && p.e === 'current_rank').length;
  assert.ok(playUntil(ctx, me.uid, callDown, () => (rowsAgree(), told() !== undefined), 100_000));
  const now = told();
  assert.deepEqual(ranks(), { gamerlist: now, gamerrank: now, snapshot: now }, 'all four move together after the hand');
  playUntil(ctx, me.uid, callDown, () => (rowsAgree(), toldTimes() >= 4 || tournament.state === 'ended'), 200_000);
  assert.deepEqual(contradictions, []);
});

test('a tournament scoreboard tells how many are still in and their average stack', () => {
  const ctx = fullSitAndGo();
  const { tournament, room, me } = ctx;
  const figures = () => {
    const { left_count, avg_bankroll } = handlers.gamerlist({ room, user: me }, {}).ret;
    return { left_count, avg_bankroll };
  };
  const alive = () => tournament.ranking().filter((r) => r.bankroll > 0);
  const expected = () => {
    const rows = alive();
    return { left_count: rows.length, avg_bankroll: Math.round(rows.reduce((s, r) => s + r.bankroll, 0) / rows.length) };
  };
  assert.deepEqual(figures(), expected());
  assert.ok(figures().left_count > 1 && figures().avg_bankroll > 0);
  tournament.rebuys.bust({ uids: [me.uid] });
  assert.ok(playUntil(ctx, me.uid, callDown, () => alive().length < tournament.entrants.size, 200_000));
  assert.deepEqual(figures(), expected(), 'after someone is out');
});

test('heads-up, both results say the tournament is over: the runner-up\'s place ends it too', () => {
  const ctx = fullSitAndGo({ seats: 2, bots: 1 });
  const { tournament, me, pushes } = ctx;
  // The person is out before the first hand, so comes second.
  tournament.rebuys.bust({ uids: [me.uid] });
  assert.ok(playUntil(ctx, me.uid, callDown, () => tournament.state === 'ended', 2_000_000));
  const [result] = pushes.filter((p) => p.uid === me.uid && p.e === 'match_rank');
  assert.deepEqual([result.args.rank, result.args.is_end], [2, 1]);
});

test('a hand that runs past the end of its level shows the blinds it is played with until the next one', () => {
  const ctx = fullSitAndGo({ levelSeconds: 60 });
  const { tournament, room, me, clock } = ctx;
  const levels = structureLevels('normal');
  const shown = () => {
    const snap = roomSnapshot(room, me.uid);
    return [snap.blind_lv, snap.options.limit, snap.options.ante];
  };
  assert.ok(clock.runUntil(() => room.dealer.handInPlay()));
  assert.deepEqual(shown(), [0, levels[0].bigBlind, levels[0].ante]);
  tournament.match.blinds.advance(60);
  assert.equal(tournament.level(), 1, 'the clock is on the next level');
  assert.deepEqual(shown(), [0, levels[0].bigBlind, levels[0].ante], 'the running hand still plays the first');
  assert.equal(roomSnapshot(room, me.uid).blind_countdown, 0);
  const hand = room.dealer.handInPlay();
  assert.ok(playUntil(ctx, me.uid, callDown, () => room.dealer.handInPlay() && room.dealer.handInPlay() !== hand, 100_000));
  assert.deepEqual(shown(), [1, levels[1].bigBlind, levels[1].ante], 'the next hand plays and tells the new level');
});
