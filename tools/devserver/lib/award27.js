'use strict';

// The seven-two bonus of a hold'em room with "award_27" on: a player who wins a pot holding
// a seven and a two is paid one big blind by every other player dealt in (or what is left of
// their stack, when that is less). Chips only move between the players, so the table's
// count stays exact. The room hears it as "award_27"; the hand's record keeps each player's
// share for the replay, and the room's running total feeds the scoreboard.

const { rankOf } = require('./cards');

const SEVEN_TWO = [2, 7];

function holdsSevenTwo(cards) {
  const ranks = cards.map(rankOf).sort((a, b) => a - b);
  return ranks.length === 2 && ranks[0] === SEVEN_TWO[0] && ranks[1] === SEVEN_TWO[1];
}

class TableAward27 {
  constructor(room) {
    this.room = room;
    this.total = 0; // every bonus paid in the room, for the scoreboard
  }

  /** Pays each seven-two winner of the settled hand; records each player's share on the result. */
  afterSettle({ hand, result }) {
    for (const r of result.players) r.award27 = 0;
    const winners = result.players.filter((r) => r.won > 0 && holdsSevenTwo(hand.player(r.seat).cards));
    for (const winner of winners) this.pay(hand, result, winner);
  }

  pay(hand, result, winner) {
    let bonus = 0;
    for (const r of result.players) {
      if (r === winner) continue;
      const paid = Math.min(hand.bigBlind, r.stack);
      if (paid <= 0) continue;
      this.move(hand, r, -paid);
      bonus += paid;
    }
    if (!bonus) return;
    this.move(hand, winner, bonus);
    this.total += bonus;
    this.room.broadcast('award_27', { uid: winner.uid, seat: winner.seat, score: bonus, bb: hand.bigBlind });
  }

  // Through the prize as well, so "gameover" shows each seat's stack and result with the bonus.
  move(hand, r, amount) {
    r.stack += amount;
    r.prize += amount;
    r.award27 += amount;
    hand.player(r.seat).stack += amount;
  }
}

const AWARD_27 = Object.freeze({
  name: 'award_27',
  attach(room) {
    if (!room.cfg.award27 || room.rules.type !== 'normal') return {};
    const table = new TableAward27(room);
    return { table, afterSettle: (ctx) => table.afterSettle(ctx) };
  },
});

/** The seven-two bonus of a room, or null when the room plays without. */
function award27Of(room) {
  const hooks = room.modules.get(AWARD_27.name);
  return (hooks && hooks.table) || null;
}

module.exports = { AWARD_27, award27Of, holdsSevenTwo };
