/*
 * Builds one JSON tree from the engine's global state and writes it out as indented text.
 * CaptureState fills the top-level entries and visits the world's objects; ObjectState describes
 * each one and calls ComponentFields for its components. The ordered JSON type keeps keys in the
 * order they are assigned, so reordering the assignments changes the layout of the output.
 */
#include "app/StateDump.h"

#include "platform/app/PlayerPrefs.h"
#include "platform/base/FileWrite.h"
#include "platform/base/Log.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"


namespace App {
namespace {

using Json = nlohmann::ordered_json;

// Recurses up to the root, so names come out root first: a Label inside Panel inside Canvas gives
// "Canvas/Panel/Label".
std::string PathOf(const Engine::GameObject& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

Json Vector(Engine::Vec3 v) { return Json::array({v.x, v.y, v.z}); }

Json ComponentFields(const Engine::Component& component) {
    Json fields = Json::object();
    fields["enabled"] = component.Enabled();
    // A component whose type is not in the registry still appears, with only its enabled flag.
    if (const Engine::ComponentType* type = Engine::ComponentRegistry::Instance().Find(component.TypeName())) {
        // Indexing by the field's name creates the entry, which the field's own writer then fills
        // in place.
        for (const Engine::ComponentField& field : type->fields) field.write(component, fields[field.name]);
    }
    return fields;
}

Json ObjectState(const Engine::GameObject& object) {
    const Engine::Transform& transform = object.GetTransform();
    Json state;
    state["path"] = PathOf(object);
    state["tag"] = object.Tag();
    state["active"] = object.ActiveInHierarchy();
    state["activeSelf"] = object.ActiveSelf();
    state["position"] = Vector(transform.Position());
    state["angle"] = transform.AngleZ();
    state["scale"] = Vector(transform.LocalScale());
    Json components = Json::object();
    for (const auto& component : object.Components()) {
        components[std::string(component->TypeName())] = ComponentFields(*component);
    }
    state["components"] = std::move(components);
    return state;
}

Json Preferences() {
    Json entries = Json::object();
    if (!Engine::PlayerPrefs::HasStore()) return entries;
    for (const Engine::PreferenceEntry& entry : Engine::PlayerPrefs::Store().Entries()) {
        // Visiting the variant stores the value with its own type, so a number stays a number in
        // the JSON.
        std::visit([&](const auto& value) { entries[entry.key] = value; }, entry.value);
    }
    return entries;
}

}  // namespace

Json CaptureState(const ScreenStateProvider& screenState) {
    Json state;
    state["scene"] = Engine::SceneManager::ActiveSceneName();
    state["frame"] = Engine::Time::FrameCount();
    state["time"] = Engine::Time::TimeSinceStart();
    state["unscaledTime"] = Engine::Time::UnscaledTime();
    state["timeScale"] = Engine::Time::TimeScale();
    // Calling an empty std::function would throw, so a missing provider is written as an empty
    // string.
    state["screenState"] = screenState ? screenState() : std::string();
    state["preferences"] = Preferences();
    Json objects = Json::array();
    Engine::World::Current().ForEachObject([&](Engine::GameObject& object) { objects.push_back(ObjectState(object)); },
                                           true);
    state["objects"] = std::move(objects);
    return state;
}

bool WriteStateDump(const std::filesystem::path& file, const ScreenStateProvider& screenState) {
    // An empty result from the write means success; otherwise it holds the reason that is logged.
    const std::string error = Engine::WriteWholeFile(file, CaptureState(screenState).dump(2) + '\n');
    if (!error.empty()) {
        Engine::Log::Write("Could not write the dump " + file.string() + ": " + error);
        return false;
    }
    return true;
}

}  // namespace App
