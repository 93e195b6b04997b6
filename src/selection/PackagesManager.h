// The level-group list: while shown, one entry per group of the presets, in their order, made
// from `_packagePrefab` under `_packages`, each opening its group's level grid when clicked;
// the entries are removed when the list is hidden and made afresh at its next showing.
#pragma once

#include "platform/core/ComponentRegistry.h"

class PackagesManager : public Engine::Component {
    ENGINE_COMPONENT(PackagesManager)
public:
    // Set in the scene or template.
    Engine::PrefabRef _packagePrefab;           // one entry: a Button and a PackageController
    Engine::Ref<Engine::GameObject> _packages;  // the entries' container

    // Makes the entries.
    void OnEnable() override;
    // Removes them.
    void OnDisable() override;

    static void Register(Engine::ComponentRegistry& registry);
};
