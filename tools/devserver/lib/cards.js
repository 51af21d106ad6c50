'use strict';

// Card code on the wire: suit * 16 + rank. Suits 1 diamonds, 2 clubs, 3 hearts, 4 spades;
// ranks 2..14 with 14 the ace. 0 is a face-down card.

const SUITS = [1, 2, 3, 4];
const RANKS = [2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14];
const FACE_DOWN = 0;

function cardCode(suit, rank) {
  return suit * 16 + rank;
}

function suitOf(code) {
  return code >> 4;
}

function rankOf(code) {
  return code & 15;
}

function isCard(code) {
  const s = suitOf(code);
  const r = rankOf(code);
  return Number.isInteger(code) && s >= 1 && s <= 4 && r >= 2 && r <= 14;
}

function freshDeck() {
  const deck = [];
  for (const s of SUITS) for (const r of RANKS) deck.push(cardCode(s, r));
  return deck;
}

/** A deck (the full one unless given) in random order: Fisher-Yates with the given PRNG. */
function shuffledDeck(rng, cards = freshDeck()) {
  const deck = [...cards];
  for (let i = deck.length - 1; i > 0; i--) {
    const j = rng.int(i + 1);
    [deck[i], deck[j]] = [deck[j], deck[i]];
  }
  return deck;
}

const RANK_TEXT = { 10: 'T', 11: 'J', 12: 'Q', 13: 'K', 14: 'A' };
const SUIT_TEXT = { 1: 'd', 2: 'c', 3: 'h', 4: 's' };
const SUIT_BY_TEXT = { d: 1, c: 2, h: 3, s: 4 };
const RANK_BY_TEXT = { T: 10, J: 11, Q: 12, K: 13, A: 14 };

/** "Ah" -> 62; accepts "10h" as well as "Th". Throws on anything else. */
function parseCard(text) {
  const m = /^(10|[2-9TJQKA])([dchs])$/i.exec(String(text).trim());
  if (!m) throw new Error(`bad card text: ${text}`);
  const r = m[1] === '10' ? 10 : RANK_BY_TEXT[m[1].toUpperCase()] || Number(m[1]);
  return cardCode(SUIT_BY_TEXT[m[2].toLowerCase()], r);
}

/** "Ah Kd 5c" -> [62, 29, 37]. */
function parseCards(text) {
  return String(text).trim().split(/\s+/).filter(Boolean).map(parseCard);
}

function cardText(code) {
  if (!isCard(code)) return '??';
  const r = rankOf(code);
  return (RANK_TEXT[r] || String(r)) + SUIT_TEXT[suitOf(code)];
}

module.exports = {
  FACE_DOWN,
  cardCode,
  suitOf,
  rankOf,
  isCard,
  freshDeck,
  shuffledDeck,
  parseCard,
  parseCards,
  cardText,
};
