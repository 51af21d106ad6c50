'use strict';

// One line per RPC, answer and push on stderr, so a failing end-to-end run shows what was said.

function createLog({ stream = process.stderr, quiet = false, sink = null } = {}) {
  function write(kind, fields, payload) {
    const parts = [`[devserver] ${kind}`];
    for (const [k, v] of Object.entries(fields)) {
      if (v !== undefined && v !== '') parts.push(`${k}=${v}`);
    }
    if (payload !== undefined) parts.push(JSON.stringify(payload));
    const line = parts.join(' ');
    if (sink) sink.push(line);
    if (!quiet) stream.write(`${line}\n`);
  }
  return {
    rpc: (uid, msg) => write('rpc', { uid, f: msg && msg.f, seq: msg && msg.seq }, msg),
    ret: (uid, f, answer) => write('ret', { uid, f, seq: answer.seq, err: answer.err }, answer),
    push: (uid, e, body) => write('push', { uid, e }, body),
    http: (method, url, status) => write('http', { method, url, status }),
    info: (text, payload) => write('info', { text: JSON.stringify(String(text)) }, payload),
    warn: (text, payload) => write('warn', { text: JSON.stringify(String(text)) }, payload),
  };
}

module.exports = { createLog };
