// How a Level record is written in a data asset: a JSON object keyed by the record's field
// names ({"row": 6, "column": 4, "complimentType": "Amazing", ...}); fields left out keep their
// initial values, and an unknown key or a value of the wrong type fails with its JSON path.
#pragma once

#include "platform/core/FieldCodec.h"
#include "selection/Level.h"

namespace Engine {

template <>
struct FieldCodec<UITemplate::Level> {
    static bool Read(UITemplate::Level& out, const Json& j, LoadContext& context, std::string& error);
    static void Write(const UITemplate::Level& level, Json& out);
};

}  // namespace Engine
