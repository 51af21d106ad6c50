'use strict';

const { readBody } = require('./body');
const { parseCards, cardText } = require('./cards');
const { STYLES } = require('./bots');
const { insuranceOf } = require('./insurance');
const { tournamentRoutes } = require('./tournament-control');

// The test control interface under /__control/: inject pushes, shape the next RPC answers,
// drop connections, pause the dealer, stack the next deck, set stacks and the bots' play,
// and read the room state.
// Only served when the server was started with --control, and only to loopback peers.

const PREFIX = '/__control/';
const MAX_BODY = 256 * 1024;

function isLoopback(address) {
  return address === '::1' || /^(::ffff:)?127\./.test(address || '');
}

async function readJson(req) {
  const text = await readBody(req, MAX_BODY);
  try {
    return text ? JSON.parse(text) : {};
  } catch {
    throw new Error('body is not JSON');
  }
}

function cardsOf(value) {
  if (Array.isArray(value)) return value.map(Number);
  return parseCards(String(value));
}

/** A stacked deck must be dealable in the room's game: its cards, once each, in the right counts. */
function checkPreset({ hole, board }, rules) {
  const deck = new Set(rules.deck());
  const seen = new Set();
  for (const card of [...Object.values(hole).flat(), ...board]) {
    if (!deck.has(card)) throw new Error(`card ${cardText(card)} is not in the ${rules.type} deck`);
    if (seen.has(card)) throw new Error(`card ${cardText(card)} is named twice`);
    seen.add(card);
  }
  for (const [seat, cards] of Object.entries(hole)) {
    if (cards.length > rules.holeCards) throw new Error(`seat ${seat}: ${rules.type} deals ${rules.holeCards} hole cards`);
  }
  const boardSize = rules.streets.reduce((a, b) => a + b, 0);
  if (board.length > boardSize) throw new Error(`the ${rules.type} board has ${boardSize} cards`);
}

/** Rules for the next answers of named RPCs. */
class RpcOverrides {
  constructor() {
    this.rules = [];
  }

  add({ f, err, withhold = false, uid = '', times = 1 }) {
    if (typeof f !== 'string' || !f) throw new Error('"f" names the RPC');
    if (err === undefined && !withhold) throw new Error('give "err" or "withhold"');
    if (err !== undefined && !Number.isInteger(err)) throw new Error('"err" is an integer');
    const rule = { f, err, withhold: Boolean(withhold), uid: String(uid || ''), times: Number(times) || 1 };
    this.rules.push(rule);
    return rule;
  }

  /** The rule for this call, consumed once; undefined when none applies. */
  take(f, uid) {
    const i = this.rules.findIndex((r) => r.f === f && (!r.uid || r.uid === uid));
    if (i < 0) return undefined;
    const rule = this.rules[i];
    rule.times -= 1;
    if (rule.times <= 0) this.rules.splice(i, 1);
    return rule;
  }

  clear() {
    this.rules = [];
  }
}

function createControl({ rooms, tournaments = new Map(), server, log }) {
  const overrides = new RpcOverrides();

  function roomOf(body) {
    const id = body.roomid || [...rooms.keys()][0];
    const room = rooms.get(String(id));
    if (!room) throw new Error(`no room ${id}`);
    return room;
  }

  /** The last hand's players as the server evaluated them: seat, uid, cards, rank value. */
  function lastResult(room) {
    const finished = room.dealer.finishedHand();
    if (!finished) return null;
    return finished.result.players.map((p) => ({
      seat: p.seat,
      uid: p.uid,
      cards: [...finished.hand.player(p.seat).cards],
      shown: p.shown,
      maxFiveRank: p.hand ? p.hand.value : 0,
      prize: p.prize,
    }));
  }

  function state(room) {
    const hand = room.dealer.handInPlay();
    return {
      roomid: room.id,
      type: room.rules.type,
      phase: room.dealer.phase,
      paused: room.dealer.paused,
      ended: room.ended,
      handid: room.dealer.handId,
      dealer_seat: hand ? hand.dealerSeat : -1,
      actor_seat: hand ? hand.actorSeat : -1,
      board: hand ? [...hand.board] : [],
      ante: hand ? hand.ante : null,
      seats: room.seats.map((s) =>
        s
          ? { seat: s.index, uid: s.uid, name: s.user.name, state: s.state, bot: room.bots.has(s.uid), bankroll: room.tableBankroll(s.uid) }
          : null,
      ),
      accounts: Object.fromEntries(room.accounts),
      members: [...room.members.keys()],
      chips: room.chipCount(),
      insurance: insuranceOf(room) ? insuranceOf(room).state() : null,
      last_result: lastResult(room),
    };
  }

  const routes = {
    'POST push': (body) => {
      if (typeof body.e !== 'string' && body.payload === undefined) throw new Error('"e" names the event');
      const payload = body.payload !== undefined ? body.payload : undefined;
      const delivered = server.injectPush({
        uid: body.uid ? String(body.uid) : '',
        roomid: body.roomid ? String(body.roomid) : '',
        e: body.e,
        args: body.args || {},
        payload,
      });
      return { delivered };
    },
    'POST rpc': (body) => ({ rule: overrides.add(body) }),
    'GET rpc': () => ({ rules: overrides.rules }),
    'DELETE rpc': () => {
      overrides.clear();
      return { rules: [] };
    },
    'POST drop': (body) => {
      if (!body.uid) throw new Error('"uid" names the user to drop');
      return { dropped: server.dropUser(String(body.uid), body.mode === 'disconnect' ? 'disconnect' : 'transport') };
    },
    'POST pause': (body) => {
      const room = roomOf(body);
      room.dealer.setPaused(body.paused !== false);
      return { paused: room.dealer.paused };
    },
    'POST deck': (body) => {
      const room = roomOf(body);
      const hole = {};
      for (const [seat, cards] of Object.entries(body.hole || {})) hole[Number(seat)] = cardsOf(cards);
      const preset = { hole, board: body.board ? cardsOf(body.board) : [] };
      checkPreset(preset, room.rules);
      room.dealer.stackNextDeck(preset);
      return { preset };
    },
    'POST stacks': (body) => {
      const room = roomOf(body);
      const stacks = body.stacks || {};
      for (const [seat, chips] of Object.entries(stacks)) room.setStack(Number(seat), Number(chips));
      return { stacks };
    },
    'POST bots': (body) => {
      if (!STYLES.includes(body.style)) throw new Error(`"style" is one of ${STYLES.join(', ')}`);
      roomOf(body).setBotStyle(body.style);
      return { style: body.style };
    },
    'POST notalking': (body) => {
      if (!body.uid) throw new Error('"uid" names the player to bar from talking or let talk again');
      return { barred: roomOf(body).barTalking(String(body.uid), body.barred !== false) };
    },
    'GET state': (body) => state(roomOf(body)),
    'GET hands': (body) => ({ hands: roomOf(body).history.hands }),
    ...tournamentRoutes(tournaments),
  };

  /** Handle a request under /__control/; resolves to the status sent. */
  async function handle(req, res, url) {
    const reply = (status, body) => {
      res.writeHead(status, { 'content-type': 'application/json; charset=utf-8' });
      res.end(JSON.stringify(body));
      return status;
    };
    if (!isLoopback(req.socket.remoteAddress)) return reply(403, { error: 'loopback only' });
    const route = routes[`${req.method} ${url.pathname.slice(PREFIX.length)}`];
    if (!route) return reply(404, { error: 'no such control' });
    try {
      const body = req.method === 'GET' ? Object.fromEntries(url.searchParams) : await readJson(req);
      const out = route(body);
      log.info('control', { path: url.pathname, body, out });
      return reply(200, out);
    } catch (e) {
      return reply(400, { error: e.message });
    }
  }

  return { handle, overrides, PREFIX };
}

module.exports = { createControl, RpcOverrides, isLoopback };
