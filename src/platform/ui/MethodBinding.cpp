// Listeners from scene files: reading them, checking target, method and argument once the file
// is built, and calling the method by name through the component registry.
#include "platform/ui/MethodBinding.h"

#include "platform/base/Log.h"
#include "platform/core/World.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Engine {
namespace {

// Takes listeners from JSON to a method call in three stages. ReadMethodBindings parses the array
// and stops at the first malformed entry; each entry that parses queues a check for when the
// file's objects exist. That check stores the target's handle only if some component has the
// method with the right kind of argument. Invoke later starts from the handle and finds the method
// by name again. Format errors fail the read, while a wrong target or method is only logged.
constexpr const char* BINDING_SHAPE = "{\"target\": path, \"method\": name, \"argument\": text or integer}";

// An empty string is refused like a missing one, and `out` stays untouched on failure.
bool ReadString(const Json& entry, const char* key, std::string& out, std::string& error) {
    if (!entry.contains(key) || !entry[key].is_string() || entry[key].get<std::string>().empty()) {
        error = std::string("expected a non-empty string \"") + key + "\"";
        return false;
    }
    out = entry[key].get<std::string>();
    return true;
}

// Expects an integer value. Unsigned ones are compared as unsigned, because a number such as 2^64
// - 1 would turn into -1 as int64_t and pass the range test.
bool FitsInt(const Json& value) {
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    const int64_t whole = value.get<int64_t>();
    return whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max();
}

// The optional "argument": a text, or a whole number that fits an int.
bool ReadArgument(const Json& entry, MethodArgument& out, std::string& error) {
    out = std::monostate{};
    const auto it = entry.find("argument");
    if (it == entry.end()) return true;
    if (it->is_string()) {
        out = it->get<std::string>();
        return true;
    }
    // A number written as 3.0 is a float in JSON and is refused, even though its value is whole.
    if (it->is_number_integer() && FitsInt(*it)) {
        out = it->get<int>();
        return true;
    }
    // Begins with a slash because the caller puts the index in front, giving "[2]/argument:
    // expected ...".
    error = "/argument: expected a text or a whole number from " + std::to_string(std::numeric_limits<int>::min()) +
            " to " + std::to_string(std::numeric_limits<int>::max());
    return false;
}

const char* DescribeParameter(MethodParameter parameter) {
    switch (parameter) {
        case MethodParameter::Integer: return "a whole number";
        case MethodParameter::Decimal: return "a decimal number";
        case MethodParameter::Text: return "a text";
        case MethodParameter::None: break;
    }
    return "no argument";
}

// The methods called `name` on the components of `object`, in component order.
std::vector<const ComponentMethod*> MethodsNamed(const GameObject& object, std::string_view name) {
    // The pointers lead into the registry's own method tables, so nothing is copied; components of
    // an unregistered type are passed over.
    std::vector<const ComponentMethod*> found;
    for (const auto& component : object.Components()) {
        const ComponentType* type = ComponentRegistry::Instance().Find(component->TypeName());
        if (!type) continue;
        const auto it = type->methods.find(name);
        if (it != type->methods.end()) found.push_back(&it->second);
    }
    return found;
}

// Why `binding` cannot call anything on `object`; empty when some component takes it.
std::string BindingProblem(const GameObject& object, const MethodBinding& binding) {
    const std::vector<const ComponentMethod*> methods = MethodsNamed(object, binding.method);
    if (methods.empty()) return "\"" + binding.target + "\" has no method \"" + binding.method + "\"";
    const MethodParameter given = ParameterFor(binding.argument);
    // One match is enough, since several components may share the name with different parameters.
    // If none fits, the message describes the first one, which exists because the empty case has
    // returned.
    for (const ComponentMethod* method : methods) {
        if (method->parameter == given) return {};
    }
    return "method \"" + binding.method + "\" of \"" + binding.target + "\" takes " +
           DescribeParameter(methods.front()->parameter) + ", the listener gives " + DescribeParameter(given);
}

// Resolves binding `index` of `bindings` once every object of the file exists.
void QueueResolution(std::vector<MethodBinding>& bindings, size_t index, LoadContext& context) {
    // This check's own place in the queue, taken before the push, so the matching entry of
    // deferredPaths can be looked up when the check runs. The closure holds `bindings` and
    // `context` by reference: both must stay in place until then, and the vector must keep its
    // size.
    const size_t fixup = context.deferred.size();
    context.deferred.push_back([&bindings, index, fixup, &context](std::string&) {
        MethodBinding& binding = bindings[index];
        const std::string where = context.file + ": " +
                                  (fixup < context.deferredPaths.size() ? context.deferredPaths[fixup] : std::string("/")) +
                                  "/" + std::to_string(index) + ": ";
        GameObject* object = context.ResolvePath(binding.target);
        if (!object) {
            Log::Write(where + "no object at \"" + binding.target + "\" for method \"" + binding.method +
                       "\"; the listener is ignored");
            return true;
        }
        const std::string problem = BindingProblem(*object, binding);
        if (!problem.empty()) {
            Log::Write(where + problem + "; the listener is ignored");
        } else {
            // Set only here, so a binding that failed a check keeps its null handle and Invoke
            // returns false for it.
            binding.object = object->Handle();
        }
        return true;  // a bad listener never stops the scene from loading
    });
}

// Reads one entry; an error starts with the separator that follows the entry's index.
bool ReadBinding(const Json& entry, MethodBinding& out, std::string& error) {
    if (!entry.is_object()) {
        error = std::string(": expected ") + BINDING_SHAPE;
        return false;
    }
    // Refusing unknown members keeps a misspelled "argument" from passing as a listener without
    // one.
    for (const auto& [key, value] : entry.items()) {
        if (key != "target" && key != "method" && key != "argument") {
            error = "/" + key + ": unknown member";
            return false;
        }
    }
    if (!ReadString(entry, "target", out.target, error) || !ReadString(entry, "method", out.method, error)) {
        // The problem lies with the entry as a whole, so the text reads "[2]: expected ..." once
        // the index is in front.
        error = ": " + error;
        return false;
    }
    return ReadArgument(entry, out.argument, error);
}

}  // namespace

bool MethodBinding::Invoke() const {
    if (object.IsNull()) return false;
    // The handle is looked up on each call, as the object may have been destroyed since loading.
    GameObject* live = World::HasCurrent() ? World::Current().Get(object) : nullptr;
    if (!live) {
        Log::Write("Listener target is gone: \"" + target + "\" method \"" + method + "\"");
        return false;
    }
    const ComponentRegistry& registry = ComponentRegistry::Instance();
    for (size_t i = 0; i < live->Components().size(); ++i) {
        // Returns straight after a successful call, so `live` is not used again even if the method
        // destroyed its object.
        if (registry.Invoke(*live->Components()[i], method, argument)) return true;
    }
    return false;
}

bool ReadMethodBindings(std::vector<MethodBinding>& out, const Json& j, LoadContext& context, std::string& error) {
    if (!j.is_array()) {
        error = std::string("expected an array of ") + BINDING_SHAPE;
        return false;
    }
    out.clear();
    out.resize(j.size());  // sized first: the queued checks keep a reference into it
    for (size_t i = 0; i < j.size(); ++i) {
        if (!ReadBinding(j[i], out[i], error)) {
            // ReadBinding does not know the index, so it is added here for all its errors.
            error.insert(0, std::string("[").append(std::to_string(i)).append("]"));
            return false;
        }
        QueueResolution(out, i, context);
    }
    return true;
}

// Writes the path and not the handle, so inert bindings are kept too. A binding without an
// argument gets no "argument" member, which ReadArgument reads back as none.
void WriteMethodBindings(const std::vector<MethodBinding>& bindings, Json& out) {
    out = Json::array();
    for (const MethodBinding& binding : bindings) {
        Json entry = {{"target", binding.target}, {"method", binding.method}};
        if (const int* whole = std::get_if<int>(&binding.argument)) entry["argument"] = *whole;
        if (const std::string* text = std::get_if<std::string>(&binding.argument)) entry["argument"] = *text;
        out.push_back(std::move(entry));
    }
}

}  // namespace Engine
