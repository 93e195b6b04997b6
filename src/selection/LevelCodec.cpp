// Reading and writing Level records; the praise kind is written by its member name.
#include "selection/LevelCodec.h"

#include "profile/RecordCodec.h"

#include <array>

namespace Engine {
namespace {

using UITemplate::Level;
using UITemplate::MakeRecordField;

// Converts a Level to and from a JSON object through one table of fields. Read and Write pass that
// same table to the shared record functions, so both directions use the same keys. The praise kind
// has its own pair of functions because it is stored as a name. Reading accepts just the kinds
// listed here, so a new kind must be added to this array before its name can be read back.
constexpr std::array<Compliment::Type, 4> COMPLIMENT_TYPES = {Compliment::Type::None, Compliment::Type::Amazing,
                                                              Compliment::Type::Good, Compliment::Type::Welldone};

UITemplate::RecordField<Level> ComplimentTypeField() {
    return {"complimentType",
            [](Level& level, const Json& j, LoadContext&, std::string& error) {
                // Tested first because the conversion to std::string below needs a string value.
                if (!j.is_string()) {
                    error = "expected the name of a praise kind";
                    return false;
                }
                // The level is assigned only on a match, so a failed read leaves its praise kind
                // as it was.
                for (Compliment::Type type : COMPLIMENT_TYPES) {
                    if (j.get<std::string>() == Compliment::TypeName(type)) {
                        level.complimentType = type;
                        return true;
                    }
                }
                error = "unknown praise kind \"" + j.get<std::string>() + "\"";
                return false;
            },
            [](const Level& level, Json& out) { out = std::string(Compliment::TypeName(level.complimentType)); }};
}

// The record's fields in their authored order.
const std::vector<UITemplate::RecordField<Level>>& LevelFields() {
    // Built on the first call and then shared by reads and writes.
    static const std::vector<UITemplate::RecordField<Level>> fields = {
        MakeRecordField("row", &Level::row),
        MakeRecordField("column", &Level::column),
        MakeRecordField("levelContainerDelta", &Level::levelContainerDelta),
        MakeRecordField("messagePopupIndex", &Level::messagePopupIndex),
        ComplimentTypeField(),
        MakeRecordField("maxCellSize", &Level::maxCellSize),
    };
    return fields;
}

}  // namespace

bool FieldCodec<Level>::Read(Level& out, const Json& j, LoadContext& context, std::string& error) {
    return UITemplate::ReadRecord(out, j, context, error, LevelFields(), "level");
}

void FieldCodec<Level>::Write(const Level& level, Json& out) { UITemplate::WriteRecord(level, LevelFields(), out); }

}  // namespace Engine
