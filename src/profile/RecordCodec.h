// Reading and writing a plain authored record as a JSON object keyed by its field names
// ({"TotalLevel": 40, "MainColor": "#27A06A", ...}). Fields left out keep the record's initial
// values; an unknown key or a value of the wrong type fails the read with the member's path,
// so a misspelt field never passes unnoticed. Each record lists its fields once, in order.
// For the .cpp files of the records' codecs: it brings in the full JSON library.
#pragma once

#include "platform/core/FieldCodec.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace UITemplate {

template <typename R>
struct RecordField {
    const char* name;
    std::function<bool(R&, const Engine::Json&, Engine::LoadContext&, std::string&)> read;
    std::function<void(const R&, Engine::Json& out)> write;
};

// A field stored with the engine's codec for its type.
template <typename R, typename V>
RecordField<R> MakeRecordField(const char* name, V R::*member) {
    return {name,
            [member](R& record, const Engine::Json& j, Engine::LoadContext& context, std::string& error) {
                return Engine::FieldCodec<V>::Read(record.*member, j, context, error);
            },
            [member](const R& record, Engine::Json& out) { Engine::FieldCodec<V>::Write(record.*member, out); }};
}

// Reads `j` into `out` (first reset to its initial values); `what` names the record in errors
// ("level group": "expected a level group object", "/Size: unknown level group field").
template <typename R>
bool ReadRecord(R& out, const Engine::Json& j, Engine::LoadContext& context, std::string& error,
                const std::vector<RecordField<R>>& fields, std::string_view what) {
    if (!j.is_object()) {
        error = "expected a " + std::string(what) + " object";
        return false;
    }
    out = R{};
    for (const auto& [key, value] : j.items()) {
        const RecordField<R>* field = nullptr;
        for (const RecordField<R>& candidate : fields) {
            if (key == candidate.name) field = &candidate;
        }
        if (!field) {
            error = "/" + key + ": unknown " + std::string(what) + " field";
            return false;
        }
        if (!field->read(out, value, context, error)) {
            error = "/" + key + ": " + error;
            return false;
        }
    }
    return true;
}

// Every field of `record` into `out`, in the listed order.
template <typename R>
void WriteRecord(const R& record, const std::vector<RecordField<R>>& fields, Engine::Json& out) {
    out = Engine::Json::object();
    for (const RecordField<R>& field : fields) field.write(record, out[field.name]);
}

}  // namespace UITemplate
