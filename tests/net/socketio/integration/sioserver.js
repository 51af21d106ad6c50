#!/usr/bin/env node
// Scripted Socket.IO server for the client's integration tests. Prints "listening PORT"
// once ready. Options:
//   --port N             port to listen on (default: $PORT, else any free port)
//   --ping-interval MS   --ping-timeout MS   heartbeat of the engine
//   --max-payload BYTES  the server's frame limit
//   --refuse MESSAGE     refuse every connection from a middleware with this message
//   --tls                serve wss:// with a fresh self-signed certificate (made by openssl)
//   --cert-out PATH      with --tls: also write that certificate (PEM) to PATH, for a client to trust
// After connecting, a client drives the server with "rpc" events {f, seq, args}:
//   echo     -> "rpc_ret" {seq, err: 0, ret: args}
//   kick     -> the server disconnects the socket
//   silent   -> the server stops its heartbeat and sends nothing more
//   garbage  -> args.frames (strings) are written as raw WebSocket frames
// Every connection first receives "push" {e: "hello", protocol: <Engine.IO protocol>}.
"use strict";

const { execFileSync } = require("child_process");
const fs = require("fs");
const http = require("http");
const https = require("https");
const os = require("os");
const path = require("path");

function loadSocketIo() {
  const root = process.env.BRIVANE_SOURCE_DIR || path.resolve(__dirname, "../../../..");
  return require(require.resolve("socket.io", { paths: [path.join(root, "tools"), __dirname] }));
}

function parseArgs(argv) {
  const opts = { port: Number(process.env.PORT || 0) };
  for (let i = 0; i < argv.length; i += 2) {
    const [key, value] = [argv[i], argv[i + 1]];
    if (key === "--tls") {
      opts.tls = true;
      i -= 1;
      continue;
    }
    switch (key) {
      case "--port": opts.port = Number(value); break;
      case "--ping-interval": opts.pingInterval = Number(value); break;
      case "--ping-timeout": opts.pingTimeout = Number(value); break;
      case "--max-payload": opts.maxPayload = Number(value); break;
      case "--refuse": opts.refuse = value; break;
      case "--cert-out": opts.certOut = value; break;
      default: throw new Error(`unknown option ${key}`);
    }
  }
  return opts;
}

// Stops the engine's heartbeat and swallows everything it would send, so only the
// client's own liveness rule can notice the dead link.
function goSilent(conn) {
  clearTimeout(conn.pingIntervalTimer);
  clearTimeout(conn.pingTimeoutTimer);
  conn.pingIntervalTimer = null;
  conn.pingTimeoutTimer = null;
  conn.schedulePing = () => {};
  conn.resetPingTimeout = () => {};
  conn.sendPacket = () => {};
}

function selfSignedCertificate(certOut) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "sioserver-"));
  const key = path.join(dir, "key.pem");
  const cert = path.join(dir, "cert.pem");
  execFileSync("openssl", ["req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1",
    "-days", "1", "-keyout", key, "-out", cert], { stdio: "ignore" });
  const pair = { key: fs.readFileSync(key), cert: fs.readFileSync(cert) };
  if (certOut) fs.writeFileSync(certOut, pair.cert);
  fs.rmSync(dir, { recursive: true, force: true });
  return pair;
}

function main() {
  const { Server } = loadSocketIo();
  const opts = parseArgs(process.argv.slice(2));
  const httpServer = opts.tls ? https.createServer(selfSignedCertificate(opts.certOut)) : http.createServer();
  const io = new Server(httpServer, {
    allowEIO3: true,
    transports: ["websocket"],
    serveClient: false,
    ...(opts.pingInterval ? { pingInterval: opts.pingInterval } : {}),
    ...(opts.pingTimeout ? { pingTimeout: opts.pingTimeout } : {}),
    ...(opts.maxPayload ? { maxHttpBufferSize: opts.maxPayload } : {}),
  });

  if (opts.refuse) {
    io.use((socket, next) => {
      const err = new Error(opts.refuse);
      // Protocol 3 refusals carry data instead of the message when there is data.
      if (socket.conn.protocol !== 3) err.data = { code: 4001 };
      next(err);
    });
  }

  io.on("connection", (socket) => {
    socket.emit("push", { e: "hello", protocol: socket.conn.protocol });
    socket.on("rpc", (call) => {
      const f = call && call.f;
      if (f === "echo") {
        socket.emit("rpc_ret", { seq: call.seq, err: 0, ret: call.args === undefined ? {} : call.args });
      } else if (f === "kick") {
        socket.disconnect(true);
      } else if (f === "silent") {
        goSilent(socket.conn);
      } else if (f === "garbage") {
        for (const frame of (call.args && call.args.frames) || []) socket.conn.transport.socket.send(frame);
      } else {
        socket.emit("rpc_ret", { seq: call && call.seq, err: 404, ret: {} });
      }
    });
  });

  httpServer.listen(opts.port, "127.0.0.1", () => {
    console.log(`listening ${httpServer.address().port}`);
  });
}

main();
