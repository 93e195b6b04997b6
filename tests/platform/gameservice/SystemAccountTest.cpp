// The local player's id made from a computer login: safe as a file name and a board entry.
#include "platform/gameservice/SystemAccount.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalPlayerId, KeepsOnlyWhatIsSafeInAFileName) {
    struct Case {
        std::string login;
        std::string id;
    };
    const Case cases[] = {
        {"ann", "local-ann"},
        {"Ann.Smith-2_b", "local-ann.smith-2_b"},
        {"../etc", "local-.._etc"},
        {"a b\\c", "local-a_b_c"},
        {"zoë", "local-zo__"},  // each byte of a letter outside ASCII
        {"", "local-player"},
        {std::string(100, 'x'), "local-" + std::string(58, 'x')},  // 64 bytes in all
    };
    for (const Case& c : cases) EXPECT_EQ(Engine::LocalPlayerId(c.login), c.id) << c.login;
}

TEST(SystemAccount, NamesTheAccountThisProcessRunsAs) {
    EXPECT_NE(Engine::CurrentSystemAccount().login, "");
}

}  // namespace
