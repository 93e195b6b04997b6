// Registration of the home subsystem's component types.
#include "home/HomeComponents.h"

void RegisterHomeComponents(Engine::ComponentRegistry& registry) {
    static_cast<void>(registry);
}
