'use strict';

const { HOLDEM } = require('./holdem');
const { SIX_PLUS } = require('./six-plus');
const { OMAHA } = require('./omaha');
const { KING_THREE } = require('./king-three');

// The games a room can play, by the room type on the wire. A rules object is all a hand,
// the bots and the modules need to know about the game:
//   type            the snapshot's "type"
//   holeCards       cards dealt to each player
//   streets         cards of each street after the hole cards (stages 4, 5, ...)
//   categoryShift   where the category sits in a hand rank value
//   strength(best)  what a made hand is worth to a bot, in [0, 1]
//   deck()          a fresh, ordered deck
//   evaluate(hole, board) -> { value, category, cards } | null
//   maxBet(hand, player)  the largest bet total the betting limit allows
//   limitRule       the snapshot's "limit_rule": 1 in a pot-limit game

const GAMES = new Map([HOLDEM, SIX_PLUS, OMAHA, KING_THREE].map((rules) => [rules.type, rules]));

function gameTypes() {
  return [...GAMES.keys()];
}

/** The rules of a room type; throws on a type this server does not deal. */
function rulesFor(type = 'normal') {
  const rules = GAMES.get(type);
  if (!rules) throw new Error(`type must be one of ${gameTypes().join(', ')}, not ${type}`);
  return rules;
}

module.exports = { rulesFor, gameTypes };
