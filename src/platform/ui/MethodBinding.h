// A click or value-change listener written in a scene file: the object (by path in the file),
// the name of a method registered for one of its components and, for a method that takes one,
// its argument (a text or a whole number). At load the path, the method and the argument's kind
// are checked; a binding that names no object or no method, gives an argument of the wrong
// kind, or none to a method that needs one, logs one line (file, JSON path, target, method) and
// stays inert, and the scene loads on.
#pragma once

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Handle.h"

#include <string>
#include <string_view>

namespace Engine {

class GameObject;

struct MethodBinding {
    std::string target;   // path as written in the file
    std::string method;
    MethodArgument argument;  // as written; none when the file gives no "argument"
    ObjectHandle object;  // resolved at load; null when the binding is inert

    // Calls the method with the argument on the first component of the object that has it
    // registered for that kind of argument. False (with a log line) when the object is gone;
    // false without one for an inert binding.
    bool Invoke() const;
};

// Reads an array of {"target": path, "method": name, "argument": text or integer (optional)}
// and queues their checks on `context`. An argument of any other JSON type is a format error.
bool ReadMethodBindings(std::vector<MethodBinding>& out, const Json& j, LoadContext& context, std::string& error);
void WriteMethodBindings(const std::vector<MethodBinding>& bindings, Json& out);

}  // namespace Engine
