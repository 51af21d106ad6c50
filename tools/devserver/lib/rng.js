'use strict';

// Small seedable PRNG (sfc32) so a --seed reproduces every shuffle and bot choice.
// Math.random cannot be seeded, which would make failing end-to-end runs unrepeatable.

function splitSeed(seed) {
  // Spread one integer seed over the four state words with a splitmix32 step each.
  let x = (Number(seed) >>> 0) || 0x9e3779b9;
  const out = [];
  for (let i = 0; i < 4; i++) {
    x = (x + 0x9e3779b9) >>> 0;
    let z = x;
    z = Math.imul(z ^ (z >>> 16), 0x85ebca6b) >>> 0;
    z = Math.imul(z ^ (z >>> 13), 0xc2b2ae35) >>> 0;
    out.push((z ^ (z >>> 16)) >>> 0);
  }
  return out;
}

function createRng(seed) {
  let [a, b, c, d] = splitSeed(seed);
  function nextU32() {
    const t = (((a + b) >>> 0) + d) >>> 0;
    d = (d + 1) >>> 0;
    a = b ^ (b >>> 9);
    b = (c + (c << 3)) >>> 0;
    c = ((c << 21) | (c >>> 11)) >>> 0;
    c = (c + t) >>> 0;
    return t;
  }
  // Warm up: the first outputs of sfc32 correlate with the seed.
  for (let i = 0; i < 12; i++) nextU32();
  return {
    /** Uniform float in [0, 1). */
    next() {
      return nextU32() / 4294967296;
    },
    /** Uniform integer in [0, n). */
    int(n) {
      return Math.floor((nextU32() / 4294967296) * n);
    },
  };
}

module.exports = { createRng };
