'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const WebSocket = require('ws');
const { startInProcess, TableClient, control } = require('../testkit/client');

async function loggedIn(url, sid = 'demo') {
  const c = new TableClient(url);
  await c.connected();
  const ans = await c.login(sid);
  assert.equal(ans.err, 0);
  return c;
}

test('calls are refused with the codes the client acts on', async (t) => {
  const srv = await startInProcess({ rooms: [{ bots: 0 }] });
  t.after(() => srv.stop());
  const c = new TableClient(srv.url);
  t.after(() => c.close());
  await c.connected();

  assert.equal((await c.call('entergame', { roomid: 'demo' })).err, 403, 'before login the session is not valid');
  assert.equal((await c.call('exit')).err, 0, 'the goodbye is answered whatever the session');
  assert.notEqual((await c.call('login', { sid: '' })).err, 0, 'an empty session id does not log in');
  assert.equal((await c.login('someone-else')).err, 0, 'any other session id gets a user');
  assert.match(c.uid, /^\d+$/);
  const pin = c.pin;
  c.pin = 'wrong';
  assert.equal((await c.call('entergame', { roomid: 'demo' })).err, 403, 'a wrong pin is an expired session');
  c.pin = pin;
  assert.equal((await c.call('entergame', { roomid: 'nowhere', ver: 'v', club_id: '' })).err, 406);
  assert.equal((await c.call('fold')).err, 1002, 'table calls need a room');
  for (const f of ['nosuchcall', 'constructor', '__proto__']) assert.equal((await c.call(f)).err, 1001, f);

  // A call without a sequence number cannot be answered; the session goes on.
  c.socket.emit('rpc', { f: 'exit' });
  c.socket.emit('rpc', 'not an object');
  const ok = await c.call('entergame', { roomid: 'demo', ver: 'v', club_id: 'c1' });
  assert.equal(ok.err, 0);
  assert.equal(ok.roomid, 'demo');
  assert.equal((await c.next('look')).args.is_enter_look, 1);
  assert.equal((await c.call('fold')).err, 1405, 'no hand is running with nobody seated');

  const barred = await loggedIn(srv.url, 'barred');
  t.after(() => barred.close());
  assert.equal((await barred.call('entergame', { roomid: 'demo' })).err, 1301);

  const lines = srv.lines.filter((l) => / (rpc|ret|push) /.test(l));
  assert.ok(lines.some((l) => l.includes('rpc uid=') && l.includes('f=entergame')), 'calls are logged');
  assert.ok(lines.some((l) => l.includes('ret ') && l.includes('err=1301')), 'answers are logged');
  assert.ok(lines.some((l) => l.includes('push ') && l.includes('e=look')), 'pushes are logged');
});

/** Raw Engine.IO / Socket.IO frames, as a WebSocket-only client sends them. */
function rawSession(port, eio) {
  const ws = new WebSocket(`ws://127.0.0.1:${port}/socket.io/?EIO=${eio}&transport=websocket`);
  const frames = [];
  const waiters = [];
  ws.on('message', (data) => {
    const text = data.toString();
    frames.push(text);
    for (const w of [...waiters]) {
      if (w.test(text)) {
        waiters.splice(waiters.indexOf(w), 1);
        w.resolve(text);
      }
    }
  });
  const next = (test) =>
    new Promise((resolve, reject) => {
      const seen = frames.find(test);
      if (seen) {
        frames.splice(frames.indexOf(seen), 1);
        return resolve(seen);
      }
      const timer = setTimeout(() => reject(new Error('no frame')), 3000);
      waiters.push({ test, resolve: (f) => (clearTimeout(timer), resolve(f)) });
    });
  return { ws, next, opened: new Promise((r) => ws.once('open', r)) };
}

test('the websocket endpoint speaks Engine.IO 4 and 3 with the rpc envelopes', async (t) => {
  const srv = await startInProcess({ rooms: [{ bots: 0 }] });
  t.after(() => srv.stop());
  for (const eio of [4, 3]) {
    const s = rawSession(srv.port, eio);
    t.after(() => s.ws.close());
    await s.opened;
    const open = JSON.parse((await s.next((f) => f.startsWith('0'))).slice(1));
    assert.deepEqual(open.upgrades, []);
    if (eio === 4) s.ws.send('40'); // protocol 5 connects the namespace itself
    await s.next((f) => f.startsWith('40'));
    s.ws.send(`42${JSON.stringify(['rpc', { f: 'login', seq: 1, pin: '', uid: '', ver: 'v', args: { sid: 'demo' } }])}`);
    const frame = await s.next((f) => f.startsWith('42["rpc_ret"'));
    const [event, answer] = JSON.parse(frame.slice(2));
    assert.equal(event, 'rpc_ret');
    assert.equal(answer.seq, 1);
    assert.equal(answer.err, 0);
    assert.equal(answer.ret.profile.uid, '10001', `EIO=${eio}`);
    if (eio === 3) {
      s.ws.send('2'); // protocol 3: the client pings
      assert.equal(await s.next((f) => f === '3'), '3');
    }
  }
});

test('a second login with the same session tells the first connection "bye"', async (t) => {
  const srv = await startInProcess({ rooms: [{ bots: 0 }] });
  t.after(() => srv.stop());
  const first = await loggedIn(srv.url);
  const gone = new Promise((r) => first.socket.once('disconnect', r));
  const second = await loggedIn(srv.url);
  t.after(() => second.close());
  const bye = await first.next('bye');
  assert.equal(bye.args.type, 2);
  assert.equal(await gone, 'io server disconnect');
});

test('control: shaped answers, injected pushes, dropped links and a paused dealer', async (t) => {
  const srv = await startInProcess({ rooms: [{ bots: 2, seats: 6 }] });
  t.after(() => srv.stop());
  const c = await loggedIn(srv.url);
  t.after(() => c.close());

  assert.equal((await control(srv.url, 'POST', 'rpc', { f: 'entergame', err: 1302 })).status, 200);
  assert.equal((await c.call('entergame', { roomid: 'demo' })).err, 1302, 'the next answer carries the error');
  await control(srv.url, 'POST', 'rpc', { f: 'entergame', withhold: true });
  await assert.rejects(c.call('entergame', { roomid: 'demo' }, { timeout: 300 }), /no answer/, 'a withheld answer never comes');
  assert.equal((await c.call('entergame', { roomid: 'demo' })).err, 0, 'rules are used once');
  assert.equal((await control(srv.url, 'POST', 'rpc', { f: 'x' })).status, 400, 'a rule needs err or withhold');

  const sent = await control(srv.url, 'POST', 'push', { uid: c.uid, e: 'bye', args: { type: 3 } });
  assert.equal(sent.body.delivered, 1);
  const bye = await c.next('bye');
  assert.deepEqual(bye, { e: 'bye', roomid: 'demo', args: { type: 3 } });
  await control(srv.url, 'POST', 'push', { uid: c.uid, payload: [1, 2] });
  assert.deepEqual(await c.next((p) => Array.isArray(p)), [1, 2], 'a raw argument goes out as given');

  await control(srv.url, 'POST', 'pause', { paused: true });
  assert.equal((await control(srv.url, 'GET', 'state')).body.paused, true);
  const { handid } = (await control(srv.url, 'GET', 'state')).body;
  await control(srv.url, 'POST', 'pause', { paused: false });
  await c.next((p) => p.e === 'gamestart' && p.args.room.handid > handid, { timeout: 5000 });

  const dropped = new Promise((r) => c.socket.once('disconnect', r));
  assert.equal((await control(srv.url, 'POST', 'drop', { uid: c.uid })).body.dropped, 1);
  assert.equal(await dropped, 'transport close', 'a dropped link looks like a network loss');
});

test('the REST API keeps remarks per session cookie', async (t) => {
  const srv = await startInProcess({ rooms: [{ bots: 0 }] });
  t.after(() => srv.stop());
  const get = (path, sid) => fetch(`${srv.url}${path}`, { headers: sid ? { cookie: `connect.sid=${sid}` } : {} });
  assert.equal((await get('/user-remark-map')).status, 401, 'no cookie, no user');
  assert.deepEqual(await (await get('/user-remark-map', 'demo')).json(), { remark: {} });
  const post = await fetch(`${srv.url}/remark`, {
    method: 'POST',
    headers: { cookie: 'connect.sid=demo', 'content-type': 'application/x-www-form-urlencoded', 'x-req-from': 'brivane' },
    body: new URLSearchParams({ user_id: '10002', remark: '老 朋友' }).toString(),
  });
  assert.equal(post.status, 200);
  assert.deepEqual(await (await get('/user-remark-map', 'demo')).json(), { remark: { 10002: '老 朋友' } });
  assert.deepEqual(await (await get('/user-remark-map', 'demo2')).json(), { remark: {} }, 'remarks are private');
  assert.ok((await (await get('/post-fee', 'demo')).json()).checkFee > 0);
  assert.equal((await get('/nothing', 'demo')).status, 404);
});

test('after a hand: a paid look at the rest of the board, and shown cards reach the others', async (t) => {
  // A long gap between hands leaves time for the calls that belong to it.
  const srv = await startInProcess({ rooms: [{ bots: 0, seats: 2, handGap: 500, seeCardFee: 20, thinkTime: 150 }] });
  t.after(() => srv.stop());
  const [a, b] = [await loggedIn(srv.url, 'demo'), await loggedIn(srv.url, 'demo2')];
  t.after(() => (a.close(), b.close()));
  for (const [c, seat] of [[a, 0], [b, 1]]) {
    assert.equal((await c.call('entergame', { roomid: 'demo' })).err, 0);
    assert.equal((await c.call('takeseat', { seat })).err, 0);
    assert.equal((await c.call('takecoin', { multiple: 1 })).err, 0);
  }
  const turn = await a.next('moveturn');
  const [actor, other] = turn.args.uid === a.uid ? [a, b] : [b, a];
  assert.equal((await actor.call('fold')).err, 0);
  const over = await other.next('gameover');
  const winnerSeat = String(turn.args.uid === a.uid ? 1 : 0);
  assert.deepEqual(over.args.scorelist[winnerSeat].cards.length, 2);

  const coins = (await actor.call('seecard')).ret.coins;
  assert.equal(coins, 1000000 - 100 - 20, 'the look costs the room fee');
  const deals = [];
  for (let i = 0; i < 3; i++) deals.push(await actor.next((p) => p.e === 'deal' && p.args.state === 4 + i));
  assert.deepEqual(deals.map((d) => d.args.deals['-1'].length), [3, 1, 1], 'the whole board, street by street');
  assert.equal((await other.next('someone_seecard')).args.uid, actor.uid);
  assert.equal((await actor.call('seecard')).err, 1404, 'one look per hand');
  assert.ok(!other.pushes.some((p) => p.e === 'deal' && p.args.state === 4), 'only the buyer sees the board');

  assert.equal((await other.call('showcard', { showcard: 2 })).err, 0);
  const shown = await actor.next('showcard');
  assert.equal(shown.args.uid, other.uid);
  assert.equal(shown.args.cards[1], 0, 'mask 10 shows the first card only');
  assert.ok(shown.args.cards[0] > 0);
  assert.equal((await other.call('showcard', { showcard: 9 })).err, 1000);
});
