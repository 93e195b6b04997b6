// The data folder of the browser's game, /data, lives in memory while the page is open; its
// copy in the page's IndexedDB was loaded before the game started (pathwell-pre.js). Sync()
// writes the folder back so the progress is kept across reloads. Web build only.
#pragma once

namespace Engine::BrowserStorage {

// The folder the page keeps.
inline constexpr const char* DATA_DIR = "/data";

// Starts copying the data folder into IndexedDB and returns at once. One copy runs at a time; a
// request during a copy asks for exactly one more after it, so the last write is always kept.
void Sync();

}  // namespace Engine::BrowserStorage
