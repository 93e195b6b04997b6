// One entry of the leaderboard list: a level group's name on a button tinted with the group's
// colour; a tap opens that group's board (or the sign-in prompt while the game service is not
// allowed; offline nothing).
#pragma once

#include "platform/core/ComponentRegistry.h"
#include "profile/LevelGroup.h"

namespace Engine {
class UiImage;
}
namespace MultiLanguage {
class MultiLanguageText;
}

namespace UITemplate {

class LeaderBoardButtonController : public Engine::Component {
    ENGINE_COMPONENT(LeaderBoardButtonController)
public:
    // Set in the entry template.
    Engine::Ref<MultiLanguage::MultiLanguageText> _difficultyText;  // the group's name
    Engine::Ref<Engine::UiImage> _difficultyImage;                 // tinted with MainColor
    // The group whose board the entry opens; set at run time.
    LevelGroup _difficulty;

    // Shows `difficulty`'s name and colour; a tap then opens its board.
    void SetDifficulty(const LevelGroup& difficulty);
    // The button's action: opens the board of the group (see LeaderBoardManager::Open).
    void LoadLeaderBoard();

    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace UITemplate
