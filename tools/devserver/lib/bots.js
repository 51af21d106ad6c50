'use strict';

const { rankOf, suitOf } = require('./cards');

// Bots: simple, always legal, a little random. They value their hand, compare it with the
// price of staying in, and raise now and then with strong hands.

const BOT_NAMES = ['阿强', '小美', '老王', '大刘', '阿珍', '小李', '胖虎', '静香'];

/** Preflop strength of two hole cards in [0, 1]. */
function preflopStrength(cards) {
  const [a, b] = cards.map(rankOf).sort((x, y) => y - x);
  if (a === b) return 0.55 + (a / 14) * 0.45;
  let s = (a + b) / 40;
  if (suitOf(cards[0]) === suitOf(cards[1])) s += 0.06;
  if (a - b === 1) s += 0.04;
  if (a === 14) s += 0.1;
  return Math.min(s, 0.9);
}

/** How a bot plays: "normal" weighs its hand; "shove" goes all in whenever it may. */
const STYLES = ['normal', 'shove'];

class Bot {
  constructor(uid, rng) {
    this.uid = uid;
    this.rng = rng;
    this.style = 'normal';
  }

  /** A legal action for the bot's seat: { kind, amount }. */
  decide(hand, seat) {
    const legal = hand.legal(seat);
    if (this.style === 'shove') {
      if (legal.all_in) return { kind: 'all_in' };
      return { kind: legal.check ? 'check' : 'call' };
    }
    const p = hand.player(seat);
    const best = hand.bestHand(p);
    const strength = best ? hand.rules.strength(best) : preflopStrength(p.cards);
    const pot = hand.totalPot();
    const r = this.rng.next();
    const price = legal.call / Math.max(1, pot + legal.call);

    if (strength > 0.75 && r < 0.6) {
      if (legal.raise.length === 2) {
        const target = Math.max(legal.raise[0], hand.currentBet + Math.floor(pot / 2));
        return { kind: 'raise', amount: Math.min(target, legal.raise[1]) };
      }
      if (legal.all_in) return { kind: 'all_in' };
    }
    if (legal.check) {
      if (strength > 0.6 && r < 0.3 && legal.raise.length === 2) {
        return { kind: 'raise', amount: legal.raise[0] };
      }
      return { kind: 'check' };
    }
    const cheap = legal.call <= hand.bigBlind;
    if (strength > 0.45 || price < strength / 2 || (cheap && r < 0.7)) {
      return { kind: legal.call > 0 ? 'call' : 'all_in' };
    }
    return { kind: 'fold' };
  }
}

module.exports = { Bot, BOT_NAMES, STYLES, preflopStrength };
