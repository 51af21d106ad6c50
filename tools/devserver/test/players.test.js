'use strict';

// The owner's hand on the players: the players list with its limits, standing a player up,
// sending one out, and the entry audit.

const test = require('node:test');
const assert = require('node:assert/strict');
const { makeRoom, seatUser } = require('../testkit/room');
const { startInProcess, TableClient } = require('../testkit/client');
const { handlers } = require('../lib/rpc-table');
const errors = require('../lib/errors');

const OWNER = { uid: '10000', name: '房主' };
const of = (pushes, uid, e) => pushes.filter((p) => p.uid === uid && p.e === e);

function call(room, user, f, args) {
  const r = handlers[f]({ room, user }, args);
  if (r.after) r.after();
  return r;
}

/** A room owned by a logged-in owner, with two players seated at 0 and 3. */
function ownedRoom(overrides = {}) {
  const ctx = makeRoom({ seats: 6, bots: 0, owner: OWNER, ...overrides });
  const owner = ctx.sessions.login('owner-sid');
  owner.uid = OWNER.uid;
  ctx.room.enter(owner);
  const a = seatUser(ctx.room, ctx.sessions, 'demo', 0);
  const b = seatUser(ctx.room, ctx.sessions, 'demo2', 3);
  return { ...ctx, owner, a, b };
}

const rowOf = (room, owner, uid) => call(room, owner, 'gamerlist', { type: 2 }).ret.list.find((r) => r.uid === uid);

test('players list: everybody who has been in, with seat, presence and limits; the owner only', () => {
  const { room, owner, a, b } = ownedRoom();
  assert.equal(call(room, a, 'gamerlist', { type: 2 }).err, errors.NOT_OWNER);
  room.leave(b.uid);
  const list = call(room, owner, 'gamerlist', { type: 2 }).ret.list;
  assert.deepEqual(
    list.map((r) => [r.uid, r.in_room, r.seat]),
    [
      [a.uid, true, 0],
      [b.uid, false, -1],
    ],
    'the owner is not on the list; a leaver is, out of the room',
  );
  assert.deepEqual(
    [list[0].name, list[0].enter_limit, list[0].seat_limit, list[0].talk_limit],
    [a.name, 0, 0, 0],
  );
  assert.ok(call(room, owner, 'gamerlist', {}).ret.handid !== undefined, 'without type 2 it is the scoreboard');
});

test('limits: barred entry is refused with 1301, a barred seat with 1108, a barred talker hears "notalking"; cancel lifts each', () => {
  const { room, owner, pushes, a, b } = ownedRoom();
  const cases = [
    ['enter_limit', 'enter_limit', () => {
      room.leave(a.uid);
      return room.enter(a);
    }, errors.BARRED],
    ['seat_limit', 'seat_limit', () => {
      room.unseat(a.uid);
      return room.takeSeat(a, 1).err;
    }, errors.SEAT_BARRED],
    ['talk_limit', 'talk_limit', () => call(room, a, 'emoticon', { uid: b.uid, pid: 1 }).err, errors.NO_TALKING],
  ];
  for (const [f, key, attempt, refused] of cases) {
    assert.equal(call(room, a, f, { uid: b.uid }).err, errors.NOT_OWNER, `${f} is the owner's`);
    assert.equal(call(room, owner, f, { uid: a.uid }).err, 0, f);
    assert.equal(rowOf(room, owner, a.uid)[key], 1, `${key} on the list`);
    assert.equal(attempt(), refused, f);
    assert.equal(call(room, owner, f, { uid: a.uid, cancel: 1 }).err, 0);
    assert.equal(rowOf(room, owner, a.uid)[key], 0, `${key} lifted`);
    assert.equal(attempt(), 0, `${f} lifted`);
  }
  const told = of(pushes, b.uid, 'notalking').map((p) => p.args);
  assert.deepEqual(told, [
    { uid: a.uid, name: a.name, type: 1 },
    { uid: a.uid, name: a.name, type: 0 },
  ]);
  for (const f of ['enter_limit', 'seat_limit', 'talk_limit']) {
    assert.equal(call(room, owner, f, { uid: 'nobody' }).err, errors.BAD_REQUEST, `${f}: a stranger`);
    assert.equal(call(room, owner, f, { uid: OWNER.uid }).err, errors.BAD_REQUEST, `${f}: the owner himself`);
  }
});

test('the owner stands a player up and sends one out in a hand; every chip stays counted', () => {
  const { room, owner, pushes, clock, a, b } = ownedRoom();
  const c = seatUser(room, room.sessions, 'demo3', 4);
  assert.ok(clock.runUntil(() => room.dealer.handInPlay()));
  const total = () => room.chipCount();
  assert.equal(total().total, total().bought);

  assert.equal(call(room, owner, 'standup', { uid: a.uid }).err, 0);
  assert.equal(room.seatOf(a.uid), null);
  assert.deepEqual(of(pushes, b.uid, 'standup').at(-1).args, { uid: a.uid, name: a.name, where: 0 });
  assert.ok(room.members.has(a.uid), 'stood up, still in the room');
  assert.equal(call(room, owner, 'standup', { uid: a.uid }).err, errors.NOT_SEATED);

  assert.equal(call(room, b, 'kickout', { uid: c.uid }).err, errors.NOT_OWNER);
  assert.equal(call(room, owner, 'kickout', { uid: c.uid }).err, 0);
  assert.deepEqual(of(pushes, b.uid, 'kickout').at(-1).args, { uid: c.uid, name: c.name });
  assert.deepEqual(of(pushes, c.uid, 'bye').at(-1).args, { type: 3 });
  assert.ok(!room.members.has(c.uid) && !room.seatOf(c.uid));
  assert.equal(rowOf(room, owner, c.uid).in_room, false);
  assert.equal(call(room, owner, 'kickout', { uid: c.uid }).err, errors.BAD_REQUEST, 'gone already');
  assert.equal(call(room, owner, 'kickout', { uid: OWNER.uid }).err, errors.BAD_REQUEST);

  const { total: t, bought } = total();
  assert.equal(t, bought, 'during the hand');
  assert.ok(clock.runUntil(() => !room.dealer.handInPlay()));
  assert.equal(total().total, total().bought, 'after it');
  assert.equal(room.tableBankroll(c.uid), room.account(c.uid).bankroll, 'the sent-out player keeps what was left');
});

test('entry audit: a newcomer waits (1302) until the owner passes; a time-out refuses; who has been in comes back freely', () => {
  const { room, owner, pushes, sessions, clock, a } = ownedRoom({ auditTime: 30 });
  room.cfg.enterAudit = true; // switched on by the owner with the players in
  const newcomer = sessions.login('newcomer');
  assert.equal(room.enter(newcomer), errors.AWAITING_APPROVAL);
  assert.deepEqual(of(pushes, OWNER.uid, 'un_audit').at(-1).args, { ids: [newcomer.uid] });
  const heard = of(pushes, OWNER.uid, 'un_audit').length;
  assert.equal(room.enter(newcomer), errors.AWAITING_APPROVAL, 'still waiting');
  assert.equal(of(pushes, OWNER.uid, 'un_audit').length, heard, 'asking again is one request');

  clock.advance(room.ms(31));
  assert.deepEqual(of(pushes, OWNER.uid, 'un_audit').at(-1).args, { ids: [] }, 'the time-out refused');
  assert.equal(room.enter(newcomer), errors.AWAITING_APPROVAL, 'a refused newcomer asks anew');
  assert.equal(call(room, owner, 'pass', { uid: newcomer.uid }).err, 0);
  assert.deepEqual(of(pushes, OWNER.uid, 'un_audit').at(-1).args, { ids: [] });
  assert.equal(room.enter(newcomer), 0, 'passed');

  room.leave(a.uid);
  assert.equal(room.enter(a), 0, 'a player who has been in comes back without asking');
});

test('over sockets: a sent-out player hears "bye" and nothing more; the owner decides an audit from the REST page', async (t) => {
  const srv = await startInProcess({ rooms: [{ bots: 1, seats: 6, ownerSid: 'demo', needAudit: true, auditTime: 600 }] });
  t.after(() => srv.stop());
  const join = async (sid) => {
    const c = new TableClient(srv.url);
    t.after(() => c.close());
    await c.connected();
    assert.equal((await c.login(sid)).err, 0);
    assert.equal((await c.call('entergame', { roomid: 'demo', ver: 'v', club_id: '' })).err, 0);
    return c;
  };
  const owner = await join('demo');
  const player = await join('demo2');
  assert.equal((await player.call('takeseat', { seat: 0 })).err, 0);
  assert.equal((await player.call('takecoin', { multiple: 1 })).err, 0);
  await owner.next((p) => p.e === 'un_audit' && p.args.ids.length === 1);

  const decide = (cookieSid, form) =>
    fetch(`${srv.url}/audit`, {
      method: 'POST',
      headers: { cookie: `connect.sid=${cookieSid}`, 'content-type': 'application/x-www-form-urlencoded' },
      body: new URLSearchParams(form).toString(),
    });
  assert.equal((await decide('demo2', { room_id: 'demo', uid: player.uid, pass: '1' })).status, 403, 'only the owner');
  const from = owner.pushes.length;
  assert.equal((await decide('demo', { room_id: 'demo', uid: player.uid, pass: '1' })).status, 200);
  await owner.next((p) => p.e === 'un_audit' && p.args.ids.length === 0, { from });
  await player.next('pass');
  assert.equal((await decide('demo', { room_id: 'demo', uid: player.uid, pass: '1' })).status, 400, 'nothing waiting');

  assert.equal((await owner.call('kickout', { uid: player.uid })).err, 0);
  await player.next('kickout');
  await player.next('bye');
  const after = player.pushes.length;
  await owner.call('modify', { ante: 1 });
  await owner.next('modify');
  assert.equal(player.pushes.length, after, 'no pushes after the goodbye');
});
