// Reading helpers shared by the clip and controller file readers: each checks one value and
// throws AssetJsonError with the JSON path and the problem, which the reader's entry point turns
// into one log line. Nothing here is used once a file has been read.
#pragma once

#include "platform/core/FieldCodec.h"

#include <initializer_list>
#include <string>

namespace Engine {

struct AssetJsonError {
    std::string path;  // JSON path inside the file, e.g. "/states/1/clip"
    std::string message;
};

namespace AssetJson {

// The format version every animation file carries.
constexpr int FORMAT_VERSION = 1;

// Throws unless `value` is an object whose members are all in `allowed`.
void CheckObject(const Json& value, const std::string& path, std::initializer_list<const char*> allowed);
// Throws unless the document carries "format": FORMAT_VERSION.
void CheckFormat(const Json& document);
const Json& Member(const Json& object, const char* key, const std::string& path);
float Number(const Json& value, const std::string& path);
bool Boolean(const Json& value, const std::string& path);
std::string String(const Json& value, const std::string& path);
// A string member, or `fallback` when the member is absent.
std::string OptionalString(const Json& object, const char* key, const std::string& path, const std::string& fallback);
float OptionalNumber(const Json& object, const char* key, const std::string& path, float fallback);

}  // namespace AssetJson
}  // namespace Engine
