// One row of a leaderboard: rank, player name and score, the cup beside rank 1, all three texts
// in the highlight colour on the player's own rows. A frame after it is filled the score column
// is widened to its value and, a frame later, a nickname longer than its field holds (one
// character per 50 units of width) is cut to that many characters and "...".
#pragma once

#include "platform/core/ComponentRegistry.h"

#include <cstdint>
#include <string>

namespace Engine {
class Text;
}

namespace UITemplate {

class LeaderboardElement : public Engine::Component {
    ENGINE_COMPONENT(LeaderboardElement)
public:
    // Canvas units of nickname field per character shown.
    static constexpr float NICKNAME_UNITS_PER_CHARACTER = 50.0f;

    // Set in the row template.
    Engine::Ref<Engine::Text> _number;    // the rank
    Engine::Ref<Engine::Text> _nickname;  // the player's name
    Engine::Ref<Engine::Text> _score;     // the board value
    Engine::Ref<Engine::GameObject> _cupImage;  // shown on rank 1 only

    // Fills the row and starts CheckSizes; `isMine` gives the texts the highlight colour (the
    // colour table's Yellow Normal), otherwise they are opaque white.
    void SetLeaderboardInfo(int rank, int64_t value, const std::string& nickname, bool isMine);
    // Waits a frame, sizes the score column (FitScoreColumn), waits a frame, then cuts the
    // nickname to its field (ShortenNickname); the waits let the layout place the columns first.
    Engine::Routine CheckSizes();

    static void Register(Engine::ComponentRegistry& registry);

private:
    // The score text's layout element gets the text's own width as its minimum, so the row's
    // columns always leave the widest score whole and the nickname takes what is left.
    void FitScoreColumn();
    // Cuts the nickname to (field width / 50) characters and "..." when it is longer than that;
    // characters are code points, so a name in any script is never cut inside a letter.
    void ShortenNickname();
};

}  // namespace UITemplate
