'use strict';

const { it } = require('node:test');
const assert = require('node:assert/strict');
const { decode, encodeRgb, halve } = require('./png');

it('halves a picture by averaging each 2×2 block, through an encode and a decode', () => {
  // 4×2 pixels: the left block averages to (10, 20, 30), the right one to (201, 101, 1) (rounded).
  const pixels = Buffer.from([
    [0, 0, 0], [20, 40, 60], [200, 100, 0], [201, 101, 1],
    [20, 40, 60], [0, 0, 0], [201, 101, 1], [202, 102, 2],
  ].flat());
  const picture = decode(encodeRgb(4, 2, pixels));
  assert.deepEqual({ ...picture, pixels: [...picture.pixels] }, { width: 4, height: 2, channels: 3, pixels: [...pixels] });
  const half = halve(picture);
  assert.equal(half.width, 2);
  assert.equal(half.height, 1);
  assert.deepEqual([...half.pixels], [10, 20, 30, 201, 101, 1]);
});
