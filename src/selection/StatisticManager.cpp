// Building and clearing the statistics rows.
#include "selection/StatisticManager.h"

#include "platform/base/Log.h"
#include "profile/GamePresets.h"
#include "selection/ListEntries.h"
#include "selection/StatisticController.h"

// Builds the statistics rows when the component is enabled and clears their container when it is
// disabled, so a list shown again starts from an empty container and does not double its rows.
// Each row is made first and then filled through StatisticController::SetDifficulty.
void StatisticManager::OnEnable() {
    Engine::GameObject* container = _statistics.Get();
    if (!container) {
        Engine::Log::Write("StatisticManager on \"" + Owner().Name() + "\": no _statistics container; no rows shown");
        return;
    }
    for (const UITemplate::LevelGroup& group : UITemplate::GamePresets::Instance().Difficulties) {
        auto* row = ListEntries::Add<StatisticController>(GetWorld(), _statisticPrefab, *container, "StatisticManager");
        // The first row that cannot be made ends the list; rows added before it stay until
        // OnDisable.
        if (!row) return;
        row->Owner().SetName("Statistic" + group.LevelGroupName);
        row->SetDifficulty(group);
    }
}

void StatisticManager::OnDisable() {
    if (Engine::GameObject* container = _statistics.Get()) ListEntries::Clear(GetWorld(), *container);
}

void StatisticManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<StatisticManager>([](auto& t) {
        t.Field("_statisticPrefab", &StatisticManager::_statisticPrefab).Field("_statistics", &StatisticManager::_statistics);
    });
}
