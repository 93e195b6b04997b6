/*
 * Checks which relative resource paths are accepted, and that resolving a refused one yields no
 * path and logs the refusal.
 */
#include "platform/base/ResourcePath.h"

#include "support/LogGuard.h"

#include <gtest/gtest.h>

namespace {

TEST(ResourcePath, AcceptsAndRefuses) {
    struct Case {
        const char* path;
        bool safe;
    };
    // Two dots are refused as a whole path segment, even where "x/../y" would stay inside the
    // root; "x/..y" passes because there they only begin a name.
    const Case cases[] = {
        {"Languages/en", true},
        {"levels/LP1_level-1.json", true},
        {"a.b/c-d_e", true},
        {"", false},
        {"/etc/passwd", false},
        {"../x", false},
        {"Languages/../../x", false},
        {"Languages/..", false},
        {"..", false},
        {"a\\b", false},
        {"a b", false},
        {"Languages/\xc3\xa9", false},
        {"a:b", false},
        {"x/../y", false},
        {"x/..y", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Engine::IsSafeResourcePath(c.path), c.safe) << "path: " << c.path;
    }
}

TEST(ResourcePath, ResolveLogsARefusedPath) {
    TestSupport::LogGuard log;
    log.Expect("Refused resource path \"Languages/../../x\"");
    EXPECT_FALSE(Engine::ResolveResourcePath("/content", "Languages/../../x").has_value());
    // An accepted path is joined to the root with one slash.
    EXPECT_EQ(Engine::ResolveResourcePath("/content", "Languages/en").value(), "/content/Languages/en");
}

}  // namespace
