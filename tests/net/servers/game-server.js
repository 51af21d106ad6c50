// A scripted game server for the session's integration tests. Every received call and
// connection is printed as one JSON line on stdout, so the test can read what arrived.
//   PORT=N node game-server.js [--silent-exit]    (prints "listening N" when ready)
// Behaviour by call:
//   login      sid "bad" -> err 1; sid "hold" -> answered on GET /release-login; sid "cut" ->
//              the first one's link is cut unanswered; else the profile
//   entergame  roomid "r-audit" 1302, "r-limited" 1301, "r-none" 5; else 0, then the
//              entry snapshot "look" (is_enter_look 1) for the room or "t1" for a match;
//              "r-seated" has a player in seat 0
//   slow       held until "release" arrives       push  pushes args.pushes, then answers
//   answer     answers with args.err, args.ret and (when given) args.roomid
//   exit       answered unless --silent-exit      kick  the server ends the session
//   other calls: err 0, ret {"echo": f}
'use strict';
const http = require('http');
const { Server } = require('socket.io');

const argv = process.argv.slice(2);
const silentExit = argv.includes('--silent-exit');
const print = (o) => process.stdout.write(JSON.stringify(o) + '\n');

// Login answers held back until the test asks for them over plain HTTP.
let heldLogins = [];
let loginsCut = 0;
const httpServer = http.createServer((req, res) => {
  if (req.url === '/release-login') {
    heldLogins.forEach((answer) => answer());
    heldLogins = [];
  }
  res.end('{}');
});
const io = new Server(httpServer, { allowEIO3: true, transports: ['websocket'] });

io.on('connection', (socket) => {
  print({ event: 'connection', eio: socket.conn.protocol });
  let held = [];
  socket.on('rpc', (env) => {
    print({ event: 'rpc', env });
    const args = env && typeof env.args === 'object' && env.args !== null ? env.args : {};
    const reply = (err, ret, extra = {}) => socket.emit('rpc_ret', { seq: env.seq, err, ret, ...extra });
    switch (env.f) {
      case 'login':
        if (args.sid === 'bad') return reply(1, {});
        if (args.sid === 'cut' && loginsCut++ === 0) return socket.conn.close();
        {
          const answer = () => reply(0, {
            profile: { uid: 'u1', name: '玩家一', avatar: 'a.png' },
            token: { pin: `pin-${args.sid}` },
          });
          if (args.sid === 'hold') return heldLogins.push(answer);
          return answer();
        }
      case 'entergame': {
        const code = { 'r-audit': 1302, 'r-limited': 1301, 'r-none': 5 }[args.roomid] || 0;
        reply(code, {});
        if (code === 0) {
          const roomid = args.roomid || 't1';
          const look = { is_enter_look: 1, options: { matchid: args.matchid || '' } };
          if (roomid === 'r-seated') look.gamers = { 0: { uid: 'u2', name: '玩家二', bankroll: 1000, chips: 1000, is_ingame: false } };
          socket.emit('push', { e: 'look', roomid, args: look });
        }
        return;
      }
      case 'slow':
        held.push(() => reply(0, { late: true }));
        return;
      case 'release':
        held.forEach((answer) => answer());
        held = [];
        return reply(0, {});
      case 'push':
        for (const p of args.pushes || []) socket.emit('push', p);
        return reply(0, {});
      case 'answer':
        return reply(args.err || 0, args.ret || {}, args.roomid ? { roomid: args.roomid } : {});
      case 'kick':
        return socket.disconnect(true);
      case 'exit':
        if (!silentExit) reply(0, {});
        return;
      default:
        return reply(0, { echo: env.f });
    }
  });
  socket.on('disconnect', (reason) => print({ event: 'disconnect', reason }));
});

httpServer.listen(Number(process.env.PORT || 0), '127.0.0.1', () => {
  process.stdout.write(`listening ${httpServer.address().port}\n`);
});
