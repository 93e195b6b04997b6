// Reading and writing LevelGroup records field by field through the engine's field codecs.

#include "profile/LevelGroupCodec.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <vector>

namespace Engine {
namespace {

using UITemplate::LevelGroup;

struct GroupField {
    const char* name;
    std::function<bool(LevelGroup&, const Json&, LoadContext&, std::string&)> read;
    std::function<void(const LevelGroup&, Json& out)> write;
};

template <typename V>
GroupField MakeField(const char* name, V LevelGroup::*member) {
    return {name,
            [member](LevelGroup& group, const Json& j, LoadContext& context, std::string& error) {
                return FieldCodec<V>::Read(group.*member, j, context, error);
            },
            [member](const LevelGroup& group, Json& out) { FieldCodec<V>::Write(group.*member, out); }};
}

// The record's fields in their authored order.
const std::vector<GroupField>& GroupFields() {
    static const std::vector<GroupField> fields = {
        MakeField("LevelGroupName", &LevelGroup::LevelGroupName),
        MakeField("TotalLevel", &LevelGroup::TotalLevel),
        MakeField("ResourcesFolderPath", &LevelGroup::ResourcesFolderPath),
        MakeField("StarXPReward", &LevelGroup::StarXPReward),
        MakeField("NoOfHint", &LevelGroup::NoOfHint),
        MakeField("MainColor", &LevelGroup::MainColor),
        MakeField("SecondColor", &LevelGroup::SecondColor),
        MakeField("Emoji", &LevelGroup::Emoji),
    };
    return fields;
}

const GroupField* FindField(const std::string& name) {
    for (const GroupField& field : GroupFields()) {
        if (name == field.name) return &field;
    }
    return nullptr;
}

}  // namespace

bool FieldCodec<LevelGroup>::Read(LevelGroup& out, const Json& j, LoadContext& context, std::string& error) {
    if (!j.is_object()) {
        error = "expected a level group object";
        return false;
    }
    out = LevelGroup{};
    for (const auto& [key, value] : j.items()) {
        const GroupField* field = FindField(key);
        if (!field) {
            error = "/" + key + ": unknown level group field";
            return false;
        }
        if (!field->read(out, value, context, error)) {
            error = "/" + key + ": " + error;
            return false;
        }
    }
    return true;
}

void FieldCodec<LevelGroup>::Write(const LevelGroup& group, Json& out) {
    out = Json::object();
    for (const GroupField& field : GroupFields()) field.write(group, out[field.name]);
}

}  // namespace Engine
