// One row of the statistics list: a level group's name, how many of its levels were completed
// out of its total, and the average completion time, on a strip tinted with the group's colour.
#pragma once

#include "platform/core/ComponentRegistry.h"

namespace Engine {
class Text;
class UiImage;
}  // namespace Engine
namespace MultiLanguage {
class MultiLanguageText;
}
namespace UITemplate {
struct LevelGroup;
}

class StatisticController : public Engine::Component {
    ENGINE_COMPONENT(StatisticController)
public:
    // Set in the entry template.
    Engine::Ref<MultiLanguage::MultiLanguageText> _difficultyText;  // the group's name
    Engine::Ref<Engine::Text> _levelsText;                         // "completed/total"
    Engine::Ref<Engine::Text> _timeText;                           // average time, "m:ss"
    Engine::Ref<Engine::UiImage> _difficultyImage;                 // tinted with MainColor

    // Shows `difficulty`'s name, counter and average time as stored now.
    void SetDifficulty(const UITemplate::LevelGroup& difficulty);

    static void Register(Engine::ComponentRegistry& registry);
};
