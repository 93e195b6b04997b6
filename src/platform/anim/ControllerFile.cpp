/*
 * Builds an animator controller from a JSON document, checking it on the way. Read takes the
 * states first, then the optional transitions, and checks the names last, once the whole
 * controller is filled in. The helpers carry the JSON path of the value they are reading, so a
 * thrown AssetJsonError can say where the problem lies, such as "/transitions/1/from/0".
 */
#include "platform/anim/ControllerFile.h"

#include "platform/anim/AnimationAssets.h"
#include "platform/anim/AssetJson.h"
#include "platform/anim/ClipFile.h"

#include <nlohmann/json.hpp>

namespace Engine::ControllerFile {
namespace {

using namespace AssetJson;

// A string is an asset path; the text passed along with it tells which controller and state asked
// for the clip. Any other value is read as an inline clip, named after its controller and state
// with "#" between them.
std::shared_ptr<const AnimationClip> ReadStateClip(const Json& clip, const std::string& path,
                                                   const std::string& controller, const std::string& state) {
    if (clip.is_string()) {
        return AnimationAssets::LoadClip(clip.get<std::string>(), controller + " state \"" + state + "\"");
    }
    return ClipFile::Read(clip, path, controller + "#" + state);
}

AnimatorState ReadState(const Json& state, const std::string& path, const std::string& controller) {
    CheckObject(state, path, {"name", "clip", "loop", "speed", "exitTo"});
    AnimatorState read;
    read.name = String(Member(state, "name", path), path + "/name");
    if (state.contains("clip")) read.clip = ReadStateClip(state["clip"], path + "/clip", controller, read.name);
    // An explicit "loop" wins, even false over a clip whose own mode is Loop. Without it the clip
    // decides, so the clip must be read first; a state with no clip does not loop.
    read.loop = state.contains("loop") ? Boolean(state["loop"], path + "/loop")
                                       : (read.clip && read.clip->wrapMode == WrapMode::Loop);
    read.speed = OptionalNumber(state, "speed", path, 1.0f);
    read.exitTo = OptionalString(state, "exitTo", path, "");
    return read;
}

// "from": one state name or an array of them; absent: any state.
std::vector<std::string> ReadFrom(const Json& transition, const std::string& path) {
    // The key must be tested before it is looked up: operator[] on a const nlohmann object
    // requires it to exist. An empty array gives the same empty list as an absent "from".
    if (!transition.contains("from")) return {};
    const Json& from = transition["from"];
    if (from.is_string()) return {from.get<std::string>()};
    if (!from.is_array()) throw AssetJsonError{path + "/from", "expected a state name or an array of them"};
    std::vector<std::string> names;
    for (size_t i = 0; i < from.size(); ++i) names.push_back(String(from[i], path + "/from/" + std::to_string(i)));
    return names;
}

AnimatorTransition ReadTransition(const Json& transition, const std::string& path) {
    CheckObject(transition, path, {"trigger", "from", "to"});
    // Braced initialisers run left to right, so a bad trigger is reported before a bad "from" or
    // "to". The order must match the fields of AnimatorTransition.
    return {String(Member(transition, "trigger", path), path + "/trigger"), ReadFrom(transition, path),
            String(Member(transition, "to", path), path + "/to")};
}

// Fetches a top-level member, hence the empty parent path, and insists that it is an array.
const Json& Array(const Json& document, const char* key) {
    const Json& list = Member(document, key, "");
    if (!list.is_array()) throw AssetJsonError{std::string("/") + key, "expected an array"};
    return list;
}

}  // namespace

std::shared_ptr<AnimatorController> Read(const Json& document, const std::string& name) {
    CheckObject(document, "", {"format", "defaultState", "states", "transitions"});
    CheckFormat(document);
    auto controller = std::make_shared<AnimatorController>();
    controller->name = name;
    controller->defaultState = OptionalString(document, "defaultState", "", "");
    const Json& states = Array(document, "states");
    if (states.empty()) throw AssetJsonError{"/states", "expected at least one state"};
    for (size_t i = 0; i < states.size(); ++i) {
        AnimatorState state = ReadState(states[i], "/states/" + std::to_string(i), name);
        // Looked up before the state is added, or it would find itself. The error points at the
        // later of the two, for example "/states/2/name".
        if (controller->FindState(state.name) >= 0) {
            throw AssetJsonError{"/states/" + std::to_string(i) + "/name",
                                 "state \"" + state.name + "\" appears twice"};
        }
        controller->states.push_back(std::move(state));
    }
    if (document.contains("transitions")) {
        const Json& transitions = Array(document, "transitions");
        for (size_t i = 0; i < transitions.size(); ++i) {
            controller->transitions.push_back(ReadTransition(transitions[i], "/transitions/" + std::to_string(i)));
        }
    }
    // Runs after both lists are complete, since a transition may name any state. Its text is
    // reported against the document root.
    if (const std::string problem = controller->CheckNames(); !problem.empty()) throw AssetJsonError{"", problem};
    return controller;
}

}  // namespace Engine::ControllerFile
