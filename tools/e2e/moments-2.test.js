'use strict';

// Every moment of a 2-seat table passes the layout check (see moments.js).
require('./moments').describeMoments(2, { shots: { turn: 'heads-up-turn' } });
