// The leaderboard screen: on every opening it shows the chosen board's title, removes the rows
// of the last visit and, when the internet is reachable, asks the game service for the board
// behind the waiting mascot. The answer fills one row per top score, the player's own rows in
// the highlight colour, and, when the player's own place lies below the top ten, a line and a
// block with that place and score under the rows. A board that came without a single score,
// or that did not come before the mascot gave up waiting, says so. Rows are added once per
// visit; the mascot goes two frames after the answer.
#pragma once

#include "platform/core/Asset.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/gameservice/GameService.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Text;
}
namespace MultiLanguage {
class MultiLanguageText;
}

namespace UITemplate {

class LeaderBoardManager : public Engine::Component {
    ENGINE_COMPONENT(LeaderBoardManager)
public:
    // Rows whose names contain this are the rows of a visit (the row template's name has it).
    static constexpr const char* ROW_NAME = "Highscore";
    // Ranks shown as rows; an own place below them gets the own-place block.
    static constexpr int TOP_ROWS = 10;
    // Translation id of the own-place sentence and the placeholder it carries.
    static constexpr const char* YOU_ON_PLACE_ID = "You on place";
    static constexpr const char* PLACE_PLACEHOLDER = "${place}";
    // Translation ids of the note on a board without rows: nobody has a score yet, or the game
    // service did not deliver the board.
    static constexpr const char* NO_SCORES_ID = "No scores yet";
    static constexpr const char* NOT_LOADED_ID = "The leaderboard could not be loaded";

    // The board type chosen by the last leaderboard button ("Default" or a level group's name):
    // the title's translation id and the key of the board id. Lives for the process.
    static inline std::string GameModeString;

    // Set in the screen.
    Engine::PrefabRef _highScorePrefab;                    // one row, with a LeaderboardElement
    Engine::Ref<Engine::GameObject> _contentTransform;     // receives the rows
    Engine::Ref<Engine::GameObject> _lineTransform;        // separator above the own-place block
    Engine::Ref<Engine::GameObject> _yourScoreTransform;   // the own-place block
    Engine::Ref<Engine::Text> _youOnPlaceText;             // "Your place: 11"
    Engine::Ref<Engine::Text> _yourRankText;               // the own score
    Engine::Ref<MultiLanguage::MultiLanguageText> _gameModeText;  // the board's title
    Engine::Ref<MultiLanguage::MultiLanguageText> _boardNote;  // why the board has no rows
    // True once the board has been filled since the screen was opened.
    bool _alreadyExist = false;

    // What both leaderboard buttons do: remember `boardType`, then, when the internet is
    // reachable, open the board (the game service allowed) or the sign-in prompt (not yet
    // allowed). Offline nothing happens.
    static void Open(const std::string& boardType);

    // Shows the waiting mascot and asks the game service for the board of GameModeString.
    void LoadScores();
    // Waits two frames, then removes `ghost` if it still exists.
    Engine::Routine DestroyGhost(Engine::Ref<Engine::GameObject> ghost);

    // A fresh visit: title, no rows, no own-place block, no note; loads the board when online.
    void OnEnable() override;
    // Once the mascot of this visit's request has gone without a board: the note says so.
    void Update() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    // The game service's answer for the visit numbered `visit`. Only an answer for the current
    // visit fills rows; every answer removes its own mascot.
    void OnScores(int visit, Engine::Ref<Engine::GameObject> ghost, const std::optional<Engine::ServiceScore>& own,
                  const std::vector<Engine::ServiceScore>& scores, const std::vector<Engine::ServiceUserProfile>& users);
    void Fill(const std::optional<Engine::ServiceScore>& own, const std::vector<Engine::ServiceScore>& scores,
              const std::vector<Engine::ServiceUserProfile>& users);
    void AddRow(const Engine::ServiceScore& score, const std::string& nickname, bool isMine);
    void ShowOwnPlace(const Engine::ServiceScore& own);
    void RemoveRows();
    void ShowOwnPlaceBlock(bool shown);
    void ShowBoardNote(const char* translateId);  // nullptr: hidden

    int _visit = 0;  // counts openings, so an answer meant for an earlier one fills nothing
    bool _reportedRowTemplate = false;
    // The mascot of this visit's request while its board is awaited (empty once it came).
    Engine::Ref<Engine::GameObject> _awaitedGhost;
};

}  // namespace UITemplate
