// Loads streams.json: each stream with its push object (inline, or read from "pushFile").
'use strict';
const fs = require('fs');
const path = require('path');

function loadStreams() {
  const file = path.join(__dirname, 'streams.json');
  const { streams } = JSON.parse(fs.readFileSync(file, 'utf8'));
  return streams.map((s) => ({
    kind: s.kind,
    count: s.count,
    subscribers: s.subscribers,
    field: s.field,
    push: s.pushFile ? JSON.parse(fs.readFileSync(path.join(__dirname, s.pushFile), 'utf8')) : s.push,
  }));
}

module.exports = { loadStreams };
