/*
 * Finds registered component types by name and calls their methods by name. Invoke goes from the
 * component's TypeName to its ComponentType, then to the method entry, and reports an unknown
 * type, an unknown method or a wrong argument kind as false.
 */
#include "platform/core/ComponentRegistry.h"

namespace Engine {

MethodParameter ParameterFor(const MethodArgument& argument) {
    if (std::holds_alternative<int>(argument)) return MethodParameter::Integer;
    if (std::holds_alternative<float>(argument)) return MethodParameter::Decimal;
    if (std::holds_alternative<std::string>(argument)) return MethodParameter::Text;
    return MethodParameter::None;
}

const ComponentField* ComponentType::FindField(std::string_view fieldName) const {
    for (const ComponentField& field : fields) {
        if (field.name == fieldName) return &field;
    }
    return nullptr;
}

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto it = _types.find(name);
    return it == _types.end() ? nullptr : &it->second;
}

bool ComponentRegistry::Invoke(Component& component, std::string_view method, const MethodArgument& argument) const {
    const ComponentType* type = Find(component.TypeName());
    if (!type) return false;
    const auto it = type->methods.find(method);
    // The kinds must match exactly: an int is not passed to a float method, because
    // std::get<float> in the stored call would throw on a variant that holds an int.
    if (it == type->methods.end() || it->second.parameter != ParameterFor(argument)) return false;
    it->second.call(component, argument);
    return true;
}

}  // namespace Engine
