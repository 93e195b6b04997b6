// What the browser test needs from a level file (docs/levels.md): the one slide that solves a
// one-move level, in world coordinates, and how many stars its solved track passes.
import fs from 'node:fs';
import path from 'node:path';

export function readLevel(contentDir, name) {
  return JSON.parse(fs.readFileSync(path.join(contentDir, 'levels', `${name}.json`), 'utf8'));
}

// The level's cell pitch: 4 world units over its columns plus the 0.06 gap.
function pitch(level) {
  return 4 / level.board.mapSize[0] + 0.06;
}

// The centre of cell [column, row] in world units (row 0 at the top).
export function cellCentre(level, [column, row]) {
  const p = pitch(level);
  return { x: level.tilesOrigin[0] + p * (column + 0.5), y: level.tilesOrigin[1] - p * (row + 0.5) };
}

const sameCell = (a, b) => a[0] === b[0] && a[1] === b[1];
const besideEachOther = (a, b) => Math.abs(a[0] - b[0]) + Math.abs(a[1] - b[1]) === 1;

// The slide { from, to } (cells) that solves a level of one move: the solved track's only cell
// that starts empty, and the loose tile beside it that looks like the track's piece there.
export function solvingSlide(level) {
  if (level.minimalMoves !== 1) throw new Error(`${level.name} takes ${level.minimalMoves} moves, not one slide`);
  const tileOn = (cell) => level.tiles.find((tile) => sameCell(tile.cell, cell));
  const gaps = level.hints.filter((hint) => !tileOn(hint.cell));
  if (gaps.length !== 1) throw new Error(`${level.name}: ${gaps.length} empty cells on the solved track, not one`);
  const gap = gaps[0];
  const movers = level.tiles.filter(
    (tile) => !tile.isFixed && besideEachOther(tile.cell, gap.cell) && tile.piece === gap.piece && tile.rotation === gap.rotation,
  );
  if (movers.length !== 1) throw new Error(`${level.name}: ${movers.length} tiles could fill cell ${gap.cell}, not one`);
  return { from: movers[0].cell, to: gap.cell };
}

// Stars on the solved track once `slide` is made: the star tiles that then lie on a track cell.
export function starsOnTrack(level, slide) {
  const cellAfter = (tile) => (sameCell(tile.cell, slide.from) ? slide.to : tile.cell);
  return level.tiles.filter((tile) => tile.star && level.hints.some((hint) => sameCell(hint.cell, cellAfter(tile)))).length;
}
