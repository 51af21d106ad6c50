'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { makeTournament } = require('../testkit/room');
const { planBalance, spread } = require('../lib/balance');
const { tournamentConfig } = require('../lib/tournament-config');
const { roomSnapshot } = require('../lib/views');
const { matchPage } = require('../lib/tournament-rest');
const { parseArgs } = require('../lib/args');

/** The "/match/ID" overview of a tournament, as the REST API answers it. */
const overviewOf = (t, roomid = '') => matchPage(new Map([[t.id, t]]), `/match/${t.id}`, new URLSearchParams({ roomid }));

// Twelve entrants on two tables of six: eleven bots and the person, who registers last and
// so starts it. Fast clocks: a level is 60 s of tournament time, a second 10 ms.
const MTT = { kind: 'mtt', seats: 6, bots: 11, startWhen: 12, startAfter: 600, levelSeconds: 60, breakEvery: 0 };

function mtt(overrides = {}) {
  const ctx = makeTournament({ ...MTT, ...overrides });
  ctx.me = ctx.sessions.login('demo');
  return ctx;
}

/** Before the start coming in registers: the person is the twelfth entrant and starts it. */
function registerMe(ctx) {
  const { tournament, me } = ctx;
  assert.equal(tournament.enter(me).err, 0);
  return tournament.entrants.get(me.uid);
}

const callDown = (cmds) => (cmds.check ? 'check' : cmds.call > 0 ? 'call' : 'all_in');

/**
 * Run the tournament's clock until done(), the person answering each own turn with
 * `policy` (calls down by default; null lets the turn run out) at whichever table they sit.
 * Returns done().
 */
function runUntil(ctx, done, { policy = callDown, onPush = () => {}, maxSteps = 2_000_000 } = {}) {
  const { tournament, clock, pushes, me } = ctx;
  let seen = pushes.length;
  for (let n = 0; n < maxSteps; n++) {
    for (; seen < pushes.length; seen++) {
      const p = pushes[seen];
      if (p.uid !== me.uid) continue;
      onPush(p);
      if (p.e === 'moveturn' && p.args.uid === me.uid) {
        const kind = policy(p.args.cmds);
        if (!kind) continue; // the turn runs out
        const room = tournament.tableOf(tournament.entrants.get(me.uid));
        assert.equal(room.dealer.act(me.uid, kind), 0, 'own action accepted');
      }
    }
    if (done()) return true;
    if (!clock.runUntil(() => pushes.length > seen || done(), 1) && clock.pending() === 0) return done();
  }
  return done();
}

const seatCounts = (t) => t.tables().map((r) => r.seats.filter(Boolean).length);
const pushesOf = (ctx, e, uid = ctx.me.uid) => ctx.pushes.filter((p) => p.e === e && p.uid === uid);

test('balancing: break the emptiest table when the rest can seat its players, else even out by moves', () => {
  const t = (...counts) => counts.map((count, i) => ({ id: `t${i + 1}`, count }));
  for (const [tables, expected] of [
    [t(6), null],
    [t(6, 6), null],
    [t(6, 5), null],
    [t(6, 4), { from: 't1', to: 't2' }],
    [t(5, 2), { from: 't1', to: 't2' }],
    [t(4, 2), { break: 't2' }],
    [t(3, 3), { break: 't2' }],
    [t(6, 6, 5), null],
    [t(6, 6, 3), { from: 't2', to: 't3' }],
    [t(4, 4, 4), { break: 't3' }],
    [t(2, 6, 2), { break: 't3' }],
    [t(0, 6), { break: 't1' }],
  ]) {
    assert.deepEqual(planBalance(tables, 6), expected, JSON.stringify(tables));
  }
  assert.deepEqual(spread(t(5, 3, 4), 3), ['t2', 't3', 't2'], 'each to the emptiest table of that moment');
});

test('tournament settings: a multi-table tournament needs a start and takes its levels from a blind structure', () => {
  const cfg = tournamentConfig({ kind: 'mtt', blindType: 'fast' });
  assert.deepEqual(cfg.levels.slice(0, 3), [
    { smallBlind: 10, bigBlind: 20, ante: 0 },
    { smallBlind: 20, bigBlind: 40, ante: 0 },
    { smallBlind: 40, bigBlind: 80, ante: 0 },
  ]);
  assert.equal(cfg.levels.length, 30);
  assert.equal(cfg.blindTypeCode, 1);
  assert.equal(tournamentConfig({ kind: 'mtt' }).levels.length, 56);
  for (const [bad, message] of [
    [{ startAfter: 0, startWhen: 0 }, /startAfter or startWhen/],
    [{ levels: [{ smallBlind: 1, bigBlind: 2 }] }, /blindType/],
    [{ blindType: 'turbo' }, /normal or fast/],
    [{ breakEvery: 300, breakSeconds: 300 }, /less than breakEvery/],
    [{ rebuyFee: -1 }, /rebuyFee/],
    [{ seats: 5 }, /seats must be one of/],
  ]) {
    assert.throws(() => tournamentConfig({ kind: 'mtt', ...bad }), message);
  }
  assert.throws(() => tournamentConfig({ kind: 'knockout' }), /sng or mtt/);

  const readFile = (f) => (f.endsWith('profiles.json') ? '{}' : '');
  const demo = parseArgs(['--mtt', '--time-scale', '0.1', '--bot-delay', '20'], { readFile }).tournaments;
  assert.deepEqual(demo.map((d) => [d.id, d.kind, d.timeScale, d.botDelayMs]), [['demo-mtt', 'mtt', 0.1, 20]]);
  assert.equal(tournamentConfig(demo[0]).levels.length, 30, 'the demo is a valid tournament');
});

test('before the start the person waits in the lobby, registered by coming in; the last entrant starts it', () => {
  const ctx = mtt({ startWhen: 13 });
  const { tournament, me, seated, sessions } = ctx;
  const coins = me.coins;
  const entry = tournament.enter(me);
  assert.equal(entry.room, null, 'no table before the start');
  assert.equal(entry.askEntry, false);
  assert.deepEqual(entry.look, {
    code: tournament.id,
    name: tournament.cfg.name,
    myself: { bankroll: 2000, rank: 0 },
    left_time: 600,
    match_state: 0,
  });
  const { joinFee, serviceFee } = tournament.cfg;
  assert.equal(me.coins, coins - joinFee - serviceFee, 'the entry fee and the service charge');
  ctx.clock.advance(1000);
  assert.equal(tournament.enter(me).look.left_time, 500, 'the countdown runs on the tournament clock');
  assert.equal(me.coins, coins - joinFee - serviceFee, 'charged once');
  const poor = sessions.login('poor');
  poor.coins = joinFee + serviceFee - 1;
  assert.equal(tournament.enter(poor).err, 1201);
  assert.equal(tournament.entrants.has(poor.uid), false);

  const last = sessions.login('last');
  assert.equal(tournament.enter(last).err, 0);
  assert.equal(tournament.state, 'running');
  assert.deepEqual(seatCounts(tournament), [5, 4, 4], 'thirteen dealt round three tables of six');
  const tableOf = (user) => tournament.entrants.get(user.uid).table;
  assert.deepEqual(seated, [
    { uid: me.uid, roomid: tableOf(me) },
    { uid: last.uid, roomid: tableOf(last) },
  ], 'the waiting people are taken to their tables');
  assert.equal(tournament.pool, 13 * joinFee, 'the service charges stay out of the pool');
  assert.deepEqual(tournament.chipCount(), { total: 13 * 2000, issued: 13 * 2000 });

  const mine = tournament.entrants.get(me.uid);
  const snap = roomSnapshot(tournament.tableOf(mine), me.uid);
  assert.equal(snap.type, 'mtt');
  assert.equal(snap.name, mine.table.at(-1), 'the table number');
  assert.equal(snap.match_name, tournament.cfg.name);
  assert.equal(snap.options.blind_type, 0);
});

test('too few entrants at the start time call the tournament off and give the fees back', () => {
  const ctx = mtt({ bots: 0, startWhen: 0, startAfter: 60 });
  const { tournament, me, clock, pushes } = ctx;
  const coins = me.coins;
  registerMe(ctx);
  clock.advance(60 * 10);
  assert.equal(tournament.state, 'cancelled');
  assert.equal(me.coins, coins, 'the entry fee is back');
  assert.deepEqual(pushes.filter((p) => p.e === 'mtt_match').map((p) => p.args), [{ type: 2 }]);
  assert.equal(tournament.enter(me).err, 406);
});

test('the tables balance as players bust, the person is moved with "mtt_match", and the last table is the final table', () => {
  const ctx = mtt();
  const { tournament } = ctx;
  const mine = registerMe(ctx);
  const [t1, t2] = tournament.tables();
  // The person came twelfth: the second table. No hand has started yet, so moves are at once.
  assert.equal(mine.table, t2.id);
  const botsAt = (room) => room.seats.filter((s) => s && room.bots.has(s.uid)).map((s) => s.uid);

  tournament.rebuys.bust({ uids: botsAt(t2).slice(0, 2) });
  assert.deepEqual(seatCounts(tournament), [5, 5], 'one player from the fuller table to the emptier');
  tournament.rebuys.bust({ uids: botsAt(t2).slice(0, 2) });
  assert.deepEqual(seatCounts(tournament), [4, 4]);
  assert.equal(tournament.finalTable, false);

  tournament.rebuys.bust({ uids: botsAt(t2).slice(0, 1) });
  assert.deepEqual(seatCounts(tournament), [4, 3], 'four and three: no break yet (7 > 6)');
  tournament.rebuys.bust({ uids: botsAt(t2).slice(0, 1) });
  assert.deepEqual(seatCounts(tournament), [6], 'six fit at one table: the emptier table breaks');
  assert.equal(tournament.finalTable, true);
  assert.equal(mine.table, t1.id);
  assert.ok(t1.seatOf(ctx.me.uid), 'seated at the remaining table');
  assert.equal(t2.ended, true);

  const moves = pushesOf(ctx, 'mtt_match');
  assert.deepEqual(moves.at(-1), { uid: ctx.me.uid, roomid: t2.id, e: 'mtt_match', args: { type: 3, data: t1.id } });
  const unseat = ctx.pushes.findLast((p) => p.uid === ctx.me.uid && p.e === 'unseat');
  assert.equal(unseat.roomid, t2.id, 'the seat at the old table goes first');
  assert.equal(roomSnapshot(t1, ctx.me.uid).name, '0', 'the final table is number 0');
  // The final waits a moment for the players moved to it, and says so.
  assert.equal(roomSnapshot(t1, ctx.me.uid).match_room_status, 15);
  assert.equal(ctx.pushes.findLast((p) => p.uid === ctx.me.uid && p.e === 'look').args.match_room_status, 15);
  const dealt = pushesOf(ctx, 'gamestart').length;
  ctx.clock.advance(9 * 10);
  assert.equal(pushesOf(ctx, 'gamestart').length, dealt, 'no hand while the final waits');
  assert.ok(ctx.clock.runUntil(() => pushesOf(ctx, 'gamestart').length > dealt));
  assert.equal(pushesOf(ctx, 'gamestart').at(-1).args.room.match_room_status, 0);
  assert.deepEqual(tournament.chipCount(), { total: 6 * 2000, issued: 6 * 2000 });
  assert.deepEqual([...new Set([...tournament.entrants.values()].map((e) => e.place))].sort((a, b) => a - b), [0, 7, 8, 9, 10, 11, 12]);
});

test('a whole tournament of bots and the person: chips kept across moves and rebuys, each place once, prizes add up', () => {
  const ctx = mtt({ rebuyCount: 1, rebuyFee: 300, limitLevel: 3, prizeSplit: [50, 30, 20] });
  const { tournament, me } = ctx;
  const coins = me.coins;
  registerMe(ctx);
  const totals = [];
  for (const room of tournament.tables()) {
    room.modules.add('test', { handOver: () => totals.push(tournament.chipCount()) });
  }
  const onPush = (p) => {
    if (p.e === 'to_rebuy') assert.equal(tournament.rebuys.buy(me, 'rebuy').err, 0);
  };
  assert.ok(runUntil(ctx, () => tournament.state === 'ended', { onPush }));

  assert.ok(totals.length > 20);
  assert.ok(totals.every((c) => c.total === c.issued), 'chips are neither made nor lost');
  const entrants = [...tournament.entrants.values()];
  assert.deepEqual(entrants.map((e) => e.place).sort((a, b) => a - b), Array.from({ length: 12 }, (_, i) => i + 1));
  const prizes = entrants.map((e) => e.prize);
  assert.equal(prizes.reduce((s, p) => s + p, 0), tournament.pool);
  assert.equal(prizes.filter((p) => p > 0).length, 3);
  const mine = tournament.entrants.get(me.uid);
  const { joinFee, serviceFee } = tournament.cfg;
  assert.equal(tournament.pool, 12 * joinFee + mine.rebuys * 300, 'the pool holds the entry fees and the rebuys');
  assert.equal(me.coins, coins - joinFee - serviceFee - mine.rebuys * 300 + mine.prize, 'coins: fee and rebuys out, prize in');
  assert.equal(tournament.finalTable, true);
  assert.equal(tournament.tables().length, 1);
  const page = overviewOf(tournament, tournament.table.id);
  assert.deepEqual([page.state, page.valid_gamers, page.ready_gamers, page.table_num], [15, 0, 12, 0]);
  const results = pushesOf(ctx, 'match_rank');
  assert.equal(results.length, 1);
  assert.equal(results[0].args.rank, mine.place);
  assert.ok(pushesOf(ctx, 'raise_blind').length > 0, 'the blinds rose');
  assert.equal(pushesOf(ctx, 'game_end').length, 1, 'the end reaches the person, playing or watching');
  assert.ok(ctx.pushes.some((p) => p.e === 'mtt_match' && p.args.type === 6), 'the bubble is announced');
});

/** The person busts between hands (their chips gone), as a lost all-in would leave them. */
function bustMe(ctx) {
  const { tournament, me } = ctx;
  const room = tournament.tableOf(tournament.entrants.get(me.uid));
  assert.equal(room.dealer.handInPlay(), null);
  room.account(me.uid).bankroll = 0;
  tournament.afterHand(room);
  return room;
}

function pauseTables(tournament) {
  for (const room of tournament.tables()) room.dealer.setPaused(true);
}

test('rebuys while the level allows, one add-on at the last level before the limit: coins and chips exact', () => {
  const ctx = mtt({ rebuyCount: 2, rebuyFee: 300, addOn: 1, addOnFee: 500, limitLevel: 3 });
  const { tournament, me } = ctx;
  const mine = registerMe(ctx);
  pauseTables(tournament);
  const room = tournament.tableOf(mine);
  const steps = [
    // [level, call, err, chips after, coins spent]
    [0, 'addon', 1000, 2000, 0],
    [0, 'rebuy', 0, 4000, 300],
    [1, 'rebuy', 0, 6000, 300],
    [1, 'rebuy', 1000, 6000, 0],
    [2, 'addon', 0, 9000, 500],
    [2, 'addon', 1000, 9000, 0],
    [3, 'addon', 1000, 9000, 0],
  ];
  const pool = tournament.pool;
  for (const [level, kind, err, chips, spent] of steps) {
    while (tournament.level() < level) tournament.match.blinds.advance(60);
    const coins = me.coins;
    const r = tournament.rebuys.buy(me, kind);
    const what = `${kind} at level ${level}`;
    assert.equal(r.err, err, what);
    assert.equal(room.tableBankroll(me.uid), chips, what);
    assert.equal(coins - me.coins, spent, what);
    if (!err) assert.deepEqual(r.ret, { bankroll: chips, coins: me.coins }, what);
  }
  assert.deepEqual([mine.rebuys, mine.addons], [2, 1]);
  assert.equal(tournament.pool, pool + 2 * 300 + 500, 'the fees go into the prize pool');
  const { total, issued } = tournament.chipCount();
  assert.equal(total, issued);
  assert.equal(ctx.pushes.findLast((p) => p.e === 'takemore' && p.uid === me.uid).args.bankroll, 9000, 'the stack is told');

  const poor = mtt({ rebuyCount: 1, rebuyFee: 300 });
  registerMe(poor);
  poor.me.coins = 299;
  assert.equal(poor.tournament.rebuys.buy(poor.me, 'rebuy').err, 1201);
  assert.equal(poor.me.coins, 299, 'nothing charged');
});

test('a bust while a rebuy is allowed offers it for 15 s: bought plays on; refused or left alone is out', () => {
  for (const answer of ['rebuy', 'nobuy', 'none']) {
    const ctx = mtt({ rebuyCount: 1, rebuyFee: 300, addOn: 1, limitLevel: 3 });
    const { tournament, me, clock } = ctx;
    const mine = registerMe(ctx);
    pauseTables(tournament);
    bustMe(ctx);
    assert.deepEqual(pushesOf(ctx, 'to_rebuy').map((p) => p.args), [{}], answer);
    assert.equal(mine.place, 0, 'still in while the offer runs');
    clock.advance(14 * 10);
    assert.equal(tournament.rebuys.waiting(me.uid), true);
    if (answer === 'rebuy') assert.equal(tournament.rebuys.buy(me, 'rebuy').err, 0);
    if (answer === 'nobuy') assert.equal(tournament.rebuys.decline(me).err, 0);
    clock.advance(2 * 10);
    assert.equal(tournament.rebuys.waiting(me.uid), false, answer);
    if (answer === 'rebuy') {
      assert.equal(mine.place, 0);
      assert.equal(tournament.tableOf(mine).tableBankroll(me.uid), 2000);
      assert.ok(tournament.tableOf(mine).seatOf(me.uid));
    } else {
      assert.equal(mine.place, 12, answer);
      assert.deepEqual(pushesOf(ctx, 'match_rank').map((p) => p.args.rank), [12], answer);
      assert.equal(tournament.tableOf(mine).seatOf(me.uid), null, 'stood up to watch');
    }
  }

  // At the add-on level the offer is the add-on; with nothing left to buy the bust is final.
  const ctx = mtt({ rebuyCount: 1, addOn: 1, addOnFee: 500, limitLevel: 3 });
  const mine = registerMe(ctx);
  pauseTables(ctx.tournament);
  ctx.tournament.match.blinds.advance(120);
  bustMe(ctx);
  assert.equal(pushesOf(ctx, 'to_addon').length, 1);
  assert.equal(ctx.tournament.rebuys.buy(ctx.me, 'addon').err, 0);
  assert.equal(ctx.tournament.tableOf(mine).tableBankroll(ctx.me.uid), 3000);
  bustMe(ctx);
  assert.equal(mine.place, 12, 'no add-on left: out at once');
  assert.equal(pushesOf(ctx, 'to_addon').length, 1);
});

test('the break: tables rest after their hand, the blind clock stops, and play resumes together', () => {
  const ctx = mtt({ breakEvery: 600, breakSeconds: 120 });
  const { tournament, me, clock } = ctx;
  const mine = registerMe(ctx);
  assert.ok(runUntil(ctx, () => tournament.breaks.on));
  const level = tournament.level();
  const toNext = tournament.match.blinds.secondsToNext();
  assert.equal(tournament.secondsSince(tournament.startedAt), 480, 'the break takes the last two minutes of the ten');
  assert.ok(runUntil(ctx, () => tournament.tables().every((r) => tournament.breaks.resting(r))));
  const [told] = pushesOf(ctx, 'half_break');
  assert.ok(told.args.ct > 0 && told.args.ct <= 120, `ct ${told.args.ct}`);
  const snap = roomSnapshot(tournament.tableOf(mine), me.uid);
  assert.equal(snap.match_room_status, 10);
  assert.equal(overviewOf(tournament).state, 10, 'the information page tells the break');
  assert.ok(snap.half_break_countdown > 0 && snap.half_break_countdown <= 120);

  const dealtBefore = pushesOf(ctx, 'gamestart').length;
  clock.runUntil(() => !tournament.breaks.on);
  assert.equal(pushesOf(ctx, 'gamestart').length, dealtBefore, 'no hand during the break');
  assert.equal(tournament.level(), level);
  assert.equal(tournament.match.blinds.secondsToNext(), toNext, 'the level clock stood still');
  assert.ok(runUntil(ctx, () => pushesOf(ctx, 'gamestart').length > dealtBefore));
  assert.equal(pushesOf(ctx, 'gamestart').at(-1).args.room.match_room_status, 0, 'back from the break');
});

test('a break asked for now lasts as long as asked, so a table in a long hand still rests in it', () => {
  const ctx = mtt({ breakEvery: 600, breakSeconds: 5 });
  const { tournament, clock } = ctx;
  registerMe(ctx);
  assert.ok(runUntil(ctx, () => tournament.tables().some((r) => r.dealer.handInPlay()), { policy: null }));
  const busy = tournament.tables().find((r) => r.dealer.handInPlay());
  const from = clock.now();
  tournament.breaks.begin(300);
  assert.ok(runUntil(ctx, () => tournament.breaks.resting(busy), { policy: null }), 'the busy table rests once its hand is over');
  clock.runUntil(() => !tournament.breaks.on);
  assert.equal(clock.now() - from, tournament.ms(300));
});

test('late registration while the level allows: seated at the emptiest table, a new one when all are full', () => {
  const ctx = mtt({ startWhen: 0, startAfter: 60, limitLevel: 2 });
  const { tournament, clock, sessions, pushes } = ctx;
  clock.advance(60 * 10);
  assert.equal(tournament.state, 'running');
  assert.deepEqual(seatCounts(tournament), [6, 5]);
  pauseTables(tournament);

  const entry = tournament.enter(ctx.me);
  assert.equal(entry.askEntry, true);
  assert.equal(entry.room, tournament.tables()[1], 'watching the table with a free seat');
  assert.equal(tournament.register(ctx.me, entry.room).err, 0);
  assert.deepEqual(seatCounts(tournament), [6, 6]);
  assert.equal(tournament.placesLeft, 12);

  const late = sessions.login('late');
  const watching = tournament.enter(late).room;
  assert.equal(tournament.register(late, watching).err, 0);
  assert.equal(tournament.tables().length, 3, 'a new table for the thirteenth');
  const counts = seatCounts(tournament);
  assert.equal(counts.reduce((a, b) => a + b), 13);
  assert.ok(Math.max(...counts) - Math.min(...counts) <= 1, `balanced: ${counts}`);
  const moved = pushes.filter((p) => p.uid === late.uid && p.e === 'mtt_match');
  assert.equal(moved[0].roomid, watching.id, 'sent from the table watched to the one seated at');
  assert.deepEqual(tournament.chipCount(), { total: 13 * 2000, issued: 13 * 2000 });

  tournament.match.blinds.advance(120);
  assert.equal(tournament.level(), 2);
  assert.equal(tournament.enter(sessions.login('at-limit')).askEntry, true, 'open through the limit level itself');
  tournament.match.blinds.advance(60);
  const tooLate = sessions.login('too-late');
  assert.equal(tournament.enter(tooLate).askEntry, false, 'closed past the limit level');
  assert.equal(tournament.register(tooLate).err, 1000);
});

test('the ranking of all entrants: players still in by chips, then the others by place', () => {
  const ctx = mtt();
  const { tournament } = ctx;
  const mine = registerMe(ctx);
  pauseTables(tournament);
  const room = tournament.tableOf(mine);
  room.setStack(room.seatOf(ctx.me.uid).index, 5000);
  const busted = tournament.rebuys.bust({ count: 3 });
  const list = tournament.ranking();
  assert.equal(list.length, 12);
  assert.deepEqual(list.map((r) => r.rank), Array.from({ length: 12 }, (_, i) => i + 1));
  assert.deepEqual([list[0].uid, list[0].bankroll, list[0].profile.name], [ctx.me.uid, 5000, ctx.me.name]);
  const alive = list.slice(0, 9);
  assert.ok(alive.every((r, i) => i === 0 || r.bankroll <= alive[i - 1].bankroll));
  assert.deepEqual(new Set(list.slice(9).map((r) => r.uid)), new Set(busted));
  assert.ok(list.slice(9).every((r) => r.bankroll === 0));
  assert.deepEqual(Object.keys(list[0]).sort(), ['award_value', 'bankroll', 'head_count', 'profile', 'rank', 'uid']);
});

test('on the bubble the tables deal hand for hand: a table whose hand is over waits for the others', () => {
  // Seven places paid: eight left on two tables is the bubble.
  const ctx = mtt({ prizeSplit: [30, 20, 15, 10, 10, 8, 7] });
  const { tournament, me } = ctx;
  registerMe(ctx);
  const [t1, t2] = tournament.tables();
  const bots = t2.seats.filter((s) => s && t2.bots.has(s.uid)).map((s) => s.uid);
  tournament.rebuys.bust({ uids: bots.slice(0, 4) });
  assert.deepEqual(seatCounts(tournament), [4, 4]);
  assert.equal(tournament.handForHand.active(), true);

  const starts = new Map([[t1.id, 0], [t2.id, 0]]);
  let outOfStep = 0;
  const statuses = [];
  for (const room of [t1, t2]) {
    const other = room === t1 ? t2 : t1;
    room.modules.add('test', {
      handStarting: () => {
        starts.set(room.id, starts.get(room.id) + 1);
        // Dealing while the other table still plays an earlier hand is out of step.
        const behind = other.dealer.handInPlay() && starts.get(other.id) < starts.get(room.id);
        if (tournament.handForHand.active() && behind) outOfStep += 1;
      },
      handOver: () => {
        if (tournament.handForHand.resting(room)) statuses.push(roomSnapshot(room, me.uid).match_room_status);
      },
    });
  }
  // The person lets every turn run out: their table's hands last much longer than the other's.
  const slow = () => null;
  assert.ok(runUntil(ctx, () => !tournament.handForHand.active() || Math.min(...starts.values()) >= 4, { policy: slow }));
  assert.ok(Math.min(...starts.values()) >= 2, `hands dealt on the bubble: ${[...starts.values()]}`);
  assert.equal(outOfStep, 0, 'no table deals its next hand while the other still plays the last');
  assert.ok(statuses.length > 0 && statuses.every((s) => s === 5), `a waiting table shows it: ${statuses}`);
});

test('a bigger field on four tables breaks down to one final table and plays to the end', () => {
  const ctx = mtt({ seats: 9, bots: 29, startWhen: 30, prizeSplit: [40, 25, 15, 10, 10], blindType: 'fast', levelSeconds: 30 });
  const { tournament } = ctx;
  registerMe(ctx);
  assert.deepEqual(seatCounts(tournament), [8, 8, 7, 7]);
  let tablesSeen = 4;
  const totals = [];
  const watch = (room) => room.modules.add('test', { handOver: () => totals.push(tournament.chipCount()) });
  tournament.tables().forEach(watch);
  const stillBalanced = [];
  assert.ok(
    runUntil(ctx, () => {
      const counts = seatCounts(tournament);
      tablesSeen = Math.min(tablesSeen, counts.length);
      if (counts.length > 1 && !tournament.tables().some((r) => r.dealer.handInPlay())) stillBalanced.push(Math.max(...counts) - Math.min(...counts));
      return tournament.state === 'ended';
    }),
  );
  assert.equal(tablesSeen, 1);
  assert.ok(totals.every((c) => c.total === c.issued), 'chips kept through every move and break');
  const places = [...tournament.entrants.values()].map((e) => e.place).sort((a, b) => a - b);
  assert.deepEqual(places, Array.from({ length: 30 }, (_, i) => i + 1));
  assert.equal([...tournament.entrants.values()].reduce((s, e) => s + e.prize, 0), tournament.pool);
  assert.ok(stillBalanced.every((d) => d <= 1), 'between hands the tables never differ by two or more');
});

test('the tables tab and the ranking tell the same chips at every step of play', () => {
  const ctx = mtt();
  const { tournament } = ctx;
  registerMe(ctx);
  const rooms = () => matchPage(new Map([[tournament.id, tournament]]), '/match-rooms', new URLSearchParams({ match_id: tournament.id }));
  const differences = [];
  let steps = 0;
  runUntil(ctx, () => {
    const ranked = new Map(tournament.ranking().map((r) => [r.uid, r.bankroll]));
    for (const row of rooms().list) {
      const chips = tournament.match.tables.get(row.roomid).seats.filter(Boolean).map((s) => ranked.get(s.uid));
      if (row.min !== Math.min(...chips) || row.max !== Math.max(...chips)) differences.push({ row, chips });
    }
    return ++steps > 3000 || tournament.state === 'ended';
  });
  assert.ok(steps > 100, 'hands were played');
  assert.deepEqual(differences.slice(0, 3), []);
});
