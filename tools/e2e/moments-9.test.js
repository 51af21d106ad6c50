'use strict';

// Every moment of a 9-seat table passes the layout check (see moments.js).
require('./moments').describeMoments(9, { shots: { turn: 'table-9-turn', showdown: 'showdown-four-pots' } });
