// What happens after a write that must outlive the game (a preference, a cloud copy, a score):
// on a desktop nothing more, the file system keeps it; in the browser the files live in memory
// and the platform copies them into the page's storage. Stores call Written(); the platform
// that needs it sets the listener. Main thread only.
#pragma once

#include <functional>

namespace Engine::DurableWrites {

// Runs `listener` after every durable write from now on; an empty function removes it.
void SetListener(std::function<void()> listener);
// A durable write has just finished.
void Written();

}  // namespace Engine::DurableWrites
