// The account the game runs under on this computer, as the local game service names its player:
// the login name and the person's full name the system keeps for it.
#pragma once

#include <string>

namespace Engine {

struct SystemAccount {
    std::string login;     // "" when the system does not tell
    std::string fullName;  // "" when the account has none
};

// The account of the running process: its user database entry, else the USER variable.
SystemAccount CurrentSystemAccount();

// A player id made from `login` that is safe in a file name and on a board: "local-" and the
// login with every byte outside [a-z0-9._-] lowered or turned into '_', 64 bytes at most;
// "local-player" for an empty login.
std::string LocalPlayerId(const std::string& login);

}  // namespace Engine
