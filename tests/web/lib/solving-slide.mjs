// Plays a one-slide level's solution on the game page: the slide is made as soon as the tile
// has grown in (in the level's first second), then the ball must set off.
import { cellCentre } from './level-file.mjs';

// Returns the game time (seconds) at which the slide began.
export async function playSolvingSlide(game, level, slide) {
  const grown = await game.until('the tile to grow in', (state) => {
    const tile = state.json.objects.find((object) => {
      const t = object.components.Tile;
      return object.active && t && t.column === slide.from[0] && t.row === slide.from[1];
    });
    return tile && tile.scale[0] >= 1 && state;
  });
  await game.slide(cellCentre(level, slide.from), cellCentre(level, slide.to));
  await game.until('the ball to set off', (state) => state.find('Ball')?.components.Ball.move);
  return grown.time;
}
