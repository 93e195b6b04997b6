// How one authored field type is read from a scene file and written to a state dump.
// Each read returns false and fills `error` when the JSON value does not fit the type; each
// write fills `out`. Only the JSON library's forward declarations are seen here: the codecs
// of the engine's types are defined in .cpp files, and the generic ones below reach the JSON
// value through the small FieldJson functions, so a component header never includes the
// JSON library and only the loaders do.
#pragma once

#include "platform/core/Asset.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

using Json = nlohmann::ordered_json;

// The few operations on a JSON value the generic codecs need (defined in FieldCodec.cpp).
namespace FieldJson {
bool IsNull(const Json& j);
bool IsArray(const Json& j);
size_t Size(const Json& j);
// Element `index` of an array; valid while `j` lives.
const Json& At(const Json& j, size_t index);
// The text of a string value, or false when `j` is no string.
bool ReadString(const Json& j, std::string& out);
void WriteNull(Json& out);
void WriteInt(Json& out, int value);
void WriteString(Json& out, const std::string& value);
// An array of `size` elements, element i filled by `writeElement(i, element)`.
void WriteArray(Json& out, size_t size, const std::function<void(size_t, Json&)>& writeElement);
}  // namespace FieldJson

template <typename T, typename = void>
struct FieldCodec;

// The value `v` writes, for codecs built from other codecs (in .cpp files that include the JSON
// library: the second parameter only defers the need for the complete type to them).
template <typename T, typename J = Json>
J WrittenValue(const T& v) {
    J out;
    FieldCodec<T>::Write(v, out);
    return out;
}

// Enumerations read and write by member name; a type provides its names through this trait.
template <typename E>
struct EnumNames;  // static const std::vector<std::pair<E, const char*>>& Get();

template <>
struct FieldCodec<bool> {
    static bool Read(bool& out, const Json& j, LoadContext&, std::string& error);
    static void Write(bool v, Json& out);
};
template <>
struct FieldCodec<int> {
    static bool Read(int& out, const Json& j, LoadContext&, std::string& error);
    static void Write(int v, Json& out);
};
template <>
struct FieldCodec<float> {
    static bool Read(float& out, const Json& j, LoadContext&, std::string& error);
    static void Write(float v, Json& out);
};
template <>
struct FieldCodec<std::string> {
    static bool Read(std::string& out, const Json& j, LoadContext&, std::string& error);
    static void Write(const std::string& v, Json& out);
};
template <>
struct FieldCodec<Vec2> {
    static bool Read(Vec2& out, const Json& j, LoadContext&, std::string& error);
    static void Write(Vec2 v, Json& out);
};
template <>
struct FieldCodec<Vec3> {
    static bool Read(Vec3& out, const Json& j, LoadContext&, std::string& error);
    static void Write(Vec3 v, Json& out);
};
template <>
struct FieldCodec<Color> {
    // "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] with channels 0..1.
    static bool Read(Color& out, const Json& j, LoadContext&, std::string& error);
    static void Write(Color v, Json& out);
};
template <>
struct FieldCodec<SpriteRef> {
    // "art/x.svg" or {"path": "art/x.svg", "border": [left, bottom, right, top]}; the file must exist.
    static bool Read(SpriteRef& out, const Json& j, LoadContext&, std::string& error);
    static void Write(const SpriteRef& v, Json& out);
};
template <>
struct FieldCodec<PrefabRef> {
    // The resource name of a prefab; the resource must exist.
    static bool Read(PrefabRef& out, const Json& j, LoadContext&, std::string& error);
    static void Write(const PrefabRef& v, Json& out);
};
template <>
struct FieldCodec<AudioClipRef> {
    static bool Read(AudioClipRef& out, const Json& j, LoadContext&, std::string& error);
    static void Write(const AudioClipRef& v, Json& out);
};

template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool Read(E& out, const Json& j, LoadContext&, std::string& error) {
        std::string text;
        if (!FieldJson::ReadString(j, text)) {
            error = "expected the name of an enumeration member";
            return false;
        }
        for (const auto& [value, name] : EnumNames<E>::Get()) {
            if (text == name) {
                out = value;
                return true;
            }
        }
        error = "unknown member \"" + text + "\"";
        return false;
    }
    static void Write(E v, Json& out) {
        for (const auto& [value, name] : EnumNames<E>::Get()) {
            if (value == v) return FieldJson::WriteString(out, name);
        }
        FieldJson::WriteInt(out, static_cast<int>(v));
    }
};

// Object and component references: a path from the file's top-level objects, or null.
template <typename T>
struct FieldCodec<Ref<T>> {
    static bool Read(Ref<T>& out, const Json& j, LoadContext& context, std::string& error) {
        if (FieldJson::IsNull(j)) {
            out = Ref<T>();
            return true;
        }
        std::string path;
        if (!FieldJson::ReadString(j, path)) {
            error = "expected an object path or null";
            return false;
        }
        Ref<T>* target = &out;
        context.deferred.push_back([target, path, &context](std::string& message) {
            GameObject* object = context.ResolvePath(path);
            if (!object) {
                message = "no object at \"" + path + "\"";
                return false;
            }
            if constexpr (std::is_same_v<T, GameObject>) {
                target->Set(object);
            } else {
                T* component = object->GetComponent<T>();
                if (!component) {
                    message = "object \"" + path + "\" has no such component";
                    return false;
                }
                target->Set(component);
            }
            return true;
        });
        return true;
    }
    static void Write(const Ref<T>& v, Json& out) {
        T* target = v.Get();
        if (!target) return FieldJson::WriteNull(out);
        if constexpr (std::is_same_v<T, GameObject>) {
            FieldJson::WriteString(out, target->Name());
        } else {
            FieldJson::WriteString(out, target->Owner().Name());
        }
    }
};

template <typename T>
struct FieldCodec<std::vector<T>> {
    static bool Read(std::vector<T>& out, const Json& j, LoadContext& context, std::string& error) {
        if (!FieldJson::IsArray(j)) {
            error = "expected an array";
            return false;
        }
        out.clear();
        out.resize(FieldJson::Size(j));  // sized first: deferred references keep pointers into it
        for (size_t i = 0; i < out.size(); ++i) {
            if (!FieldCodec<T>::Read(out[i], FieldJson::At(j, i), context, error)) {
                // Built piece by piece: GCC 12 warns wrongly (-Wrestrict) about "literal" + string.
                std::string message = "[";
                message += std::to_string(i);
                message += "]: ";
                message += error;
                error = std::move(message);
                return false;
            }
        }
        return true;
    }
    static void Write(const std::vector<T>& v, Json& out) {
        FieldJson::WriteArray(out, v.size(), [&v](size_t i, Json& element) { FieldCodec<T>::Write(v[i], element); });
    }
};

template <typename T, size_t N>
struct FieldCodec<std::array<T, N>> {
    static bool Read(std::array<T, N>& out, const Json& j, LoadContext& context, std::string& error) {
        if (!FieldJson::IsArray(j) || FieldJson::Size(j) != N) {
            error = "expected an array of " + std::to_string(N);
            return false;
        }
        for (size_t i = 0; i < N; ++i) {
            if (!FieldCodec<T>::Read(out[i], FieldJson::At(j, i), context, error)) return false;
        }
        return true;
    }
    static void Write(const std::array<T, N>& v, Json& out) {
        FieldJson::WriteArray(out, N, [&v](size_t i, Json& element) { FieldCodec<T>::Write(v[i], element); });
    }
};

}  // namespace Engine
