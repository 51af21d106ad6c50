'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { cashStats, matchStats } = require('../lib/stats');
const { createProfileCalls } = require('../lib/profile');
const { makeRoom, makeTournament, seatUser, playUntil } = require('../testkit/room');

// Scripted hands in the recorded shape: who acted how on which round (0 = before the flop),
// the board, and what each player put in (chips) and took back (coin).
const act = (uid, round, name, raise = false) => ({ uid, round, act: name, raise });
const seat = (uid, chips, coin, folded = false) => ({ uid, chips, coin, folded });
const FLOP = [1, 2, 3];
const RIVER = [1, 2, 3, 4, 5];

const HANDS = {
  // A opens, B three-bets, A calls; A checks the flop, B bets, A folds.
  threeBet: {
    board: FLOP,
    showdown: false,
    players: [seat('A', 60, 0, true), seat('B', 60, 120)],
    actions: [act('A', 0, 'raise', true), act('B', 0, 'raise', true), act('A', 0, 'call'), act('A', 1, 'check'), act('B', 1, 'raise', true), act('A', 1, 'fold')],
  },
  // A opens and bets the flop (a continuation bet), B calls both; they show down, B wins.
  cBet: {
    board: RIVER,
    showdown: true,
    players: [seat('A', 80, 0), seat('B', 80, 160)],
    actions: [act('A', 0, 'raise', true), act('B', 0, 'call'), act('A', 1, 'raise', true), act('B', 1, 'call'), act('A', 3, 'check'), act('B', 3, 'check')],
  },
  // A opens and B calls; both check the flop (A passes up the continuation bet), B bets the
  // turn and A folds.
  checked: {
    board: [1, 2, 3, 4],
    showdown: false,
    players: [seat('A', 30, 0, true), seat('B', 30, 60)],
    actions: [act('A', 0, 'raise', true), act('B', 0, 'call'), act('B', 1, 'check'), act('A', 1, 'check'), act('B', 2, 'raise', true), act('A', 2, 'fold')],
  },
  // A folds before the flop; B, the big blind, takes the blinds without acting.
  walk: {
    board: [],
    showdown: false,
    players: [seat('A', 5, 0, true), seat('B', 10, 15)],
    actions: [act('A', 0, 'fold')],
  },
  // B goes all in before the flop, A calls all in; A wins at the showdown.
  allIn: {
    board: RIVER,
    showdown: true,
    players: [seat('A', 200, 400), seat('B', 200, 0)],
    actions: [act('B', 0, 'all_in', true), act('A', 0, 'all_in')],
  },
};

test('cash statistics over a table of scripted hands', () => {
  const cases = [
    {
      what: 'the three-bet hand',
      uid: 'B',
      hands: ['threeBet'],
      want: { total_hand_count: '1', entry_hand_percent: 1, pfr_hand_percent: 1, t_bet_percent: 1, c_bet_round_percent: 1, pf_bet_count: 1, win_hand_count: '1', score: '60' },
    },
    {
      what: 'the opener who faced the three-bet and folded to a bet',
      uid: 'A',
      hands: ['threeBet'],
      want: { entry_hand_count: 1, pfr_hand_count: 1, t_bet_percent: 0, c_bet_round_percent: 0, seecard_hand_count: 1, showdown_hand_percent: 0, win_hand_count: '0', score: '-60' },
    },
    {
      what: 'a continuation bet taken, one passed up, one hand without the lead, one folded before the flop',
      uid: 'A',
      hands: ['threeBet', 'cBet', 'checked', 'walk'],
      want: { total_hand_count: '4', entry_hand_count: 3, entry_hand_percent: 3 / 4, pfr_hand_percent: 3 / 4, c_bet_round_percent: 0.5, seecard_hand_count: 3, showdown_hand_count: 1, showdown_hand_percent: 1 / 3, entry_win_hand_percent: 0 },
    },
    {
      what: 'the caller after the flop: no aggression, one call',
      uid: 'B',
      hands: ['cBet'],
      want: { entry_hand_count: 1, pfr_hand_count: 0, pf_call_count: 1, pf_bet_count: 0, aggressiveness: 0, t_bet_percent: 0, showdown_hand_percent: 1, win_hand_count: '1' },
    },
    {
      what: 'the big blind\'s walk is no voluntary entry',
      uid: 'B',
      hands: ['walk'],
      want: { entry_hand_count: 0, entry_hand_percent: 0, seecard_hand_count: 0, win_hand_count: '1', entry_win_hand_percent: 0 },
    },
    {
      what: 'all-ins, won and lost',
      uid: 'A',
      hands: ['allIn', 'cBet'],
      want: { total_allin_count: '1', allin_win_count: '1', t_bet_percent: 0, showdown_hand_count: 2, score: '120' },
    },
    {
      what: 'the shover',
      uid: 'B',
      hands: ['allIn'],
      want: { total_allin_count: '1', allin_win_count: '0', pfr_hand_percent: 1 },
    },
    {
      what: 'a player in none of the hands',
      uid: 'C',
      hands: ['cBet'],
      want: { total_hand_count: '0', entry_hand_percent: 0, aggressiveness: 0, showdown_hand_percent: 0 },
    },
  ];
  for (const c of cases) {
    const got = cashStats(c.uid, c.hands.map((h) => HANDS[h]));
    for (const [key, value] of Object.entries(c.want)) assert.equal(got[key], value, `${c.what}: ${key}`);
  }
});

test('aggression is bets and raises after the flop per call there', () => {
  const hand = {
    board: RIVER,
    showdown: false,
    players: [seat('A', 100, 200), seat('B', 100, 0, true)],
    actions: [act('A', 0, 'call'), act('B', 0, 'check'), act('B', 1, 'raise', true), act('A', 1, 'raise', true), act('B', 1, 'call'), act('A', 2, 'raise', true), act('B', 2, 'raise', true), act('A', 2, 'call'), act('A', 3, 'raise', true), act('B', 3, 'fold')],
  };
  const a = cashStats('A', [hand]);
  assert.deepEqual([a.pf_bet_count, a.pf_raise_count, a.pf_call_count, a.aggressiveness], [2, 1, 1, 3]);
  const b = cashStats('B', [hand]);
  assert.deepEqual([b.pf_bet_count, b.pf_raise_count, b.pf_call_count, b.aggressiveness], [1, 1, 1, 2]);
});

test('tournament statistics from finished places', () => {
  const got = matchStats([
    { place: 1, prize: 650, fee: 100 },
    { place: 3, prize: 0, fee: 100 },
    { place: 2, prize: 350, fee: 100 },
    { place: 1, prize: 650, fee: 200 },
  ]);
  assert.deepEqual(got, {
    total_match_count: 4,
    win_match_count: 3,
    win_match_percent: 0.75,
    golden_cup_count: 2,
    silver_cup_count: 1,
    copper_cup_count: 1,
    total_bankroll: 500,
    total_bankroll_return: 1650,
    bankroll_return_percent: 3.3,
  });
  assert.equal(matchStats([]).win_match_percent, 0, 'no tournament played');
});

test('"gamerdetail" answers the figures of the hands played, the viewer\'s remark and the bars', () => {
  const ctx = makeRoom({ seats: 6, bots: 2 });
  const me = seatUser(ctx.room, ctx.sessions, 'demo', 0);
  const passive = (args) => ({ kind: args.cmds.check ? 'check' : 'call' });
  assert.ok(playUntil(ctx, me.uid, passive, () => ctx.room.history.hands.length >= 4));
  const bot = ctx.room.history.hands[0].players.find((p) => p.uid !== me.uid).uid;
  const remarks = new Map([[me.uid, { [bot]: '紧凶' }]]);
  const { gamerdetail } = createProfileCalls({
    sessions: ctx.sessions,
    rooms: new Map([[ctx.room.id, ctx.room]]),
    tournaments: new Map(),
    remarks,
  });
  ctx.room.barTalking(bot, true);
  const r = gamerdetail({ room: ctx.room, user: me }, { uid: bot });
  assert.equal(r.err, 0);
  assert.equal(r.ret.remark, '紧凶');
  assert.equal(r.ret.profile.uid, bot);
  assert.deepEqual(r.ret.achieve, { uid: bot, coins: r.ret.achieve.coins, ...cashStats(bot, ctx.room.history.hands), ...matchStats([]) });
  assert.equal(r.ret.achieve.total_hand_count, String(ctx.room.history.hands.length));
  assert.deepEqual([r.ret.enter_limit, r.ret.seat_limit, r.ret.talk_limit], [0, 0, 1]);
  assert.equal(r.ret.emoticon.length, 15);
  assert.deepEqual(r.ret.emoticon[0], { id: 1, coin: 0 });

  const own = gamerdetail({ room: ctx.room, user: me }, { uid: me.uid });
  assert.equal(own.ret.remark, '', 'nobody has a remark about themselves');
  assert.ok(Number(own.ret.achieve.total_hand_count) >= 4);
  for (const args of [{ uid: 'nobody' }, {}, null, 'x'])
    assert.notEqual(gamerdetail({ room: ctx.room, user: me }, args).err, 0, JSON.stringify(args));
});

test('"gamerdetail" counts a finished sit-and-go in the tournament figures and none of its hands as cash', () => {
  const ctx = makeTournament({ seats: 2, bots: 1, levelSeconds: 1 });
  const { tournament, room, sessions } = ctx;
  const me = sessions.login('demo');
  tournament.enter(me);
  assert.equal(tournament.register(me).err, 0);
  const callDown = (args) => ({ kind: args.cmds.check ? 'check' : 'call' });
  assert.ok(playUntil(ctx, me.uid, callDown, () => tournament.state === 'ended', 2_000_000));
  const { gamerdetail } = createProfileCalls({
    sessions,
    rooms: new Map([[room.id, room]]),
    tournaments: new Map([[tournament.id, tournament]]),
    remarks: new Map(),
  });
  const { place, prize } = tournament.entrants.get(me.uid);
  const { achieve } = gamerdetail({ room, user: me }, { uid: me.uid }).ret;
  assert.equal(achieve.total_match_count, 1);
  assert.equal(achieve.total_bankroll, tournament.cfg.joinFee + tournament.cfg.serviceFee);
  assert.equal(achieve.total_bankroll_return, prize);
  assert.equal(achieve.win_match_count, prize > 0 ? 1 : 0);
  assert.deepEqual([achieve.golden_cup_count, achieve.silver_cup_count, achieve.copper_cup_count], [1, 2, 3].map((n) => (place === n ? 1 : 0)));
  assert.equal(achieve.total_hand_count, '0', 'tournament hands are not cash hands');
});
