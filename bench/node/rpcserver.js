// The scripted game server of the server-link benchmarks (brivane_net_bench and reference.js).
//   PORT=N node rpcserver.js     prints "listening N" when ready (PORT 0 or unset: a free port)
// Every "rpc" envelope is answered at once with "rpc_ret" carrying its "seq":
//   login        err 0 with a profile and a token
//   entergame    err 0, then the entry snapshot push "look" (is_enter_look 1) for args.roomid
//   push_prepare err 0 once args.count copies of the push of stream args.kind (streams.json)
//                with the session's room stand ready as one block of WebSocket frames; ret
//                {"frame_bytes"}: the size of one frame on the wire
//   push_stream  err 0, then that block (built now when not prepared), written at once, so
//                that the client, not the server, is what a burst measures
//   anything     err 0, ret {}
'use strict';
const http = require('http');
const { Server } = require('socket.io');
const { loadStreams } = require('./streams');

const streams = new Map(loadStreams().map((s) => [s.kind, s]));
const kMaxBurstBytes = 256 * 1024 * 1024;

// One WebSocket text frame from the server (unmasked, final) carrying the Engine.IO message
// "4" + `packet`, as the server's own layers would write it.
function wsFrame(packet) {
  const payload = Buffer.from('4' + packet, 'utf8');
  const n = payload.length;
  const header = Buffer.alloc(n < 126 ? 2 : n < 65536 ? 4 : 10);
  header[0] = 0x81;
  if (n < 126) {
    header[1] = n;
  } else if (n < 65536) {
    header[1] = 126;
    header.writeUInt16BE(n, 2);
  } else {
    header[1] = 127;
    header.writeBigUInt64BE(BigInt(n), 2);
  }
  return Buffer.concat([header, payload]);
}

// The TCP socket under the session's WebSocket (ws keeps it as _socket), or null.
function tcpOf(socket) {
  const transport = socket.conn.transport;
  return transport && transport.name === 'websocket' && transport.socket ? transport.socket._socket || null : null;
}

// The burst goes out as one write of ready-made frames straight onto the connection: the
// server's own per-event work (packet objects, buffering, a framing call per event) would
// otherwise cap the rate below what a client takes, and the burst would time the server.
// One write is never split by another, so the frames of the session's own traffic stay whole.
// Building the block takes as long as a fast client takes to read it, so it is built apart,
// before the timed burst.
function prepare(room, stream, requested) {
  const packet = '2' + JSON.stringify(['push', { ...stream.push, roomid: room }]);
  const frame = wsFrame(packet);
  const count = Math.max(0, Math.min(Number(requested) || 0, Math.floor(kMaxBurstBytes / frame.length)));
  return { key: `${stream.kind}/${requested}`, packet, count, frameBytes: frame.length, block: Buffer.concat(Array(count).fill(frame)) };
}

function burst(socket, prepared) {
  const tcp = tcpOf(socket);
  if (tcp) {
    tcp.write(prepared.block);
    return;
  }
  for (let i = 0; i < prepared.count; ++i) socket.conn.write(prepared.packet);
}

function serve(socket) {
  let room = '';
  let prepared = null;
  const ready = (stream, count) => {
    if (!prepared || prepared.key !== `${stream.kind}/${count}`) prepared = prepare(room, stream, count);
    return prepared;
  };
  socket.on('rpc', (env) => {
    if (!env || typeof env !== 'object') return;
    const args = env.args && typeof env.args === 'object' ? env.args : {};
    const reply = (err, ret) => socket.emit('rpc_ret', { seq: env.seq, err, ret });
    switch (env.f) {
      case 'login':
        return reply(0, {
          profile: { uid: '1000381', name: '老张', avatar: 'https://img.example.test/avatar/1000381.jpg' },
          token: { pin: 'bench-pin' },
        });
      case 'entergame':
        room = String(args.roomid || '');
        prepared = null;
        reply(0, {});
        socket.emit('push', { e: 'look', roomid: room, args: { is_enter_look: 1, options: { matchid: '' } } });
        return;
      case 'push_prepare': {
        const stream = streams.get(args.kind);
        return reply(stream ? 0 : 1, stream ? { frame_bytes: ready(stream, args.count).frameBytes } : {});
      }
      case 'push_stream': {
        const stream = streams.get(args.kind);
        const block = stream ? ready(stream, args.count) : null;
        reply(stream ? 0 : 1, {});
        if (block) burst(socket, block);
        return;
      }
      default:
        return reply(0, {});
    }
  });
}

const httpServer = http.createServer();
const io = new Server(httpServer, { transports: ['websocket'] });
io.on('connection', serve);
httpServer.listen(Number(process.env.PORT || 0), '127.0.0.1', () => {
  process.stdout.write(`listening ${httpServer.address().port}\n`);
});
