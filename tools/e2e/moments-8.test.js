'use strict';

// Every moment of a 8-seat table passes the layout check (see moments.js).
require('./moments').describeMoments(8);
