// Reading the members of this folder's data assets (language list, font and colour presets)
// with the engine's field codecs, so every bad value is logged with its file and JSON path
// ("resources/Languages.json: /LanguageList/2/LanguageCode: expected a string") and the
// caller carries on with its default.
#pragma once

#include "platform/core/FieldCodec.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace MultiLanguage {

// Where a JSON value sits: the content file and the JSON pointer inside it.
struct AssetLocation {
    std::string file;      // e.g. "resources/Languages.json"
    std::string jsonPath;  // e.g. "/LanguageList/2"; empty for the document itself

    AssetLocation Member(std::string_view name) const;
    AssetLocation Index(size_t index) const;
};

// Writes "file: path: problem" (or "file: problem" at the top) as one log line.
void LogAssetProblem(const AssetLocation& where, std::string_view problem);

// Checks the top of an asset document: an object (else logs `notAnObject`) whose "format" is
// `format`; false (logged) otherwise.
bool CheckAssetDocument(const Engine::Json& document, const AssetLocation& top, int format, std::string_view notAnObject);

// Reads member `name` of `object` into `out`. A member that is absent is logged only when
// `required`; a member of the wrong kind is always logged. Either way `out` keeps its value
// and false is returned.
template <typename T>
bool ReadAssetField(const Engine::Json& object, std::string_view name, T& out, const AssetLocation& where,
                    bool required = true) {
    const AssetLocation member = where.Member(name);
    const auto it = object.find(name);
    if (it == object.end()) {
        if (required) LogAssetProblem(member, "missing");
        return false;
    }
    Engine::LoadContext context;
    context.file = where.file;
    T value = out;
    std::string error;
    if (!Engine::FieldCodec<T>::Read(value, *it, context, error)) {
        LogAssetProblem(member, error);
        return false;
    }
    out = std::move(value);
    return true;
}

}  // namespace MultiLanguage
