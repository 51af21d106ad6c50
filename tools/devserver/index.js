#!/usr/bin/env node
'use strict';

// Local game server for end-to-end tests and the demo: node tools/devserver --port PORT

const { parseArgs, USAGE } = require('./lib/args');
const { createDevServer } = require('./lib/server');
const { createLog } = require('./lib/log');

async function main() {
  let opts;
  try {
    opts = parseArgs(process.argv.slice(2));
  } catch (e) {
    process.stderr.write(`devserver: ${e.message}\n${USAGE}\n`);
    process.exit(2);
  }
  if (opts.help) {
    process.stdout.write(`${USAGE}\n`);
    return;
  }
  const log = createLog({ quiet: opts.quiet });
  let server;
  try {
    server = createDevServer({
      rooms: opts.rooms,
      tournaments: opts.tournaments,
      profiles: opts.profiles,
      control: opts.control,
      seed: opts.seed ?? Date.now(),
      log,
    });
  } catch (e) {
    process.stderr.write(`devserver: ${e.message}\n`);
    process.exit(2);
  }
  const port = await server.listen(opts.port);
  process.stdout.write(`devserver listening on http://127.0.0.1:${port}\n`);
  const stop = () => server.close().then(() => process.exit(0));
  process.on('SIGINT', stop);
  process.on('SIGTERM', stop);
}

main().catch((e) => {
  process.stderr.write(`devserver: ${e.stack || e.message}\n`);
  process.exit(1);
});
