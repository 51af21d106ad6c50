'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { makeRoom, seatUser } = require('../testkit/room');
const { startInProcess, TableClient } = require('../testkit/client');
const { parseCards } = require('../lib/cards');

const of = (pushes, uid, e) => pushes.filter((p) => p.uid === uid && p.e === e);

/** A module that holds every run-out street until told, and records what it saw. */
function holdingModule(log) {
  return {
    name: 'hold',
    attach: (room) => ({
      beforeStreet: ({ hand, stage, runOut }, resume) => {
        log.push({ stage, runOut, value: room.rules.evaluate(hand.players[0].cards, hand.board)?.value ?? 0 });
        log.resume = resume;
        return runOut;
      },
      afterSettle: ({ result }) => log.push({ settled: result.pots.length }),
      snapshot: (viewer, snap) => {
        snap.held_by = 'hold';
      },
    }),
  };
}

test('a module holds a run-out street until it resumes, and sees the settlement', () => {
  const log = [];
  const ctx = makeRoom({ seats: 2, bots: 0 }, { modules: [holdingModule(log)] });
  const a = seatUser(ctx.room, ctx.sessions, 'demo', 0, 1);
  const b = seatUser(ctx.room, ctx.sessions, 'demo2', 1, 1);
  ctx.room.dealer.stackNextDeck({ hole: { 0: parseCards('As Ah'), 1: parseCards('Kc Kd') }, board: parseCards('2c 7d 9h Jc 3s') });
  assert.ok(ctx.clock.runUntil(() => ctx.room.dealer.handInPlay()));
  const first = ctx.room.dealer.hand.player(ctx.room.dealer.hand.actorSeat).uid;
  assert.equal(ctx.room.dealer.act(first, 'all_in'), 0);
  assert.equal(ctx.room.dealer.act(first === a.uid ? b.uid : a.uid, 'call'), 0);

  ctx.clock.advance(60_000);
  assert.deepEqual(of(ctx.pushes, a.uid, 'deal'), [], 'no street while the module holds');
  assert.equal(ctx.room.dealer.phase, 'hand');
  log.resume();
  log.resume(); // a second resume does not deal twice
  assert.ok(ctx.clock.runUntil(() => of(ctx.pushes, a.uid, 'deal').length === 1));
  for (let street = 2; street <= 3; street++) {
    ctx.clock.advance(60_000);
    assert.equal(of(ctx.pushes, a.uid, 'deal').length, street - 1, 'each street waits again');
    log.resume();
    assert.ok(ctx.clock.runUntil(() => of(ctx.pushes, a.uid, 'deal').length === street));
  }
  assert.ok(ctx.clock.runUntil(() => ctx.room.dealer.phase === 'gap'));
  assert.deepEqual(
    log.map((l) => l.stage ?? 'settled'),
    [4, 5, 6, 'settled'],
  );
  assert.ok(log[1].value > 0, "the module reads hands with the room's evaluator");
  assert.equal(of(ctx.pushes, a.uid, 'gameover').length, 1);
  assert.equal(of(ctx.pushes, a.uid, 'gamestart')[0].args.room.held_by, 'hold', 'modules add to the snapshot');
});

test("a module's table calls are answered through the rpc layer, and two claims of one call are refused", async (t) => {
  const seen = [];
  const echo = {
    name: 'echo',
    calls: { echo: (conn, args) => (seen.push([conn.room.id, args]), { err: 0, ret: { back: args } }) },
    attach: () => ({}),
  };
  const srv = await startInProcess({ rooms: [{ bots: 0 }], modules: [echo] });
  t.after(() => srv.stop());
  const c = new TableClient(srv.url);
  t.after(() => c.close());
  await c.connected();
  await c.login('demo');
  assert.equal((await c.call('echo', 1)).err, 1002, 'a table call needs a room');
  await c.call('entergame', { roomid: 'demo' });
  assert.deepEqual((await c.call('echo', { x: 1 })).ret, { back: { x: 1 } });
  assert.deepEqual(seen, [['demo', { x: 1 }]]);

  await assert.rejects(() => startInProcess({ modules: [echo, { ...echo, name: 'echo2' }] }), /claimed by two modules/);
  await assert.rejects(() => startInProcess({ modules: [{ name: 'x', calls: { fold: () => ({}) }, attach: () => ({}) }] }), /claims the call fold/);
});
