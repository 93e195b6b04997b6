/*
 * Answers the game service calls from local storage, splitting each into disk work for the worker
 * and a completion that Poll runs later. The sign-in flag and the player are checked on the
 * calling side, and the work gets copies of what it needs. Until a sign-in has completed, renames,
 * scores and saved games are refused, and the refusal also arrives through the completion queue.
 * Successful writes pass through AfterDurableWrite on their way to the caller.
 */
#include "platform/gameservice/LocalGameService.h"

#include "platform/prefs/DurableWrites.h"
#include "platform/serviceprotocol/Identifiers.h"

namespace Engine {
namespace {

// `done`, after telling the platform that the cloud folder changed when the write worked.
std::function<void(bool)> AfterDurableWrite(std::function<void(bool)> done) {
    return [done = std::move(done)](bool ok) {
        if (ok) DurableWrites::Written();
        done(ok);
    };
}

}  // namespace

LocalGameService::LocalGameService(const std::filesystem::path& cloudFolder, ServiceUserProfile player)
    : _files(cloudFolder), _boards(cloudFolder / BOARDS_FILE), _player(std::move(player)) {}

void LocalGameService::Authenticate(std::function<void(bool success)> done) {
    // The flag changes inside the completion, so a score reported right after this call, before
    // the next Poll, is still refused. It is set before `done` so that `done` itself can make
    // signed-in calls.
    _completions.Post([this, done = std::move(done)] {
        _signedIn = true;
        done(true);
    });
}

ServiceUserProfile LocalGameService::LocalPlayer() const { return _signedIn ? _player : ServiceUserProfile{}; }

void LocalGameService::RenamePlayer(const std::string& name, std::function<void(bool success)> done) {
    if (!_signedIn) return _completions.PostCall(std::move(done), false);
    const ServiceUserProfile renamed{_player.id, name};
    _worker.Run<bool>(_completions, [this, renamed] { return _boards.Rename(renamed); },
                      [this, name, done = AfterDurableWrite(std::move(done))](bool ok) {
                          // The player in memory changes only after the name was stored, and
                          // before `done`, which can then read the new name from LocalPlayer.
                          if (ok) _player.userName = name;
                          done(ok);
                      });
}

void LocalGameService::LoadUsers(std::vector<std::string> ids,
                                 std::function<void(std::vector<ServiceUserProfile>)> done) {
    using Profiles = std::vector<ServiceUserProfile>;
    // Needs no sign-in. The callback has no success flag, so a store failure arrives as an empty
    // list.
    _worker.Run<Profiles>(
        _completions, [this, ids = std::move(ids)] { return _boards.Profiles(ids).value_or(Profiles{}); }, std::move(done));
}

void LocalGameService::LoadScores(const std::string& boardId, int count,
                                  std::function<void(bool success, ServiceBoard)> done) {
    if (!_signedIn) return _completions.PostCall(std::move(done), false, ServiceBoard{});
    // The id is copied here so the worker never reads `_player`, which a rename's completion may
    // be changing. A failed load becomes false with an empty board, while a board without entries
    // is a success.
    _worker.Run<std::optional<ServiceBoard>>(
        _completions, [this, boardId, count, playerId = _player.id] { return _boards.Load(boardId, playerId, count); },
        [done = std::move(done)](std::optional<ServiceBoard> board) { done(board.has_value(), board.value_or(ServiceBoard{})); });
}

void LocalGameService::ReportScore(const std::string& boardId, int64_t value, std::function<void(bool success)> done) {
    // Zero is accepted and negative values are refused before any disk work. Success does not mean
    // a new best, as a lower score also reports true.
    if (!_signedIn || value < 0) return _completions.PostCall(std::move(done), false);
    _worker.Run<bool>(
        _completions, [this, boardId, value, player = _player] { return _boards.Report(boardId, player, value); },
        AfterDurableWrite(std::move(done)));
}

void LocalGameService::WriteSavedGame(const std::string& name, const std::string& text,
                                      std::function<void(bool success)> done) {
    if (!_signedIn || !ServiceProtocol::IsValidSaveName(name)) return _completions.PostCall(std::move(done), false);
    _worker.Run<bool>(
        _completions, [this, name, text, playerId = _player.id] { return _files.Write(playerId, name, text); },
        AfterDurableWrite(std::move(done)));
}

void LocalGameService::ReadSavedGame(const std::string& name, std::function<void(bool success, std::string text)> done) {
    if (!_signedIn || !ServiceProtocol::IsValidSaveName(name)) return _completions.PostCall(std::move(done), false, std::string());
    // A failed read gives false and an empty text, so callers must check the flag to tell it from
    // a copy that is itself empty.
    _worker.Run<std::optional<std::string>>(
        _completions, [this, name, playerId = _player.id] { return _files.Read(playerId, name); },
        [done = std::move(done)](std::optional<std::string> text) { done(text.has_value(), text.value_or("")); });
}

}  // namespace Engine
