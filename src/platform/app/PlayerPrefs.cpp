/*
 * Hands out the installed store; Use must have been called first.
 */
#include "platform/app/PlayerPrefs.h"

#include <cassert>

namespace Engine {

Preferences& PlayerPrefs::Store() {
    assert(_store && "no preferences store installed");
    return *_store;
}

}  // namespace Engine
