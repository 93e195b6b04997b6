// The game's way to its preferences store: the one the runner opened (SQLite in the user data
// folder) or the in-memory one a test installed. Asserts that a store was installed.
#pragma once

#include "platform/prefs/Preferences.h"

namespace Engine {

class PlayerPrefs {
public:
    static Preferences& Store();
    static bool HasStore() { return _store != nullptr; }
    // Installs the store the game uses from now on (not owned; null removes it).
    static void Use(Preferences* store) { _store = store; }

private:
    static inline Preferences* _store = nullptr;
};

}  // namespace Engine
