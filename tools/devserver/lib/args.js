'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { DEMO_SNG, DEMO_MTT } = require('./tournament-config');

const USAGE = `usage: node tools/devserver --port PORT [options]

  --port PORT         port on 127.0.0.1 (0 picks a free one; default 7800)
  --seed N            seed of the shuffles and bot choices (default: time based)
  --bots N            bots seated in the demo room (default 3)
  --seats N           seats of the demo room: 2, 6, 7, 8 or 9 (default 9)
  --big-blind N       big blind of the demo room (default 10; small blind is half)
  --ante N            ante of the demo room (default 0)
  --buy-in A-B        buy-in range in units of 100 big blinds (default 1-4)
  --think-time S      seconds per turn (default 15)
  --bot-delay MS      milliseconds a bot waits before acting (default 800)
  --time-scale F      multiply every wait except the bot delay by F (default 1)
  --duration S        seconds the room runs before it ends (default 14400)
  --room ID           id of the demo room (default demo)
  --owner-sid SID     the user of this session id owns the demo room
  --game-type TYPE    game of the demo room: normal, six_plus, omaha or king_three
  --insurance         the demo room offers all-in insurance
  --award27           the demo room pays the seven-two bonus (hold'em)
  --sng               also serve the fast sit-and-go demo-sng (enter with --match "demo-sng&SID")
  --mtt               also serve the fast multi-table tournament demo-mtt (enter with --match "demo-mtt&SID")
  --config FILE       JSON file { "profiles": {...}, "rooms": [{...}], "tournaments": [{...}] }
  --control           serve the test control interface under /__control/
  --quiet             no log lines on stderr
  --help              this text`;

const NUMBER_FLAGS = {
  '--bots': 'bots',
  '--seats': 'seats',
  '--big-blind': 'bigBlind',
  '--ante': 'ante',
  '--think-time': 'thinkTime',
  '--bot-delay': 'botDelayMs',
  '--time-scale': 'timeScale',
  '--duration': 'duration',
};

function numberArg(flag, text) {
  const n = Number(text);
  if (text === undefined || text === '' || !Number.isFinite(n)) throw new Error(`${flag} needs a number`);
  return n;
}

/** Parse argv into { port, seed, control, quiet, help, profiles, rooms }. Throws on bad input. */
function parseArgs(argv, { readFile = (f) => fs.readFileSync(f, 'utf8') } = {}) {
  const opts = { port: 7800, seed: undefined, control: false, quiet: false, help: false };
  const demo = {};
  let config = null;
  let sng = false;
  let mtt = false;
  for (let i = 0; i < argv.length; i++) {
    const flag = argv[i];
    const value = () => argv[++i];
    if (flag === '--help' || flag === '-h') opts.help = true;
    else if (flag === '--control') opts.control = true;
    else if (flag === '--quiet') opts.quiet = true;
    else if (flag === '--insurance') demo.insurance = true;
    else if (flag === '--award27') demo.award27 = true;
    else if (flag === '--sng') sng = true;
    else if (flag === '--mtt') mtt = true;
    else if (flag === '--port') {
      opts.port = numberArg(flag, value());
      if (!Number.isInteger(opts.port) || opts.port < 0 || opts.port > 65535) throw new Error('--port takes 0..65535');
    } else if (flag === '--seed') opts.seed = numberArg(flag, value());
    else if (flag === '--room') demo.id = value();
    else if (flag === '--owner-sid') {
      demo.ownerSid = value();
      if (!demo.ownerSid) throw new Error('--owner-sid needs a session id');
    }
    else if (flag === '--game-type') {
      demo.type = value();
      if (!demo.type) throw new Error('--game-type needs a type');
    }
    else if (flag === '--buy-in') {
      const m = /^(\d+)-(\d+)$/.exec(value() || '');
      if (!m) throw new Error('--buy-in takes A-B, for example 1-4');
      demo.buyIn = [Number(m[1]), Number(m[2])];
    } else if (flag === '--config') {
      const file = value();
      if (!file) throw new Error('--config needs a file');
      config = JSON.parse(readFile(path.resolve(file)));
    } else if (NUMBER_FLAGS[flag]) demo[NUMBER_FLAGS[flag]] = numberArg(flag, value());
    else throw new Error(`unknown option ${flag}`);
  }
  const defaultProfiles = JSON.parse(readFile(path.join(__dirname, '..', 'profiles.json')));
  opts.profiles = { ...defaultProfiles, ...((config && config.profiles) || {}) };
  // The demo room takes the command-line settings; rooms of a config file come after it.
  const extra = (config && config.rooms) || [];
  const demoFromFile = extra.find((r) => String(r.id ?? 'demo') === String(demo.id ?? 'demo'));
  opts.rooms = [{ ...(demoFromFile || {}), ...demo }, ...extra.filter((r) => r !== demoFromFile)];
  // The demo tournaments keep the demo room's clock: with --time-scale a test runs them in seconds.
  const fast = { timeScale: demo.timeScale ?? 1, botDelayMs: demo.botDelayMs ?? 800 };
  opts.tournaments = [
    ...(sng ? [{ ...DEMO_SNG, ...fast }] : []),
    ...(mtt ? [{ ...DEMO_MTT, ...fast }] : []),
    ...((config && config.tournaments) || []),
  ];
  return opts;
}

module.exports = { parseArgs, USAGE };
