'use strict';

// A seat's state as the client hears it ("gamer_state").
const STATE = Object.freeze({ WAITING: 1, AUDITING: 2, NORMAL: 3, RESERVE: 4, HANGING: 5 });

module.exports = { STATE };
