// The ordered list of level groups, authored on the "Managers" object template. One instance is
// live per process: the latest one created; asking for it when none lives instantiates the
// template. The list order is the order of the group screens and the index the profile stores.
#pragma once

#include "platform/core/ComponentRegistry.h"
#include "profile/LevelGroup.h"

#include <vector>

namespace UITemplate {

class GamePresets : public Engine::Component {
    ENGINE_COMPONENT(GamePresets)
public:
    // The object template that carries the presets (content/resources/Managers.json).
    static constexpr const char* RESOURCE_NAME = "Managers";

    // Set in the data asset: the level groups in list order.
    std::vector<LevelGroup> Difficulties;

    // The live presets; instantiates "Managers" in the current world when none lives. If the
    // template is missing or carries no GamePresets, that is logged once and an empty list is
    // returned. The reference is valid until the presets' object is destroyed.
    static GamePresets& Instance();

    // The group at `index` of Difficulties; outside the list, a group with the initial values
    // (and a log line). Valid while the presets live.
    LevelGroup& GroupAt(int index);

    // Back to a fresh process: no live presets and the template not tried yet (tests).
    static void Reset();

    // Becomes the live presets (the latest created wins).
    void Awake() override;
    // Clears the live presets when they are these.
    void OnDestroy() override;

    // Registers the type with its Difficulties field.
    static void Register(Engine::ComponentRegistry& registry);

private:
    static GamePresets* InstantiateTemplate();

    static inline GamePresets* _instance = nullptr;
    static inline bool _templateFailed = false;
};

}  // namespace UITemplate
