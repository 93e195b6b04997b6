// Scene and prefab files: any bytes as a scene file or a prefab resource, beside the shipped
// content and with every component type of the game registered, are built or refused as a
// whole; a refused file leaves no object behind.
#include "support/FuzzContent.h"

#include "app/GameLoop.h"

#include "platform/app/PlayerPrefs.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/prefs/MemoryPreferences.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<FuzzSupport::ScratchContent> g_content;

size_t ObjectCount(Engine::World& world) {
    size_t count = 0;
    world.ForEachObject([&](Engine::GameObject&) { ++count; }, true);
    return count;
}

void ExpectNothingBuilt(Engine::World& world, const char* what) {
    if (ObjectCount(world) == 0) return;
    std::fprintf(stderr, "a refused %s left objects behind\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::QuietLog();
    g_content = std::make_unique<FuzzSupport::ScratchContent>(FuzzSupport::ScratchContent::Start::WithShippedContent);
    App::RegisterComponentTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = FuzzSupport::Bytes(data, size);
    g_content->Write("scenes/FuzzScene.json", bytes);
    g_content->Write("resources/FuzzPrefab.json", bytes);
    Engine::MemoryPreferences prefs;
    Engine::PlayerPrefs::Use(&prefs);
    {
        FuzzSupport::FreshState();
        Engine::World world;
        if (!Engine::BuildSceneFile(world, "FuzzScene")) ExpectNothingBuilt(world, "scene");
    }
    {
        FuzzSupport::FreshState();
        Engine::World world;
        if (!Engine::SceneLoader::InstantiateResource(world, "FuzzPrefab", nullptr)) ExpectNothingBuilt(world, "prefab");
    }
    Engine::PlayerPrefs::Use(nullptr);
    return 0;
}
