// Maps the type names used in scene files to factories, authored fields and methods that
// buttons and animation events bind by name. Each module registers its component types once at
// start-up (RegisterXxxComponents functions), the game registers its own the same way.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

// Declares the type name of a component class as written in scene files.
#define ENGINE_COMPONENT(TYPE)                                 \
public:                                                        \
    static constexpr std::string_view TYPE_NAME = #TYPE;       \
    std::string_view TypeName() const override { return TYPE_NAME; }

namespace Engine {

struct ComponentField {
    std::string name;
    std::function<bool(Component&, const Json&, LoadContext&, std::string& error)> read;
    std::function<void(const Component&, Json& out)> write;
};

// What a bindable method takes: nothing, a whole number, a decimal number or a text.
enum class MethodParameter { None, Integer, Decimal, Text };

// The argument a bound method is called with: none, a whole number, a decimal number (only clip
// events give one) or a text.
using MethodArgument = std::variant<std::monostate, int, float, std::string>;

// The kind of parameter that takes `argument` (None for no argument).
MethodParameter ParameterFor(const MethodArgument& argument);

struct ComponentMethod {
    MethodParameter parameter = MethodParameter::None;
    // Calls the method; the argument always has the kind `parameter` names.
    std::function<void(Component&, const MethodArgument&)> call;
};

struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<ComponentField> fields;
    std::map<std::string, ComponentMethod, std::less<>> methods;

    const ComponentField* FindField(std::string_view fieldName) const;
};

// Collects fields and methods of one component type: t.Field("isFixed", &Tile::isFixed).
template <typename T>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentType& type) : _type(type) {}

    // `member` may belong to T or to one of its bases (fields a base class declares).
    template <typename V, typename Owner>
    ComponentTypeBuilder& Field(std::string name, V Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>);
        _type.fields.push_back({std::move(name),
                                [member](Component& c, const Json& j, LoadContext& context, std::string& error) {
                                    return FieldCodec<V>::Read(static_cast<T&>(c).*member, j, context, error);
                                },
                                [member](const Component& c, Json& out) {
                                    FieldCodec<V>::Write(static_cast<const T&>(c).*member, out);
                                }});
        return *this;
    }

    // A field of a plain value (a number, a vector, a text) that must also pass `check`, which
    // returns empty or what is wrong with the value; a value that fails leaves the field as it was.
    template <typename V, typename Owner, typename Check>
    ComponentTypeBuilder& Field(std::string name, V Owner::*member, Check check) {
        static_assert(std::is_base_of_v<Owner, T>);
        static_assert(std::is_invocable_r_v<std::string, Check, const V&>);
        _type.fields.push_back({std::move(name),
                                [member, check](Component& c, const Json& j, LoadContext& context, std::string& error) {
                                    V value{};
                                    if (!FieldCodec<V>::Read(value, j, context, error)) return false;
                                    error = check(value);
                                    if (!error.empty()) return false;
                                    static_cast<T&>(c).*member = std::move(value);
                                    return true;
                                },
                                [member](const Component& c, Json& out) {
                                    FieldCodec<V>::Write(static_cast<const T&>(c).*member, out);
                                }});
        return *this;
    }

    // A field read and written through accessors (properties).
    template <typename V>
    ComponentTypeBuilder& Property(std::string name, V (T::*getter)() const, void (T::*setter)(V)) {
        _type.fields.push_back({std::move(name),
                                [setter](Component& c, const Json& j, LoadContext& context, std::string& error) {
                                    std::decay_t<V> value{};
                                    if (!FieldCodec<std::decay_t<V>>::Read(value, j, context, error)) return false;
                                    (static_cast<T&>(c).*setter)(value);
                                    return true;
                                },
                                [getter](const Component& c, Json& out) {
                                    FieldCodec<std::decay_t<V>>::Write((static_cast<const T&>(c).*getter)(), out);
                                }});
        return *this;
    }

    // A method without arguments that scene files (buttons) and clip events can call.
    ComponentTypeBuilder& Method(std::string name, void (T::*method)()) {
        return Add(std::move(name), MethodParameter::None,
                   [method](Component& c, const MethodArgument&) { (static_cast<T&>(c).*method)(); });
    }
    // A method taking one whole number, bound with "argument": 2.
    ComponentTypeBuilder& Method(std::string name, void (T::*method)(int)) {
        return Add(std::move(name), MethodParameter::Integer, [method](Component& c, const MethodArgument& argument) {
            (static_cast<T&>(c).*method)(std::get<int>(argument));
        });
    }
    // A method taking one decimal number, for clip events that carry one (a whole number also
    // fills it).
    ComponentTypeBuilder& Method(std::string name, void (T::*method)(float)) {
        return Add(std::move(name), MethodParameter::Decimal, [method](Component& c, const MethodArgument& argument) {
            (static_cast<T&>(c).*method)(std::get<float>(argument));
        });
    }
    // A method taking one text, bound with "argument": "Settings".
    ComponentTypeBuilder& Method(std::string name, void (T::*method)(std::string_view)) {
        return Add(std::move(name), MethodParameter::Text, [method](Component& c, const MethodArgument& argument) {
            (static_cast<T&>(c).*method)(std::get<std::string>(argument));
        });
    }
    ComponentTypeBuilder& Method(std::string name, void (T::*method)(const std::string&)) {
        return Add(std::move(name), MethodParameter::Text, [method](Component& c, const MethodArgument& argument) {
            (static_cast<T&>(c).*method)(std::get<std::string>(argument));
        });
    }

private:
    ComponentTypeBuilder& Add(std::string name, MethodParameter parameter,
                              std::function<void(Component&, const MethodArgument&)> call) {
        _type.methods[std::move(name)] = ComponentMethod{parameter, std::move(call)};
        return *this;
    }

    ComponentType& _type;
};

class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    // Registers T under T::TYPE_NAME; `describe` adds its fields and methods.
    template <typename T>
    void Register(const std::function<void(ComponentTypeBuilder<T>&)>& describe = {}) {
        ComponentType& type = _types[std::string(T::TYPE_NAME)];
        type = ComponentType{};
        type.name = std::string(T::TYPE_NAME);
        type.create = [] { return std::make_unique<T>(); };
        ComponentTypeBuilder<T> builder(type);
        if (describe) describe(builder);
    }

    const ComponentType* Find(std::string_view name) const;
    // Calls a registered method by name on a component with `argument` (none by default);
    // false when it has no method of that name taking that kind of argument.
    bool Invoke(Component& component, std::string_view method, const MethodArgument& argument = {}) const;

private:
    std::map<std::string, ComponentType, std::less<>> _types;
};

}  // namespace Engine
