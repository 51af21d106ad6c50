// The scripted game server of the server-link benchmarks (brivane_net_bench and reference.js).
//   PORT=N node rpcserver.js     prints "listening N" when ready (PORT 0 or unset: a free port)
// Every "rpc" envelope is answered at once with "rpc_ret" carrying its "seq":
//   login        err 0 with a profile and a token
//   entergame    err 0, then the entry snapshot push "look" (is_enter_look 1) for args.roomid
//   push_stream  err 0, then args.count copies of the push of stream args.kind (streams.json),
//                with the room of the session; the frame is encoded once per burst, so the
//                server spends little per event and the client is what the burst measures
//   anything     err 0, ret {}
'use strict';
const http = require('http');
const { Server } = require('socket.io');
const { loadStreams } = require('./streams');

const streams = new Map(loadStreams().map((s) => [s.kind, s]));

// The Socket.IO event packet as the server's parser writes it: type 2, root namespace.
const encodeEvent = (name, arg) => '2' + JSON.stringify([name, arg]);

function burst(socket, room, args) {
  const stream = streams.get(args.kind);
  if (!stream) return false;
  const frame = encodeEvent('push', { ...stream.push, roomid: room });
  const count = Math.max(0, Math.min(Number(args.count) || 0, 1000000));
  for (let i = 0; i < count; ++i) socket.conn.write(frame);
  return true;
}

function serve(socket) {
  let room = '';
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
        reply(0, {});
        socket.emit('push', { e: 'look', roomid: room, args: { is_enter_look: 1, options: { matchid: '' } } });
        return;
      case 'push_stream': {
        const known = streams.has(args.kind);
        reply(known ? 0 : 1, {});
        if (known) burst(socket, room, args);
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
