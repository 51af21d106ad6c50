'use strict';

// Every moment of a 6-seat table passes the layout check (see moments.js).
require('./moments').describeMoments(6);
