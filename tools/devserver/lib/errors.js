'use strict';

// Error codes of "rpc_ret". 403, 406, 1201, 1301 and 1302 have a fixed meaning for the client;
// the others only need to be non-zero and stable so logs and tests can name them.

module.exports = Object.freeze({
  OK: 0,
  BAD_REQUEST: 1000,
  UNKNOWN_FUNCTION: 1001,
  NOT_IN_ROOM: 1002,
  LOGIN_FAILED: 1003,
  SESSION_EXPIRED: 403,
  ROOM_NOT_FOUND: 406,
  SEAT_TAKEN: 1101,
  ALREADY_SEATED: 1102,
  BAD_SEAT: 1105,
  NOT_SEATED: 1107,
  SEAT_BARRED: 1108,
  CASHED_OUT: 1106,
  NOT_ENOUGH_COINS: 1201,
  BAD_BUY_IN: 1204,
  BARRED: 1301,
  AWAITING_APPROVAL: 1302,
  NOT_YOUR_TURN: 1401,
  ILLEGAL_ACTION: 1402,
  NOTHING_TO_SEE: 1404,
  NO_HAND: 1405,
  MORETIME_UNAFFORDABLE: 112,
  NOT_OWNER: 1501,
  NO_TALKING: 1601,
});
