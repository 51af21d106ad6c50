'use strict';

// A small reader of the hand-history text the table writes, independent of the writer: it
// reads each hand back into seats, actions and results and works out what every player put
// in, so a test can hold the file against what the server dealt.

const STREETS = ['PREFLOP', 'FLOP', 'TURN', 'RIVER'];
const SUITS = { s: 4, h: 3, c: 2, d: 1 };
const RANKS = { T: 10, J: 11, Q: 12, K: 13, A: 14 };

/** "Ah" -> the wire's card code (suit x 16 + rank). */
function cardCode(text) {
  const rank = RANKS[text[0]] || Number(text[0]);
  const suit = SUITS[text[1]];
  if (!rank || !suit || text.length !== 2) throw new Error(`not a card: ${text}`);
  return suit * 16 + rank;
}

const cards = (list) => list.trim().split(/\s+/).filter(Boolean).map(cardCode);

const PATTERNS = [
  [/^(.+): posts (small blind|big blind|the ante|straddle) (\d+)$/, (m) => ({ kind: 'post', what: m[2], name: m[1], amount: +m[3] })],
  [/^(.+): folds$/, (m) => ({ kind: 'fold', name: m[1] })],
  [/^(.+): checks$/, (m) => ({ kind: 'check', name: m[1] })],
  [/^(.+): calls (\d+)( and is all-in)?$/, (m) => ({ kind: 'call', name: m[1], amount: +m[2], allIn: !!m[3] })],
  [/^(.+): bets (\d+)( and is all-in)?$/, (m) => ({ kind: 'bet', name: m[1], amount: +m[2], allIn: !!m[3] })],
  [/^(.+): raises (\d+) to (\d+)( and is all-in)?$/, (m) => ({ kind: 'raise', name: m[1], amount: +m[2], to: +m[3], allIn: !!m[4] })],
];

/** Every hand of `text`, in order. */
function parse(text) {
  const hands = [];
  for (const block of text.split(/\n{3,}/)) {
    const lines = block.split('\n').filter((l) => l.length);
    if (lines.length) hands.push(parseHand(lines));
  }
  return hands;
}

function parseHand(lines) {
  const head = /^Brivane Hand #(\d+): (?:Tournament #(\S+), )?(.+) \((\d+)\/(\d+)\) - (\d{4}\/\d\d\/\d\d \d\d:\d\d:\d\d) UTC$/.exec(lines[0]);
  if (!head) throw new Error(`not a hand header: ${lines[0]}`);
  const table = /^Table '(.*)' (\d+)-max Seat #(\d+) is the button$/.exec(lines[1]);
  if (!table) throw new Error(`not a table line: ${lines[1]}`);
  const hand = {
    id: Number(head[1]),
    match: head[2] || null,
    game: head[3],
    smallBlind: Number(head[4]),
    bigBlind: Number(head[5]),
    time: head[6],
    table: table[1],
    maxSeats: Number(table[2]),
    button: Number(table[3]),
    seats: [],
    actions: [], // { street, kind, name, amount, to, allIn }
    board: [],
    dealt: null,
    shown: {},
    collected: {},
    returned: {},
    totalPot: null,
    summary: {},
  };
  let street = 'PREFLOP';
  let section = 'seats';
  for (const line of lines.slice(2)) {
    let m;
    if ((m = /^\*\*\* (HOLE CARDS|FLOP|TURN|RIVER|SHOW DOWN|SUMMARY) \*\*\*(.*)$/.exec(line))) {
      section = m[1];
      if (STREETS.includes(m[1])) {
        street = m[1];
        const groups = [...m[2].matchAll(/\[([^\]]*)\]/g)].map((g) => cards(g[1]));
        hand.board = groups.flat();
      }
      continue;
    }
    if (section === 'seats' && (m = /^Seat (\d+): (.+) \((\d+) in chips\)$/.exec(line))) {
      hand.seats.push({ seat: Number(m[1]), name: m[2], stack: Number(m[3]) });
    } else if ((m = /^Dealt to (.+) \[(.+)\]$/.exec(line))) {
      hand.dealt = { name: m[1], cards: cards(m[2]) };
    } else if ((m = /^Uncalled bet \((\d+)\) returned to (.+)$/.exec(line))) {
      hand.returned[m[2]] = Number(m[1]);
    } else if ((m = /^(.+) collected (\d+) from .*pot(-\d+)?$/.exec(line))) {
      hand.collected[m[1]] = (hand.collected[m[1]] || 0) + Number(m[2]);
    } else if ((m = /^(.+): shows \[(.+?)\]/.exec(line))) {
      hand.shown[m[1]] = cards(m[2]);
    } else if (section === 'SUMMARY' && (m = /^Total pot (\d+)/.exec(line))) {
      hand.totalPot = Number(m[1]);
    } else if (section === 'SUMMARY' && (m = /^Seat (\d+): (.+)$/.exec(line))) {
      hand.summary[Number(m[1])] = m[2];
    } else if (section !== 'SUMMARY' && section !== 'SHOW DOWN' && !/^(Board|.+: mucks hand)/.test(line)) {
      const pattern = PATTERNS.find(([re]) => re.test(line));
      if (!pattern) throw new Error(`hand #${hand.id}: unreadable line: ${line}`);
      hand.actions.push({ street, ...pattern[1](pattern[0].exec(line)) });
    }
  }
  hand.put = contributions(hand);
  return hand;
}

/** Chips each player put in, by name, before any uncalled bet came back. */
function contributions(hand) {
  const put = {};
  for (const s of STREETS) {
    const onStreet = {};
    for (const a of hand.actions.filter((x) => x.street === s)) {
      const before = onStreet[a.name] || 0;
      if (a.kind === 'post' && a.what === 'the ante') put[a.name] = (put[a.name] || 0) + a.amount;
      else if (a.kind === 'post' || a.kind === 'call' || a.kind === 'bet') onStreet[a.name] = before + a.amount;
      else if (a.kind === 'raise') onStreet[a.name] = a.to;
    }
    for (const [name, n] of Object.entries(onStreet)) put[name] = (put[name] || 0) + n;
  }
  return put;
}

module.exports = { parse, cardCode };
