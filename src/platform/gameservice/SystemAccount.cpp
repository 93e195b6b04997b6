/*
 * Asks the system's user database who runs the process and turns a login into a player id. The
 * environment is consulted only when the database yields no login; the full name has no such
 * fallback.
 */
#include "platform/gameservice/SystemAccount.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace Engine {
namespace {

constexpr size_t MAX_ID_BYTES = 64;  // the longest id a board keeps

// The full name is the first comma-separated field of the account's comment.
std::string FullNameFromComment(const char* comment) {
    if (!comment) return {};
    const std::string text(comment);
    // Without a comma find gives npos and the whole text is kept; "Ann Lee,Room 5" gives "Ann
    // Lee".
    return text.substr(0, text.find(','));
}

}  // namespace

SystemAccount CurrentSystemAccount() {
    SystemAccount account;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A missing entry also returns 0, with found left null. The entry's strings live in buffer, so
    // they are copied out here.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
        if (found->pw_name) account.login = found->pw_name;
        account.fullName = FullNameFromComment(found->pw_gecos);
    }
    if (account.login.empty()) {
        if (const char* user = std::getenv("USER"); user) account.login = user;
    }
    return account;
}

std::string LocalPlayerId(const std::string& login) {
    if (login.empty()) return "local-player";
    std::string id = "local-";
    for (const char c : login) {
        // The prefix counts too, leaving 58 bytes for the login.
        if (id.size() == MAX_ID_BYTES) break;
        if (c >= 'A' && c <= 'Z') {
            id += static_cast<char>(c - 'A' + 'a');
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-') {
            id += c;
        } else {
            // Works per byte: a two-byte UTF-8 letter becomes two underscores.
            id += '_';
        }
    }
    return id;
}

}  // namespace Engine
