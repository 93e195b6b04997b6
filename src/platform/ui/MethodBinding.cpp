// Listeners from scene files: reading them, checking target and method once the file is built,
// and calling the method by name through the component registry.
#include "platform/ui/MethodBinding.h"

#include "platform/base/Log.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

bool ReadString(const Json& entry, const char* key, std::string& out, std::string& error) {
    if (!entry.contains(key) || !entry[key].is_string() || entry[key].get<std::string>().empty()) {
        error = std::string("expected a non-empty string \"") + key + "\"";
        return false;
    }
    out = entry[key].get<std::string>();
    return true;
}

// Resolves binding `index` of `bindings` once every object of the file exists.
void QueueResolution(std::vector<MethodBinding>& bindings, size_t index, LoadContext& context) {
    const size_t fixup = context.deferred.size();
    context.deferred.push_back([&bindings, index, fixup, &context](std::string&) {
        MethodBinding& binding = bindings[index];
        const std::string where = context.file + ": " +
                                  (fixup < context.deferredPaths.size() ? context.deferredPaths[fixup] : std::string("/")) +
                                  "/" + std::to_string(index) + ": ";
        GameObject* object = context.ResolvePath(binding.target);
        if (!object) {
            Log::Write(where + "no object at \"" + binding.target + "\" for method \"" + binding.method + "\"; the listener is ignored");
        } else if (!HasBindableMethod(*object, binding.method)) {
            Log::Write(where + "\"" + binding.target + "\" has no method \"" + binding.method + "\"; the listener is ignored");
        } else {
            binding.object = object->Handle();
        }
        return true;  // a bad listener never stops the scene from loading
    });
}

}  // namespace

bool MethodBinding::Invoke() const {
    if (object.IsNull()) return false;
    GameObject* live = World::HasCurrent() ? World::Current().Get(object) : nullptr;
    if (!live) {
        Log::Write("Listener target is gone: \"" + target + "\" method \"" + method + "\"");
        return false;
    }
    const ComponentRegistry& registry = ComponentRegistry::Instance();
    for (size_t i = 0; i < live->Components().size(); ++i) {
        if (registry.Invoke(*live->Components()[i], method)) return true;
    }
    return false;
}

bool HasBindableMethod(const GameObject& object, std::string_view method) {
    for (const auto& component : object.Components()) {
        const ComponentType* type = ComponentRegistry::Instance().Find(component->TypeName());
        if (type && type->methods.find(method) != type->methods.end()) return true;
    }
    return false;
}

bool ReadMethodBindings(std::vector<MethodBinding>& out, const Json& j, LoadContext& context, std::string& error) {
    if (!j.is_array()) {
        error = "expected an array of {\"target\": path, \"method\": name}";
        return false;
    }
    out.clear();
    out.resize(j.size());  // sized first: the queued checks keep a reference into it
    for (size_t i = 0; i < j.size(); ++i) {
        const Json& entry = j[i];
        if (!entry.is_object()) {
            error = "[" + std::to_string(i) + "]: expected {\"target\": path, \"method\": name}";
            return false;
        }
        for (const auto& [key, value] : entry.items()) {
            if (key != "target" && key != "method") {
                error = "[" + std::to_string(i) + "]/" + key + ": unknown member";
                return false;
            }
        }
        if (!ReadString(entry, "target", out[i].target, error) || !ReadString(entry, "method", out[i].method, error)) {
            error = "[" + std::to_string(i) + "]: " + error;
            return false;
        }
        QueueResolution(out, i, context);
    }
    return true;
}

void WriteMethodBindings(const std::vector<MethodBinding>& bindings, Json& out) {
    out = Json::array();
    for (const MethodBinding& binding : bindings) out.push_back({{"target", binding.target}, {"method", binding.method}});
}

}  // namespace Engine
