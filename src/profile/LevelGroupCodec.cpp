// Reading and writing LevelGroup records field by field through the engine's field codecs.

#include "profile/LevelGroupCodec.h"

#include "profile/RecordCodec.h"

namespace Engine {
namespace {

using UITemplate::LevelGroup;
using UITemplate::MakeRecordField;

// The record's fields in their authored order.
const std::vector<UITemplate::RecordField<LevelGroup>>& GroupFields() {
    // Built on the first call and shared by reading and writing, so the two cannot disagree on a
    // name. The names are the keys in the data assets: after a rename here, assets with the old
    // key fail as an unknown field.
    static const std::vector<UITemplate::RecordField<LevelGroup>> fields = {
        MakeRecordField("LevelGroupName", &LevelGroup::LevelGroupName),
        MakeRecordField("TotalLevel", &LevelGroup::TotalLevel),
        MakeRecordField("ResourcesFolderPath", &LevelGroup::ResourcesFolderPath),
        MakeRecordField("StarXPReward", &LevelGroup::StarXPReward),
        MakeRecordField("NoOfHint", &LevelGroup::NoOfHint),
        MakeRecordField("MainColor", &LevelGroup::MainColor),
        MakeRecordField("SecondColor", &LevelGroup::SecondColor),
        MakeRecordField("Emoji", &LevelGroup::Emoji),
    };
    return fields;
}

}  // namespace

// A value that is not an object leaves `out` untouched. A later failure leaves it reset, with the
// members before the bad one already read, so `out` is usable only when this returns true.
bool FieldCodec<LevelGroup>::Read(LevelGroup& out, const Json& j, LoadContext& context, std::string& error) {
    return UITemplate::ReadRecord(out, j, context, error, GroupFields(), "level group");
}

void FieldCodec<LevelGroup>::Write(const LevelGroup& group, Json& out) { UITemplate::WriteRecord(group, GroupFields(), out); }

}  // namespace Engine
