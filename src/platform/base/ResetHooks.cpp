#include "platform/base/ResetHooks.h"

#include <utility>

namespace Engine {
namespace {

struct Hook {
    std::string name;
    std::function<void()> reset;
};

// Built on first use, so hooks added while other files start up always find it.
std::vector<Hook>& Hooks() {
    static std::vector<Hook> hooks;
    return hooks;
}

}  // namespace

bool ResetHooks::Add(std::string name, std::function<void()> reset) {
    for (Hook& hook : Hooks()) {
        if (hook.name == name) {
            hook.reset = std::move(reset);
            return true;
        }
    }
    Hooks().push_back({std::move(name), std::move(reset)});
    return true;
}

void ResetHooks::RunAll() {
    const std::vector<Hook> hooks = Hooks();  // a hook may add another
    for (const Hook& hook : hooks) hook.reset();
}

std::vector<std::string> ResetHooks::Names() {
    std::vector<std::string> names;
    for (const Hook& hook : Hooks()) names.push_back(hook.name);
    return names;
}

}  // namespace Engine
