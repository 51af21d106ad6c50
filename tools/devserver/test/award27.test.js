'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { makeRoom, seatUser } = require('../testkit/room');
const { parseCards } = require('../lib/cards');
const { AWARD_27, award27Of } = require('../lib/award27');
const { handlers } = require('../lib/rpc-table');

const of = (pushes, uid, e) => pushes.filter((p) => p.uid === uid && p.e === e).map((p) => p.args);

/**
 * Three players of 1000 chips (big blind 10) play one rigged hand to the end: `act` picks each
 * turn's action by seat, checking or calling when it gives none.
 */
function playHand({ hole, board, award27 = true, act = () => null }) {
  const ctx = makeRoom({ seats: 6, bots: 0, award27 }, { modules: [AWARD_27] });
  const users = ['demo', 'demo2', 'demo3'].map((sid, seat) => seatUser(ctx.room, ctx.sessions, sid, seat, 1));
  const rigged = Object.fromEntries(Object.entries(hole).map(([seat, cards]) => [seat, parseCards(cards)]));
  ctx.room.dealer.stackNextDeck({ hole: rigged, board: parseCards(board) });
  assert.ok(ctx.clock.runUntil(() => ctx.room.dealer.handInPlay()));
  const { dealer } = ctx.room;
  while (dealer.handInPlay()) {
    const seat = dealer.hand.actorSeat;
    if (seat < 0) {
      ctx.clock.runUntil(() => !dealer.handInPlay() || dealer.hand.actorSeat >= 0, 1);
      continue;
    }
    const uid = dealer.hand.player(seat).uid;
    const chosen = act(seat);
    if (chosen) assert.equal(dealer.act(uid, chosen), 0);
    else if (dealer.act(uid, 'check') !== 0) assert.equal(dealer.act(uid, 'call'), 0);
  }
  const chips = ctx.room.chipCount();
  assert.equal(chips.total, chips.bought, 'no chip made or lost');
  return { ...ctx, users, stacks: users.map((u) => ctx.room.tableBankroll(u.uid)) };
}

const SEVEN_TWO_WINS = { hole: { 0: '7c 2d', 1: 'As Qd', 2: 'Jh Tc' }, board: '7h 7d 2s Kc 3h' };

test('a pot won with seven-two takes a big blind from each other player, told to the room and kept', () => {
  const { room, pushes, users, stacks } = playHand(SEVEN_TWO_WINS);
  const [winner, loser] = users;
  // Everyone checked or called the big blind: the pot of 30 plus 10 from each of the two others.
  assert.deepEqual(stacks, [1000 + 20 + 20, 1000 - 10 - 10, 1000 - 10 - 10]);
  for (const u of users) assert.deepEqual(of(pushes, u.uid, 'award_27'), [{ uid: winner.uid, seat: 0, score: 20, bb: 10 }]);
  assert.ok(pushes.findIndex((p) => p.e === 'award_27') < pushes.findIndex((p) => p.e === 'gameover'), 'before the result');
  const results = Object.values(of(pushes, loser.uid, 'gameover')[0].scorelist).map((e) => e.prize - e.chips);
  assert.deepEqual(results, [40, -20, -20], 'the result each seat shows holds the bonus');

  assert.equal(room.history.playback(winner.uid, 0, false).award_27, 20);
  assert.equal(room.history.playback(loser.uid, 0, false).award_27, -10);
  assert.equal(handlers.gamerlist({ room, user: loser }, {}).ret.award_27, 20, 'the room total on the scoreboard');
  assert.equal(award27Of(room).total, 20);
});

test('seven-two that loses or sits in a room without the bonus is paid nothing; one the others fold to is paid', () => {
  const cases = [
    { name: 'seven-two loses', deal: { hole: { 0: '7c 2d', 1: 'As Ad', 2: 'Jh Tc' }, board: 'Ah Kd 9s 5c 3h' }, paid: 0 },
    {
      name: 'won without a showdown',
      deal: { hole: { 0: '7c 2d', 1: 'As Ad', 2: 'Jh Tc' }, board: 'Ah Kd 9s 5c 3h' },
      act: (seat) => (seat === 0 ? null : 'fold'),
      paid: 20,
    },
    { name: 'the room is off', deal: { ...SEVEN_TWO_WINS, award27: false }, paid: 0 },
  ];
  for (const c of cases) {
    const { room, pushes, users } = playHand({ ...c.deal, act: c.act });
    const told = of(pushes, users[1].uid, 'award_27');
    assert.deepEqual(told.map((a) => a.score), c.paid ? [c.paid] : [], c.name);
    assert.equal(room.history.playback(users[0].uid, 0, false).award_27, c.paid, c.name);
    assert.equal(handlers.gamerlist({ room, user: users[0] }, {}).ret.award_27, c.paid, c.name);
  }
});

test('other games pay no bonus', () => {
  const omaha = makeRoom({ type: 'omaha', award27: true }, { modules: [AWARD_27] });
  assert.equal(award27Of(omaha.room), null);
  assert.equal(handlers.gamerlist({ room: omaha.room, user: omaha.sessions.login('demo') }, {}).ret.award_27, 0);
});
