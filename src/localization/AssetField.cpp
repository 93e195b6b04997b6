// Locations inside data assets and the log line that names them.
#include "localization/AssetField.h"

#include "platform/base/Log.h"

#include <nlohmann/json.hpp>

namespace MultiLanguage {
namespace {

// A member name as a JSON pointer token: '~' and '/' escaped.
std::string PointerToken(std::string_view name) {
    // Reads each input character once, so the '~' written for a '/' is not escaped again: "a/b~"
    // becomes "a~1b~0".
    std::string token;
    for (char c : name) {
        if (c == '~') {
            token += "~0";
        } else if (c == '/') {
            token += "~1";
        } else {
            token.push_back(c);
        }
    }
    return token;
}

}  // namespace

AssetLocation AssetLocation::Member(std::string_view name) const { return {file, jsonPath + "/" + PointerToken(name)}; }

// Digits need no escaping, so the index skips PointerToken.
AssetLocation AssetLocation::Index(size_t index) const { return {file, jsonPath + "/" + std::to_string(index)}; }

void LogAssetProblem(const AssetLocation& where, std::string_view problem) {
    std::string line = where.file + ": ";
    // An empty path means the document itself; without this test the line would read "file: :
    // problem".
    if (!where.jsonPath.empty()) line += where.jsonPath + ": ";
    line += problem;
    Engine::Log::Write(line);
}

bool CheckAssetDocument(const Engine::Json& document, const AssetLocation& top, int format, std::string_view notAnObject) {
    // Must come before the field read: find on a value that is no object gives end, and the log
    // would say "missing" instead of notAnObject.
    if (!document.is_object()) {
        LogAssetProblem(top, notAnObject);
        return false;
    }
    int found = 0;
    // ReadAssetField has already logged a missing or mistyped format, so logging here would double
    // the line.
    if (!ReadAssetField(document, "format", found, top)) return false;
    if (found != format) {
        LogAssetProblem(top.Member("format"), "unknown format " + std::to_string(found));
        return false;
    }
    return true;
}

}  // namespace MultiLanguage
