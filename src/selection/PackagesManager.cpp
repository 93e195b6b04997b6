// Building and clearing the level-group entries.
#include "selection/PackagesManager.h"

#include "platform/base/Log.h"
#include "platform/ui/Button.h"
#include "profile/GamePresets.h"
#include "selection/ListEntries.h"
#include "selection/PackageController.h"

// Makes one entry per preset group when enabled and clears them when disabled. Each entry receives
// its group's index through SetDifficulty before its click listener is added, and a click then
// runs PackageController::LoadLevel. Without a container nothing is built.
void PackagesManager::OnEnable() {
    Engine::GameObject* container = _packages.Get();
    if (!container) {
        Engine::Log::Write("PackagesManager on \"" + Owner().Name() + "\": no _packages container; no groups shown");
        return;
    }
    const auto& groups = UITemplate::GamePresets::Instance().Difficulties;
    for (size_t i = 0; i < groups.size(); ++i) {
        auto* entry = ListEntries::Add<PackageController>(GetWorld(), _packagePrefab, *container, "PackagesManager");
        // Further entries would come from the same template, so one failure ends the list.
        if (!entry) return;
        // Names count from 1 and indices from 0: the first entry is Package1 with index 0.
        entry->Owner().SetName("Package" + std::to_string(i + 1));
        entry->SetDifficulty(static_cast<int>(i));
        if (auto* button = entry->GetComponent<Engine::Button>()) {
            Engine::Ref<PackageController> chosen(entry);
            // The Ref lets a click find out whether the entry still exists.
            button->onClick.AddListener([chosen] {
                if (PackageController* target = chosen.Get()) target->LoadLevel();
            });
        }
    }
}

void PackagesManager::OnDisable() {
    if (Engine::GameObject* container = _packages.Get()) ListEntries::Clear(GetWorld(), *container);
}

void PackagesManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PackagesManager>([](auto& t) {
        t.Field("_packagePrefab", &PackagesManager::_packagePrefab).Field("_packages", &PackagesManager::_packages);
    });
}
