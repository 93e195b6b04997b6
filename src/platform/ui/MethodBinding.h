// A click or value-change listener written in a scene file: the object (by path in the file)
// and the name of a method registered for one of its components. At load the path and method
// are checked; a binding that names no object or no method logs one line (file, JSON path,
// target, method) and stays inert, and the scene loads on.
#pragma once

#include "platform/core/FieldCodec.h"
#include "platform/core/Handle.h"

#include <string>
#include <string_view>

namespace Engine {

class GameObject;

struct MethodBinding {
    std::string target;   // path as written in the file
    std::string method;
    ObjectHandle object;  // resolved at load; null when the binding is inert

    // Calls the method on the first component of the object that has it registered. False
    // (with a log line) when the object is gone; false without one for an inert binding.
    bool Invoke() const;
};

// True when some component of `object` has a registered method called `method`.
bool HasBindableMethod(const GameObject& object, std::string_view method);

// Reads an array of {"target": path, "method": name} and queues their checks on `context`.
bool ReadMethodBindings(std::vector<MethodBinding>& out, const Json& j, LoadContext& context, std::string& error);
void WriteMethodBindings(const std::vector<MethodBinding>& bindings, Json& out);

}  // namespace Engine
