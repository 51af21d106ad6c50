'use strict';

// Every hand a room has dealt, kept as it was played: who sat where, the actions of each
// betting round, the cards, the pots and what each player won. The replay ("playback"), the
// hand list ("holdcards"), saved hands ("fav" / "notfav") and the profile's statistics all
// read these records; what a viewer may see of other players' cards is decided here.

const { STAGE } = require('./hand');

/** The action labels the replay shows, by the dealer's action names. */
const ACT_LABELS = Object.freeze({ fold: '弃牌', check: '让牌', call: '跟注', raise: '加注', all_in: '全下' });
const PAGE_SIZE = 10;

/** The best hand of `cards` on the board, or null while the board cannot make one. */
function bestOf(hand, cards) {
  try {
    return hand.board.length ? hand.rules.evaluate(cards, hand.board) : null;
  } catch {
    return null;
  }
}

class HandHistory {
  constructor(pageSize = PAGE_SIZE) {
    this.pageSize = pageSize;
    this.hands = []; // finished records, oldest first
    this.open = null; // the record of the hand in play
    this.favs = new Map(); // favhand_id -> { uid, handid }
    this.favSeq = 0;
  }

  /** A hand starts: seats in replay order (small blind first, the dealer last). */
  begin(hand, handid, userOf) {
    const order = [hand.sbSeat, ...hand.seatsAfter(hand.sbSeat).filter((s) => s !== hand.sbSeat)];
    this.open = {
      handid,
      sbSeat: hand.sbSeat,
      bbSeat: hand.bbSeat,
      dealerSeat: hand.dealerSeat,
      bigBlind: hand.bigBlind,
      actions: [], // every action in order: { uid, round, act, raise }, for the statistics
      players: order.map((seat) => {
        const hp = hand.player(seat);
        const user = userOf(hp.uid) || {};
        return {
          uid: hp.uid,
          seat,
          name: user.name || hp.uid,
          avatar: user.avatar || '',
          startStack: hp.startStack,
          cards: [...hp.cards],
          rounds: [], // one { round, act, num } per betting round acted in
        };
      }),
    };
  }

  /** An action of the dealer's event shape at `stage`. */
  action(event, stage) {
    const p = this.open && this.open.players.find((x) => x.uid === event.uid);
    if (!p) return;
    const round = stage - STAGE.PREFLOP;
    this.open.actions.push({ uid: p.uid, round, act: event.name, raise: event.raise > 0 });
    const entry = { round, act: event.name, num: event.pr_chips, raise: event.raise > 0 };
    const last = p.rounds[p.rounds.length - 1];
    // One entry per round: the last thing the player did there, with what they had in.
    if (last && last.round === round) p.rounds[p.rounds.length - 1] = { ...entry, raise: entry.raise || last.raise };
    else p.rounds.push(entry);
  }

  /** The hand is settled: board, pots, each player's result and insurance. */
  finish(hand, result) {
    const rec = this.open;
    this.open = null;
    if (!rec) return null;
    rec.board = [...hand.board];
    rec.pot = result.pots.reduce((s, p) => s + p.amount, 0);
    rec.showdown = result.showdown;
    for (const p of rec.players) {
      const r = result.players.find((x) => x.uid === p.uid) || {};
      p.chips = r.chips || 0;
      p.coin = r.prize || 0;
      p.won = r.won || 0;
      p.folded = Boolean(r.folded);
      p.shown = Boolean(r.shown);
      p.best = bestOf(hand, p.cards);
      p.premium = r.insurance ? r.insurance.premium : 0;
      p.payout = r.insurance ? r.insurance.payout : 0;
      p.award27 = r.award27 || 0;
    }
    this.hands.push(rec);
    return rec;
  }

  handsOf(uid, self) {
    return self ? this.hands.filter((h) => h.players.some((p) => p.uid === uid)) : this.hands;
  }

  static award27For(rec, viewer) {
    const p = rec.players.find((x) => x.uid === viewer);
    return p ? p.award27 : 0;
  }

  /** Hole cards of `p` as `viewer` may see them after the hand. */
  static cardsFor(p, viewer) {
    return p.uid === viewer || p.shown ? [...p.cards] : [];
  }

  /** "playback": the hand at 1-based `ordinal` (0 or out of range = the latest). */
  playback(viewer, ordinal, self) {
    const hands = this.handsOf(viewer, self);
    const total = hands.length;
    if (!total) return { total_hand: 0, cur_hand: 0, handid: 0, insurance: { score: 0 }, award_27: 0, community: { cards: [] }, list: [] };
    const cur = ordinal >= 1 && ordinal <= total ? ordinal : total;
    const rec = hands[cur - 1];
    const fav = this.favOf(viewer, rec.handid);
    return {
      total_hand: total,
      cur_hand: cur,
      handid: rec.handid,
      insurance: { score: rec.players.reduce((s, p) => s + p.payout - p.premium, 0) },
      // What the seven-two bonus gave or took from the viewer in this hand.
      award_27: HandHistory.award27For(rec, viewer),
      community: { cards: [...rec.board] },
      favhand_id: fav || '',
      list: rec.players.map((p) => {
        const cards = HandHistory.cardsFor(p, viewer);
        return {
          uid: p.uid,
          name: p.name,
          avatar: p.avatar,
          maxFiveRank: cards.length && !p.folded && p.best ? p.best.value : 0,
          coin: p.coin,
          chips: p.chips,
          cards,
          action: p.rounds.map((r, i) => ({
            act: ACT_LABELS[r.act] || r.act,
            num: r.act === 'fold' || r.act === 'check' ? 0 : r.num,
            in_amount: i === p.rounds.length - 1 ? p.premium : 0,
          })),
        };
      }),
    };
  }

  /** "holdcards": `pageSize` hands a page, oldest first; page 0 or out of range = the last page. */
  holdcards(viewer, page) {
    const size = this.pageSize;
    const totalPage = Math.ceil(this.hands.length / size);
    if (!totalPage) return { total_page: 0, currentPage: 0, data: [] };
    const current = page >= 1 && page <= totalPage ? page : totalPage;
    const slice = this.hands.slice((current - 1) * size, current * size);
    return { total_page: totalPage, currentPage: current, data: slice.map((rec) => HandHistory.listRow(rec, viewer)) };
  }

  static listRow(rec, viewer) {
    const winner = rec.players.reduce((a, b) => (b.coin - b.chips > a.coin - a.chips ? b : a));
    const cards = HandHistory.cardsFor(winner, viewer);
    return {
      winnerid: winner.uid,
      winner: winner.name,
      score: winner.coin - winner.chips,
      pot: rec.pot,
      maxFiveRank: cards.length && winner.shown && winner.best ? winner.best.value : 0,
      cards,
    };
  }

  favOf(uid, handid) {
    for (const [id, f] of this.favs) if (f.uid === uid && f.handid === handid) return id;
    return '';
  }

  /** "fav": returns the saved copy's id, or '' when the hand is not one of this room's. */
  fav(uid, handid) {
    if (!this.hands.some((h) => h.handid === handid)) return '';
    const had = this.favOf(uid, handid);
    if (had) return had;
    this.favSeq += 1;
    const id = `fav-${this.favSeq}`;
    this.favs.set(id, { uid, handid });
    return id;
  }

  notfav(uid, id) {
    const f = this.favs.get(id);
    if (!f || f.uid !== uid) return false;
    this.favs.delete(id);
    return true;
  }
}

module.exports = { HandHistory, ACT_LABELS, PAGE_SIZE };
