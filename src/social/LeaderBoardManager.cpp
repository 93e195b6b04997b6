// Opening, loading and filling the leaderboard screen.
#include "social/LeaderBoardManager.h"

#include "localization/MultiLanguageManager.h"
#include "localization/MultiLanguageText.h"
#include "platform/base/Log.h"
#include "platform/base/ResetHooks.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "social/GooglePlayMessage.h"
#include "social/LeaderboardElement.h"
#include "social/SocialFunctions.h"
#include "ui_state/GameManager.h"
#include "ui_state/RocketGhostController.h"

#include <string_view>

namespace UITemplate {

void LeaderBoardManager::Open(const std::string& boardType) {
    // Stored before the checks, so the choice is remembered even offline, and before the state
    // change, because OnEnable reads it for the title and LoadScores for the board id.
    GameModeString = boardType;
    if (!GameManager::IsInternetAvailable()) return;
    GameManager::SetGameState(GooglePlayMessage::GooglePlayMessageAllowed() ? GameState::LeaderBoard
                                                                            : GameState::GamePlatformMessage);
}

void LeaderBoardManager::OnEnable() {
    // Raised before anything else, so an answer still on its way for an earlier opening no longer
    // matches in OnScores.
    ++_visit;
    if (auto* title = _gameModeText.Get()) title->SetTranslateId(GameModeString);
    RemoveRows();
    ShowOwnPlaceBlock(false);
    ShowBoardNote(nullptr);
    // Both fields are reset before LoadScores, which records its mascot as awaited only while
    // _alreadyExist is false.
    _alreadyExist = false;
    _awaitedGhost = nullptr;
    if (GameManager::IsInternetAvailable()) LoadScores();
}

void LeaderBoardManager::Update() {
    // A null handle means nothing is awaited; a live object means the mascot is still waiting.
    // What remains is a handle whose object has gone while the board is still unfilled.
    if (_awaitedGhost.Handle().IsNull() || _awaitedGhost.Get() || _alreadyExist) return;
    // Emptying the reference makes the note appear once instead of on every frame. A late answer
    // for the same visit can still fill the board, and Fill then replaces or hides the note.
    _awaitedGhost = nullptr;
    ShowBoardNote(NOT_LOADED_ID);
}

void LeaderBoardManager::LoadScores() {
    Engine::Ref<Engine::GameObject> ghost =
        Engine::SceneLoader::InstantiateResource(GetWorld(), RocketGhostController::RESOURCE_NAME, &Owner());
    // The answer may come after the screen is destroyed, so the callback holds references that can
    // be tested, not a bare this pointer. The visit number is copied for the same reason: _visit
    // may have moved on by then.
    const Engine::Ref<LeaderBoardManager> self = this;
    const int visit = _visit;
    // Set before the request, so that OnScores clears it however soon the answer comes. If no
    // mascot could be made, nothing is awaited and Update never shows the not-loaded note.
    if (!_alreadyExist && ghost.Get()) _awaitedGhost = ghost;
    SocialFunctions::GetScores(
        SocialFunctions::GetLeaderBoardName(GameModeString),
        [self, visit, ghost](std::optional<Engine::ServiceScore> own, std::vector<Engine::ServiceScore> scores,
                             std::vector<Engine::ServiceUserProfile> users) {
            if (LeaderBoardManager* screen = self.Get()) {
                screen->OnScores(visit, ghost, own, scores, users);
            } else if (Engine::GameObject* mascot = ghost.Get()) {
                mascot->GetWorld().Destroy(*mascot);  // the screen went first (a scene change)
            }
        });
}

void LeaderBoardManager::OnScores(int visit, Engine::Ref<Engine::GameObject> ghost,
                                  const std::optional<Engine::ServiceScore>& own,
                                  const std::vector<Engine::ServiceScore>& scores,
                                  const std::vector<Engine::ServiceUserProfile>& users) {
    // Example: the screen is opened, left and opened again, so _visit goes from 1 to 2. The answer
    // carrying 1 adds no rows and leaves the awaited mascot of visit 2 alone, but its own mascot
    // is still removed below.
    if (visit == _visit && !_alreadyExist) {
        Fill(own, scores, users);
        _alreadyExist = true;
        _awaitedGhost = nullptr;
    }
    // The delayed removal runs as a coroutine of this component, so it is started only while the
    // screen is active; otherwise the mascot is destroyed directly.
    if (IsActiveAndEnabled()) {
        StartCoroutine(DestroyGhost(ghost));
    } else if (Engine::GameObject* mascot = ghost.Get()) {
        GetWorld().Destroy(*mascot);  // the screen was left before the answer came
    }
}

void LeaderBoardManager::Fill(const std::optional<Engine::ServiceScore>& own,
                              const std::vector<Engine::ServiceScore>& scores,
                              const std::vector<Engine::ServiceUserProfile>& users) {
    for (size_t i = 0; i < scores.size(); ++i) {
        // Profiles are paired with scores by position. When the user list is shorter, the
        // remaining rows get an empty nickname instead of reading past its end.
        const std::string nickname = i < users.size() ? users[i].userName : std::string();
        AddRow(scores[i], nickname, own && own->rank == scores[i].rank);
    }
    // Rank 10 still belongs to the rows; rank 11 is the first to get the separate block. This must
    // follow the loop, because ShowOwnPlace moves the line and block behind the rows just added.
    if (own && own->rank > TOP_ROWS) ShowOwnPlace(*own);
    // An own score counts as content, so the note appears only when both are missing. Passing
    // nullptr also hides a not-loaded note shown earlier in this visit.
    ShowBoardNote(scores.empty() && !own ? NO_SCORES_ID : nullptr);
}

void LeaderBoardManager::AddRow(const Engine::ServiceScore& score, const std::string& nickname, bool isMine) {
    Engine::GameObject* content = _contentTransform.Get();
    if (!content || _highScorePrefab.Empty()) return;
    Engine::GameObject* row = Engine::SceneLoader::InstantiateResource(GetWorld(), _highScorePrefab.name, content);
    if (!row) return;  // the loader has logged why
    auto* element = row->GetComponent<LeaderboardElement>();
    if (!element) {
        // AddRow runs once per score, so the flag keeps a bad template from logging the same line
        // for each. OnEnable does not reset it: one report per component.
        if (!_reportedRowTemplate) {
            Engine::Log::Write("LeaderBoardManager: resources/" + _highScorePrefab.name +
                               ".json has no LeaderboardElement; the board shows no rows");
            _reportedRowTemplate = true;
        }
        GetWorld().DestroyImmediate(*row);
        return;
    }
    element->SetLeaderboardInfo(score.rank, score.value, nickname, isMine);
}

void LeaderBoardManager::ShowOwnPlace(const Engine::ServiceScore& own) {
    std::string sentence = MultiLanguage::MultiLanguageManager::TryGetTranslateString(YOU_ON_PLACE_ID).value_or("");
    const std::string_view placeholder = PLACE_PLACEHOLDER;
    // Every occurrence is replaced, and the search resumes after the inserted number. In "Your
    // place: ${place}" the placeholder is found at 12; rank 11 gives "Your place: 11" and the
    // search goes on from 14.
    for (size_t at = sentence.find(placeholder); at != std::string::npos; at = sentence.find(placeholder, at)) {
        const std::string place = std::to_string(own.rank);
        sentence.replace(at, placeholder.size(), place);
        at += place.size();
    }
    if (auto* text = _youOnPlaceText.Get()) text->text = sentence;
    if (auto* text = _yourRankText.Get()) text->text = std::to_string(own.value);
    ShowOwnPlaceBlock(true);
    // The order matters: the line is moved to the end first and the block after it, so the block
    // ends up below its separator.
    if (Engine::GameObject* line = _lineTransform.Get()) line->SetAsLastSibling();
    if (Engine::GameObject* block = _yourScoreTransform.Get()) block->SetAsLastSibling();
}

void LeaderBoardManager::RemoveRows() {
    Engine::GameObject* content = _contentTransform.Get();
    if (!content) return;
    // The loop walks a copy of the child list, so it does not depend on that list staying
    // unchanged while rows are removed. Children without ROW_NAME in their name are kept, so a
    // renamed row template would leave old rows behind.
    for (Engine::GameObject* child : std::vector(content->Children())) {
        // Taken out of the layout now; the object itself goes at the end of the frame.
        if (child->Name().find(ROW_NAME) == std::string::npos) continue;
        child->SetActive(false);
        GetWorld().Destroy(*child);
    }
}

void LeaderBoardManager::ShowOwnPlaceBlock(bool shown) {
    if (Engine::GameObject* line = _lineTransform.Get()) line->SetActive(shown);
    if (Engine::GameObject* block = _yourScoreTransform.Get()) block->SetActive(shown);
}

void LeaderBoardManager::ShowBoardNote(const char* translateId) {
    MultiLanguage::MultiLanguageText* note = _boardNote.Get();
    if (!note) return;
    // The text is changed only when there is something to show; hiding leaves the last text in
    // place.
    if (translateId) note->SetTranslateId(translateId);
    note->Owner().SetActive(translateId != nullptr);
}

Engine::Routine LeaderBoardManager::DestroyGhost(Engine::Ref<Engine::GameObject> ghost) {
    co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    // Looked up again after the two frames, because the mascot may have gone by itself in the
    // meantime.
    if (Engine::GameObject* mascot = ghost.Get()) GetWorld().Destroy(*mascot);
}

void LeaderBoardManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LeaderBoardManager>([](auto& t) {
        t.Field("_highScorePrefab", &LeaderBoardManager::_highScorePrefab)
            .Field("_contentTransform", &LeaderBoardManager::_contentTransform)
            .Field("_lineTransform", &LeaderBoardManager::_lineTransform)
            .Field("_yourScoreTransform", &LeaderBoardManager::_yourScoreTransform)
            .Field("_youOnPlaceText", &LeaderBoardManager::_youOnPlaceText)
            .Field("_yourRankText", &LeaderBoardManager::_yourRankText)
            .Field("_gameModeText", &LeaderBoardManager::_gameModeText)
            .Field("_boardNote", &LeaderBoardManager::_boardNote)
            .Field("_alreadyExist", &LeaderBoardManager::_alreadyExist);
    });
}

namespace {
// GameModeString is static and outlives the screen, so it needs this hook; the other state of a
// visit belongs to the component and is reset in OnEnable.
const bool registered = Engine::ResetHooks::Add("leaderboard type", [] { LeaderBoardManager::GameModeString.clear(); });
}  // namespace

}  // namespace UITemplate
