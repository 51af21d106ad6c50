'use strict';

// The driver itself: requests answered in order, and nothing left running however it ends.

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const { Driver, isTemplateProblem } = require('./driver');
const { sleep } = require('./table');

const FAST = { botDelayMs: 50, timeScale: 0.2, seed: 5 };

// A process that has ended but is not reaped yet (a zombie) counts as gone.
function alive(pid) {
  try {
    const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
    return stat.slice(stat.lastIndexOf(')') + 2, stat.lastIndexOf(')') + 3) !== 'Z';
  } catch {
    return false;
  }
}

async function gone(pids, timeoutMs = 8000) {
  const deadline = Date.now() + timeoutMs;
  while (pids.some(alive) && Date.now() < deadline) await sleep(100);
  return pids.filter(alive);
}

describe('the end-to-end driver', () => {
  it('answers requests sent at once each with its own reply, then stops both processes', async () => {
    const d = await Driver.start({ server: FAST });
    const pids = [d.table.pid, d.server.proc.pid];
    try {
      const [tree, state, unknown] = await Promise.allSettled([d.tree(), d.state(), d.request('no-such-verb')]);
      assert.ok(Array.isArray(tree.value) && tree.value.some((i) => i.path === 'Stage'), 'the tree');
      assert.equal(typeof state.value.MySeat, 'number');
      assert.match(unknown.reason.message, /no-such-verb.*unknown verb/);
    } finally {
      await d.stop();
    }
    assert.deepEqual(await gone(pids), []);
    await assert.rejects(d.state(), /not running|stopped/);
  });

  it('leaves nothing running when the process that drives it is killed outright', async () => {
    const script = `
      const { Driver } = require(${JSON.stringify(require.resolve('./driver'))});
      Driver.start({ server: ${JSON.stringify(FAST)} }).then((d) => {
        console.log(JSON.stringify([d.table.pid, d.server.proc.pid]));
        setInterval(() => {}, 1000);
      });`;
    const holder = spawn(process.execPath, ['-e', script], { stdio: ['ignore', 'pipe', 'inherit'] });
    const pids = await new Promise((resolve, reject) => {
      let out = '';
      holder.stdout.on('data', (chunk) => {
        out += chunk;
        if (out.includes('\n')) resolve(JSON.parse(out));
      });
      holder.once('exit', (code) => reject(new Error(`the driver's process ended early (${code})`)));
    });
    assert.ok(pids.every(alive), 'both started');
    holder.kill('SIGKILL');
    assert.deepEqual(await gone(pids), []);
  });
});

describe('the template problems of a run', () => {
  it('are the QML warnings and the mismatch lines of the table, nothing else', () => {
    const cases = [
      ['qrc:/brivane/table/Seat.qml:12:5: Unable to assign [undefined] to QString', true],
      ['brivane.views: Brivane: view PlayerOppo does not match its template qrc:/brivane/players/PlayerOppo.qml: x', true],
      ['Brivane3D: Brivane: template qrc:/brivane/ui/card/Card.qml: the root is not an item', true],
      ['Brivane3D: Brivane: 宿主消息 InitGame', false],
      ['Brivane3D: Toast: 筹码量带入成功', false],
    ];
    for (const [line, problem] of cases) assert.equal(isTemplateProblem(line), problem, line);
  });
});
