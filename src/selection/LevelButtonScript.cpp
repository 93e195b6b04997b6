// The stars and solved mark of a level button.
#include "selection/LevelButtonScript.h"

#include "platform/ui/UiImage.h"

#include <algorithm>

// Turns a level's progress into what its button shows, skipping an image or mark whose reference
// resolves to nothing.
void LevelButtonScript::SetStars(int count) {
    // With three images, a count of 5 becomes 3 and -1 becomes 0, so the index below stays inside
    // stars.
    const size_t lit = static_cast<size_t>(std::clamp(count, 0, static_cast<int>(stars.size())));
    for (size_t i = 0; i < lit; ++i) {
        if (Engine::UiImage* image = stars[i].Get()) image->sprite = star;
    }
}

void LevelButtonScript::SetCompleted(bool completed) {
    if (Engine::GameObject* mark = completedMark.Get()) mark->SetActive(completed);
}

void LevelButtonScript::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LevelButtonScript>([](auto& t) {
        t.Field("star", &LevelButtonScript::star)
            .Field("stars", &LevelButtonScript::stars)
            .Field("completedMark", &LevelButtonScript::completedMark);
    });
}
