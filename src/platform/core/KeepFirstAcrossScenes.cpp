// The first-one-wins rule of the long-lived objects.
#include "platform/core/KeepFirstAcrossScenes.h"

#include "platform/core/World.h"

namespace Engine {

bool KeepUnlessAnotherIsKept(Component& candidate, bool anotherIsKept) {
    if (anotherIsKept) {
        candidate.GetWorld().Destroy(candidate.Owner());
        return false;
    }
    candidate.GetWorld().DontDestroyOnLoad(candidate.Owner());
    return true;
}

}  // namespace Engine
