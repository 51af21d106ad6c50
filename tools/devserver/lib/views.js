'use strict';

const { FACE_DOWN } = require('./cards');
const { buildPots } = require('./pots');

// What each user sees: the wire objects of the room snapshot, the player object and the
// per-viewer events. Hole cards of others stay hidden until they are shown.

/** Cards shown by a show-cards mask (first card = most significant bit), 0 for the others. */
function maskedCards(cards, mask) {
  const n = cards.length;
  return cards.map((c, i) => ((mask >> (n - 1 - i)) & 1 ? c : FACE_DOWN));
}

function wirePots(pots) {
  return pots.map((p) => ({ chips: p.amount, win_uids: p.winners ? [...p.winners] : [] }));
}

/** Pots already collected from earlier streets (bets of the running round excluded). */
function collectedPots(hand) {
  return buildPots(
    hand.players.map((p) => ({ id: p.uid, contributed: p.contributed - p.bet, folded: p.folded })),
  );
}

function bestHandFields(hand, hp) {
  const best = hp ? hand.bestHand(hp) : null;
  return best ? { maxFiveRank: best.value, maxFive: best.cards } : { maxFiveRank: 0, maxFive: [] };
}

/**
 * Auto-action offer for a viewer who is in the hand and waiting: "call" -1 means the call
 * would be all-in, 0 a check, more the chips to call. None for the acting player.
 */
function trustFor(hand, viewer) {
  const hp = hand.playerByUid(viewer);
  if (!hp || hp.folded || hp.allIn || hand.actorSeat < 0 || hand.actorSeat === hp.seat) return null;
  const toCall = Math.max(0, hand.currentBet - hp.bet);
  return { chooseid: 0, call: toCall >= hp.stack ? -1 : toCall };
}

function playerObject(room, seat, viewer, { ownCards = true } = {}) {
  const { dealer } = room;
  const hand = dealer.handInPlay();
  const finished = dealer.finishedHand();
  const hp = hand ? hand.player(seat.index) : null;
  const mine = hp && hp.uid === seat.uid ? hp : null;
  const account = room.account(seat.uid);
  const obj = {
    uid: seat.uid,
    name: seat.user.name,
    avatar: seat.user.avatar,
    seat: seat.index,
    bankroll: mine ? mine.stack : account.bankroll,
    pr_chips: mine ? mine.bet : 0,
    chips: mine ? mine.contributed : 0,
    is_ingame: Boolean(mine && !mine.folded),
    unaudit_countdown: 0,
    coins: seat.uid === viewer ? seat.user.coins : 0,
    match_rank: 0,
    is_ready: 1,
    head_value: 0,
    is_allin: Boolean(mine && mine.allIn),
    tonic_blind: 0,
    straddle: 0,
    last_act: mine ? mine.lastAct : '',
    showcard: seat.showMask,
    show_moretime: dealer.moreTimePrice(seat.uid),
    cards: [],
    gamer_state: seat.state,
    unseat_countdown: room.reserveCountdown(seat),
  };
  if (mine) {
    // Others' cards are left out (not sent face down) while the hand runs: the seat shows its
    // own face-down stack from "is_ingame", and face-down codes would hide it.
    const own = mine.uid === viewer;
    if ((own && ownCards) || (!own && dealer.revealedDuringHand(mine.uid))) obj.cards = [...mine.cards];
    if (hand.actorSeat === seat.index) {
      obj.turn_countdown = dealer.turnSecondsLeft();
      if (mine.uid === viewer) obj.cmds = hand.legal(seat.index);
    }
    if (mine.uid === viewer) {
      const trust = trustFor(hand, viewer);
      if (trust) obj.trust = trust;
    }
  } else if (finished) {
    const fp = finished.hand.playerByUid(seat.uid);
    const cards = fp ? dealer.cardsAfterHand(fp, viewer) : [];
    if (cards.some((c) => c > 0)) obj.cards = cards;
  }
  return obj;
}

function options(room) {
  const c = room.cfg;
  const blinds = room.blinds();
  return {
    limit: blinds.bigBlind,
    ownerid: c.owner.uid,
    bankroll_multiple: [...c.buyIn],
    ante: blinds.ante,
    max_seats: c.seats,
    see_card_fee: c.seeCardFee,
    time_limit: c.duration,
    need_audit: c.needAudit ? 1 : 0,
    enter_audit: c.enterAudit ? 1 : 0,
    gps_limit: 0,
    ip_limit: 0,
    award_27: c.award27 ? 1 : 0,
    bury_card: 0,
    code: '',
    straddle: c.straddle ? 1 : 0,
    turn_countdown: c.thinkTime,
    off_score: c.offScore ? 1 : 0,
    limit_rule: room.rules.limitRule,
    league_id: '',
    need_insurance: c.insurance ? 1 : 0,
    buy_time_fee: c.buyTimeFee,
    matchid: '',
  };
}

/**
 * The room snapshot: "args" of "look" and "room" of "gamestart". The hand-start snapshot
 * leaves the own hole cards out: the "seecard" that follows brings them with their animation.
 */
function roomSnapshot(room, viewer, { ownCards = true } = {}) {
  const { dealer } = room;
  const hand = dealer.handInPlay();
  const finished = dealer.finishedHand();
  const shownHand = hand || (finished && finished.hand);
  const hp = hand ? hand.playerByUid(viewer) : null;
  const gamers = {};
  for (const seat of room.seats) {
    if (seat) gamers[String(seat.index)] = playerObject(room, seat, viewer, { ownCards });
  }
  const user = room.members.get(viewer) || room.sessions.user(viewer);
  const snapshot = {
    type: room.rules.type,
    name: room.cfg.name,
    coins: user ? user.coins : 0,
    bankroll: room.tableBankroll(viewer),
    owner: { name: room.cfg.owner.name },
    rake: room.cfg.rake,
    allowclubs: [],
    dealer_seat: shownHand ? shownHand.dealerSeat : -1,
    pot: hand ? hand.totalPot() : 0,
    pots: hand ? wirePots(collectedPots(hand)) : [],
    begin_time: room.beganAt,
    create_time: room.createdAt,
    left_time: room.secondsLeft(),
    is_ingame: Boolean(hp && !hp.folded),
    ...bestHandFields(hand, hp),
    talk_limit: room.talkBarred.has(viewer) ? 1 : 0,
    un_audit: viewer === room.cfg.owner.uid ? room.auditIds() : [],
    is_pause: room.pauseType(),
    shared_cards: shownHand ? [...shownHand.board] : [],
    gamers,
    options: options(room),
    handid: dealer.handId,
    cmds: room.cmdsFor(viewer),
  };
  room.modules.each('snapshot', viewer, snapshot);
  return snapshot;
}

/** "args" of "moveturn" for one viewer. */
function moveTurnArgs(room, viewer) {
  const hand = room.dealer.handInPlay();
  const hp = hand.player(hand.actorSeat);
  const args = {
    uid: hp.uid,
    seat: hp.seat,
    deal_card: hand.firstTurnOfStreet ? 1 : 0,
    turn_countdown: room.dealer.turnSecondsLeft(),
    pot: hand.totalPot(),
  };
  if (hp.uid === viewer) {
    args.cmds = hand.legal(hp.seat);
    args.show_moretime = room.dealer.moreTimePrice(viewer);
  }
  const trust = trustFor(hand, viewer);
  if (trust) args.trust = trust;
  return args;
}

/** "args" of "deal": a street, with the viewer's best hand. */
function dealArgs(hand, viewer, stage, cards) {
  const hp = hand.playerByUid(viewer);
  const args = { state: stage, deals: { '-1': [...cards] }, pot: hand.totalPot(), pots: wirePots(collectedPots(hand)) };
  if (hp && hand.bestHand(hp)) Object.assign(args, bestHandFields(hand, hp));
  return args;
}

/** "args" of the "seecard" that hands a player its own hole cards at the start of a hand. */
function holeCardsArgs(hp) {
  return { seat: hp.seat, cards: [...hp.cards] };
}

/** "args" of "gameover" for one viewer. */
function gameOverArgs(room, finished, viewer) {
  const { hand, result } = finished;
  const scorelist = {};
  for (const r of result.players) {
    const seat = room.seats[r.seat];
    if (!seat || seat.uid !== r.uid) continue; // left during the hand
    const hp = hand.player(r.seat);
    const own = r.uid === viewer;
    const shown = r.shown || own;
    const best = shown ? r.hand || (own ? hand.bestHand(hp) : null) : null;
    scorelist[String(r.seat)] = {
      uid: r.uid,
      seat: r.seat,
      name: seat.user.name,
      cards: room.dealer.cardsAfterHand(hp, viewer),
      prize: r.prize,
      chips: r.chips,
      bury_card: 0,
      maxFiveRank: best ? best.value : 0,
      maxFive: best ? best.cards : [],
    };
  }
  return {
    scorelist,
    room: { pot: result.pots.reduce((s, p) => s + p.amount, 0), pots: wirePots(result.pots) },
    shared_cards: [...hand.board],
    handid: room.dealer.handId,
  };
}

module.exports = {
  playerObject,
  roomSnapshot,
  options,
  moveTurnArgs,
  dealArgs,
  holeCardsArgs,
  gameOverArgs,
  maskedCards,
  wirePots,
};
