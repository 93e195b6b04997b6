// How one authored field type is read from a scene file and written to a state dump.
// Each read returns false and fills `error` when the JSON value does not fit the type.
#pragma once

#include "platform/core/Asset.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Ref.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

using Json = nlohmann::ordered_json;

// Enumerations read and write by member name; a type provides its names through this trait.
template <typename E>
struct EnumNames;  // static const std::vector<std::pair<E, const char*>>& Get();

template <typename T, typename = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static bool Read(bool& out, const Json& j, LoadContext&, std::string& error);
    static Json Write(bool v) { return v; }
};
template <>
struct FieldCodec<int> {
    static bool Read(int& out, const Json& j, LoadContext&, std::string& error);
    static Json Write(int v) { return v; }
};
template <>
struct FieldCodec<float> {
    static bool Read(float& out, const Json& j, LoadContext&, std::string& error);
    static Json Write(float v) { return v; }
};
template <>
struct FieldCodec<std::string> {
    static bool Read(std::string& out, const Json& j, LoadContext&, std::string& error);
    static Json Write(const std::string& v) { return v; }
};
template <>
struct FieldCodec<Vec2> {
    static bool Read(Vec2& out, const Json& j, LoadContext&, std::string& error);
    static Json Write(Vec2 v) { return Json::array({v.x, v.y}); }
};
template <>
struct FieldCodec<Vec3> {
    static bool Read(Vec3& out, const Json& j, LoadContext&, std::string& error);
    static Json Write(Vec3 v) { return Json::array({v.x, v.y, v.z}); }
};
template <>
struct FieldCodec<Color> {
    // "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] with channels 0..1.
    static bool Read(Color& out, const Json& j, LoadContext&, std::string& error);
    static Json Write(Color v);
};
template <>
struct FieldCodec<SpriteRef> {
    // "art/x.svg" or {"path": "art/x.svg", "border": [left, bottom, right, top]}; the file must exist.
    static bool Read(SpriteRef& out, const Json& j, LoadContext&, std::string& error);
    static Json Write(const SpriteRef& v) { return v.path; }
};
template <>
struct FieldCodec<PrefabRef> {
    // The resource name of a prefab; the resource must exist.
    static bool Read(PrefabRef& out, const Json& j, LoadContext&, std::string& error);
    static Json Write(const PrefabRef& v) { return v.name; }
};
template <>
struct FieldCodec<AudioClipRef> {
    static bool Read(AudioClipRef& out, const Json& j, LoadContext&, std::string& error);
    static Json Write(const AudioClipRef& v) { return v.path; }
};

template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool Read(E& out, const Json& j, LoadContext&, std::string& error) {
        if (!j.is_string()) {
            error = "expected the name of an enumeration member";
            return false;
        }
        for (const auto& [value, name] : EnumNames<E>::Get()) {
            if (j.get<std::string>() == name) {
                out = value;
                return true;
            }
        }
        error = "unknown member \"" + j.get<std::string>() + "\"";
        return false;
    }
    static Json Write(E v) {
        for (const auto& [value, name] : EnumNames<E>::Get()) {
            if (value == v) return name;
        }
        return static_cast<int>(v);
    }
};

// Object and component references: a path from the file's top-level objects, or null.
template <typename T>
struct FieldCodec<Ref<T>> {
    static bool Read(Ref<T>& out, const Json& j, LoadContext& context, std::string& error) {
        if (j.is_null()) {
            out = Ref<T>();
            return true;
        }
        if (!j.is_string()) {
            error = "expected an object path or null";
            return false;
        }
        const std::string path = j.get<std::string>();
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
    static Json Write(const Ref<T>& v) {
        T* target = v.Get();
        if (!target) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) {
            return target->Name();
        } else {
            return target->Owner().Name();
        }
    }
};

template <typename T>
struct FieldCodec<std::vector<T>> {
    static bool Read(std::vector<T>& out, const Json& j, LoadContext& context, std::string& error) {
        if (!j.is_array()) {
            error = "expected an array";
            return false;
        }
        out.clear();
        out.resize(j.size());  // sized first: deferred references keep pointers into it
        for (size_t i = 0; i < j.size(); ++i) {
            if (!FieldCodec<T>::Read(out[i], j[i], context, error)) {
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
    static Json Write(const std::vector<T>& v) {
        Json array = Json::array();
        for (const T& item : v) array.push_back(FieldCodec<T>::Write(item));
        return array;
    }
};

template <typename T, size_t N>
struct FieldCodec<std::array<T, N>> {
    static bool Read(std::array<T, N>& out, const Json& j, LoadContext& context, std::string& error) {
        if (!j.is_array() || j.size() != N) {
            error = "expected an array of " + std::to_string(N);
            return false;
        }
        for (size_t i = 0; i < N; ++i) {
            if (!FieldCodec<T>::Read(out[i], j[i], context, error)) return false;
        }
        return true;
    }
    static Json Write(const std::array<T, N>& v) {
        Json array = Json::array();
        for (const T& item : v) array.push_back(FieldCodec<T>::Write(item));
        return array;
    }
};

}  // namespace Engine
