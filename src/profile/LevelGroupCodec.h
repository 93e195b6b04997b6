// How a LevelGroup record is written in a data asset: a JSON object with the record's field
// names as keys ({"LevelGroupName": "Easy", "TotalLevel": 40, "MainColor": "#27A06A", ...}).
// Missing fields keep their initial values; an unknown key or a value of the wrong type fails
// the load with the JSON path, so a misspelt field never passes unnoticed.
#pragma once

#include "platform/core/FieldCodec.h"
#include "profile/LevelGroup.h"

namespace Engine {

template <>
struct FieldCodec<UITemplate::LevelGroup> {
    static bool Read(UITemplate::LevelGroup& out, const Json& j, LoadContext& context, std::string& error);
    static void Write(const UITemplate::LevelGroup& group, Json& out);
};

}  // namespace Engine
