#include "platform/web/BrowserStorage.h"

// The page's side, in pathwell-library.js.
extern "C" void pathwell_sync_data();

namespace Engine::BrowserStorage {

void Sync() { pathwell_sync_data(); }

}  // namespace Engine::BrowserStorage
