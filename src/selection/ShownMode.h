// What a grid shows when it is opened with nothing chosen yet (a scene opened directly, or a
// restored process that never went through the home screen): the standard mode, and its
// first pack for the level grid, instead of an empty grid.
#pragma once

namespace ShownMode {

// Makes the standard mode current when no mode is (no mode code or no packs or levels).
void ChooseStandardModeWhenNone();
// As above, then makes pack 1 current when no pack is (pack number below 1).
void ChooseFirstPackWhenNone();

}  // namespace ShownMode
