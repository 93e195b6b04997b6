// The statistics list: while shown, one row per level group of the presets, in their order,
// made from `_statisticPrefab` under `_statistics`; the rows are removed when it is hidden, so
// every showing reads the statistics as they are then.
#pragma once

#include "platform/core/ComponentRegistry.h"

class StatisticManager : public Engine::Component {
    ENGINE_COMPONENT(StatisticManager)
public:
    // Set in the scene or template.
    Engine::PrefabRef _statisticPrefab;          // one row, with a StatisticController
    Engine::Ref<Engine::GameObject> _statistics;  // the rows' container

    // Makes the rows.
    void OnEnable() override;
    // Removes them.
    void OnDisable() override;

    static void Register(Engine::ComponentRegistry& registry);
};
