'use strict';

const { BlindLevels } = require('./blinds');

// A match above rooms: several tables that share one clock of blind levels, and players
// moved between them. A player moves between hands only: one in a running hand moves once
// it is over. Moving takes the seat, the chips and the account along.

class Match {
  /**
   * levels: blind levels (lib/blinds); createTable(cfg, blinds) builds a room that takes its
   * blinds from the match; onMove(uid, from, to) tells the server where a player went.
   */
  constructor({ id, levels, scheduler, ms, createTable, onMove = () => {} }) {
    this.id = String(id);
    this.blinds = new BlindLevels(levels, { scheduler, ms });
    this.createTable = createTable;
    this.onMove = onMove;
    this.tables = new Map();
    this.pending = []; // moves waiting for a hand to end: { uid, from, to, seat }
  }

  addTable(cfg) {
    if (this.tables.has(String(cfg.id))) throw new Error(`table ${cfg.id} is in the match twice`);
    const room = this.createTable(cfg, this.blinds);
    this.tables.set(room.id, room);
    room.modules.add(`match:${this.id}`, { handOver: () => this.runPending(room) });
    return room;
  }

  table(id) {
    const room = this.tables.get(String(id));
    if (!room) throw new Error(`no table ${id} in match ${this.id}`);
    return room;
  }

  /** Players seated at each table, by table id. */
  seatCounts() {
    const counts = {};
    for (const [id, room] of this.tables) counts[id] = room.seats.filter(Boolean).length;
    return counts;
  }

  /**
   * Move a seated player to another table (to a given seat, else the first free one).
   * Returns 'moved', or 'pending' when the player is in a hand and moves after it.
   */
  move(uid, fromId, toId, seat = undefined) {
    const from = this.table(fromId);
    const to = this.table(toId);
    if (!from.seatOf(uid)) throw new Error(`${uid} is not seated at ${fromId}`);
    if (to.freeSeat(seat) < 0) throw new Error(`no free seat at ${toId}`);
    if (from.dealer.handInPlay()?.playerByUid(uid)) {
      this.pending.push({ uid, from: from.id, to: to.id, seat });
      return 'pending';
    }
    this.carry(uid, from, to, seat);
    return 'moved';
  }

  carry(uid, from, to, seat) {
    const player = from.release(uid);
    to.admit(player, to.freeSeat(seat));
    this.onMove(uid, from.id, to.id);
  }

  runPending(room) {
    const due = this.pending.filter((m) => m.from === room.id);
    this.pending = this.pending.filter((m) => m.from !== room.id);
    for (const m of due) {
      const to = this.tables.get(m.to);
      if (room.seatOf(m.uid) && to && to.freeSeat(m.seat) >= 0) this.carry(m.uid, room, to, m.seat);
    }
  }
}

module.exports = { Match };
