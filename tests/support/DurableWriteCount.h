// Counts the durable writes a store reports to the platform (DurableWrites) while it lives, as
// the browser's storage copy would see them; the listener is removed again when it goes.
#pragma once

#include "platform/prefs/DurableWrites.h"

namespace TestSupport {

class DurableWriteCount {
public:
    DurableWriteCount() { Engine::DurableWrites::SetListener([this] { ++_count; }); }
    ~DurableWriteCount() { Engine::DurableWrites::SetListener({}); }
    DurableWriteCount(const DurableWriteCount&) = delete;
    DurableWriteCount& operator=(const DurableWriteCount&) = delete;

    // The writes reported since the last call.
    int Take() {
        const int count = _count;
        _count = 0;
        return count;
    }

private:
    int _count = 0;
};

}  // namespace TestSupport
