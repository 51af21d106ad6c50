'use strict';

// A player's statistics for the profile ("gamerdetail"), computed from what was played: the
// cash figures from the recorded hands of the cash rooms, the tournament figures from the
// finished places. Ratios are fractions (0.25 = a quarter); a ratio without a single case
// behind it is 0.

const PREFLOP = 0;
const FLOP = 1;

const ratio = (part, whole) => (whole > 0 ? part / whole : 0);

/** An action that puts chips in by choice. */
const voluntary = (a) => a.act === 'call' || a.act === 'raise' || a.act === 'all_in';
/** A call, or an all-in that only calls. */
const calls = (a) => a.act === 'call' || (a.act === 'all_in' && !a.raise);

/** What `uid` did in one recorded hand, and what the hand offered them. */
function handFacts(rec, uid) {
  const me = rec.players.find((p) => p.uid === uid);
  const acts = rec.actions || [];
  const mine = acts.filter((a) => a.uid === uid);
  const pre = mine.filter((a) => a.round === PREFLOP);
  const facts = {
    entered: pre.some(voluntary),
    raisedPreflop: pre.some((a) => a.raise),
    sawFlop: !pre.some((a) => a.act === 'fold') && rec.board.length >= 3,
    showdown: Boolean(rec.showdown) && !me.folded,
    won: me.coin - me.chips > 0,
    net: me.coin - me.chips,
    allIn: mine.some((a) => a.act === 'all_in'),
    threeBetChance: false,
    threeBet: false,
    cBetChance: false,
    cBet: false,
    bets: 0,
    raises: 0,
    calls: 0,
  };
  // Facing exactly one raise before the flop is the chance to re-raise, the three-bet.
  let raises = 0;
  let lastRaiser = '';
  for (const a of acts.filter((x) => x.round === PREFLOP)) {
    if (a.uid === uid && raises === 1 && lastRaiser !== uid && !facts.threeBetChance) {
      facts.threeBetChance = true;
      facts.threeBet = a.raise;
    }
    if (a.raise) {
      raises += 1;
      lastRaiser = a.uid;
    }
  }
  // The last raiser before the flop who is first to bet there makes the continuation bet.
  let flopBet = false;
  for (const a of acts.filter((x) => x.round === FLOP)) {
    if (a.uid === uid && lastRaiser === uid && !flopBet) {
      facts.cBetChance = true;
      facts.cBet = a.raise;
      break;
    }
    if (a.raise) flopBet = true;
  }
  // After the flop: the first raise of a street is a bet, the later ones raises.
  const opened = new Set();
  for (const a of acts.filter((x) => x.round >= FLOP)) {
    if (a.uid === uid) {
      if (a.raise) facts[opened.has(a.round) ? 'raises' : 'bets'] += 1;
      else if (calls(a)) facts.calls += 1;
    }
    if (a.raise) opened.add(a.round);
  }
  return facts;
}

/** The cash figures of `uid` over `hands` (the recorded hands of the cash rooms). */
function cashStats(uid, hands) {
  const all = hands.filter((h) => h.players.some((p) => p.uid === uid)).map((h) => handFacts(h, uid));
  const count = (key) => all.filter((f) => f[key]).length;
  const sum = (key) => all.reduce((s, f) => s + f[key], 0);
  const entered = count('entered');
  const sawFlop = count('sawFlop');
  const showdowns = count('showdown');
  const aggressive = sum('bets') + sum('raises');
  const allIns = all.filter((f) => f.allIn);
  return {
    total_hand_count: String(all.length),
    entry_hand_count: entered,
    entry_hand_percent: ratio(entered, all.length),
    pfr_hand_count: count('raisedPreflop'),
    pfr_hand_percent: ratio(count('raisedPreflop'), all.length),
    seecard_hand_count: sawFlop,
    showdown_hand_count: showdowns,
    showdown_hand_percent: ratio(showdowns, sawFlop),
    win_hand_count: String(count('won')),
    entry_win_hand_percent: ratio(all.filter((f) => f.entered && f.won).length, entered),
    pf_bet_count: sum('bets'),
    pf_raise_count: sum('raises'),
    pf_call_count: sum('calls'),
    // Bets and raises per call after the flop; without a call, the bets and raises alone.
    aggressiveness: sum('calls') > 0 ? aggressive / sum('calls') : aggressive,
    t_bet_percent: ratio(count('threeBet'), count('threeBetChance')),
    c_bet_round_percent: ratio(count('cBet'), count('cBetChance')),
    total_allin_count: String(allIns.length),
    allin_win_count: String(allIns.filter((f) => f.won).length),
    score: String(sum('net')),
  };
}

/** The tournament figures of one player from their finished places: [{ place, prize, fee }]. */
function matchStats(results) {
  const fees = results.reduce((s, r) => s + r.fee, 0);
  const prizes = results.reduce((s, r) => s + r.prize, 0);
  const paid = results.filter((r) => r.prize > 0).length;
  const places = (n) => results.filter((r) => r.place === n).length;
  return {
    total_match_count: results.length,
    win_match_count: paid,
    win_match_percent: ratio(paid, results.length),
    golden_cup_count: places(1),
    silver_cup_count: places(2),
    copper_cup_count: places(3),
    total_bankroll: fees,
    total_bankroll_return: prizes,
    bankroll_return_percent: ratio(prizes, fees),
  };
}

module.exports = { cashStats, matchStats, handFacts };
