// Plays a one-slide level's solution on the game page: the slide is made as soon as the tile
// has grown in (in the level's first second), then the ball must set off along the track.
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
  // The ball may have reached the goal already when the next state is read.
  await game.until('the ball to set off', (state) => {
    const ball = state.find('Ball')?.components.Ball;
    return ball && (ball.move || ball.targetWaypointNum > 0);
  });
  return grown.time;
}
