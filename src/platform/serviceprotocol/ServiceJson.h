// The one reader and writer of the protocol's JSON. Encode never fails (text that is not valid
// UTF-8 is written with U+FFFD in its place). Decode is strict at the boundary: damaged JSON, a
// body that is not an object, a member missing or of the wrong kind, a number that is not a
// whole number or is out of range each give a sentence naming the member ("member \"value\"
// must be a whole number"); members it does not know are ignored.
#pragma once

#include "platform/serviceprotocol/ServiceMessages.h"

#include <string>
#include <string_view>

namespace Engine::ServiceProtocol {

std::string Encode(const RegisterRequest& message);
std::string Encode(const RegisterResponse& message);
std::string Encode(const RenameRequest& message);
std::string Encode(const PlayerInfo& message);
std::string Encode(const SavedGame& message);
std::string Encode(const ScoreReport& message);
std::string Encode(const ScoreStanding& message);
std::string Encode(const BoardStanding& message);
std::string Encode(const PlayerProfiles& message);
std::string Encode(const ErrorReply& message);

// Each reads `body` into `message`: empty on success, otherwise what is wrong (and `message` is
// left as it was).
std::string Decode(std::string_view body, RegisterRequest& message);
std::string Decode(std::string_view body, RegisterResponse& message);
std::string Decode(std::string_view body, RenameRequest& message);
std::string Decode(std::string_view body, PlayerInfo& message);
std::string Decode(std::string_view body, SavedGame& message);
std::string Decode(std::string_view body, ScoreReport& message);
std::string Decode(std::string_view body, ScoreStanding& message);
std::string Decode(std::string_view body, BoardStanding& message);
std::string Decode(std::string_view body, PlayerProfiles& message);
std::string Decode(std::string_view body, ErrorReply& message);

}  // namespace Engine::ServiceProtocol
