// The links built from the application record and how they are opened: through the platform's
// URL service, chosen by platform, with subject and body of a mail escaped.
#include "platform/app/Application.h"
#include "services/Utilities.h"
#include "support/LogGuard.h"
#include "support/TempContent.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Engine::Application;
using Engine::RuntimePlatform;
using UITemplate::Utilities;

// Checks the links that Utilities builds from a known application record. The fixture writes this
// record as the resource file and replaces the platform's URL opener with one that stores each
// address in `opened`, so no browser or mail program starts. The tests then compare the stored
// address with the expected one for each platform, and test the escaping of mail texts separately.
constexpr const char* RECORD = R"({"format": 1, "ShortAppName": "Puzzle", "BundleId": "com.example.puzzle",
    "PlayStorePublisherName": "Example+Studio", "AppStoreId": "123456",
    "AppStoreHomepage": "https://apps.example.com/dev/example", "SupportEmail": "help@example.org",
    "PrivacyPolicy": "https://example.org/privacy", "FacebookId": "ExamplePage", "TwitterName": "ExampleTweets"})";

class Links : public ::testing::Test {
protected:
    void SetUp() override {
        content.Write("resources/AppInfo.json", RECORD);
        // A record read earlier would still be in memory, so it is dropped after the write and the
        // next lookup reads the test's file.
        Utilities::Unload();
        Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
        // Each opened link writes a log line, which tests that aren't about logging let pass.
        log.Allow("Open URL: ");
    }

    TestSupport::TempContent content;
    TestSupport::LogGuard log;
    std::vector<std::string> opened;
};

TEST_F(Links, EachCallOpensItsLinkOnEachPlatform) {
    struct Case {
        const char* name;
        RuntimePlatform platform;
        std::function<void()> open;
        const char* url;
    };
    // Desktop uses the Play Store's web pages, while the phones' store links open the store app.
    // The App Store number gets "id" in front: 123456 becomes id123456. The publisher name goes in
    // as it stands, with its "+", but the mail texts are escaped, so there a space becomes %20 and
    // a "+" becomes %2B.
    const Case cases[] = {
        {"store, Android", RuntimePlatform::Android, Utilities::OpenStore, "market://details?id=com.example.puzzle"},
        {"store, iOS", RuntimePlatform::IPhonePlayer, Utilities::OpenStore, "itms-apps://itunes.apple.com/app/id123456"},
        {"store, desktop", RuntimePlatform::Desktop, Utilities::OpenStore,
         "https://play.google.com/store/apps/details?id=com.example.puzzle"},
        {"publisher, Android", RuntimePlatform::Android, Utilities::ShowMoreGames,
         "https://play.google.com/store/apps/dev?id=Example+Studio"},
        {"publisher, iOS", RuntimePlatform::IPhonePlayer, Utilities::ShowMoreGames, "https://apps.example.com/dev/example"},
        {"publisher, desktop", RuntimePlatform::Desktop, Utilities::ShowMoreGames,
         "https://play.google.com/store/apps/dev?id=Example+Studio"},
        {"privacy", RuntimePlatform::Android, Utilities::OpenPrivacyPolicy, "https://example.org/privacy"},
        {"facebook", RuntimePlatform::IPhonePlayer, Utilities::OpenFacebookPage, "https://www.facebook.com/ExamplePage"},
        {"twitter", RuntimePlatform::Desktop, Utilities::OpenTwitterPage, "https://twitter.com/ExampleTweets"},
        {"mail", RuntimePlatform::Desktop, [] { Utilities::ContactUs("Tarnwick: Puzzle [1.2] Support", "Ideas: more & 100% + \"fun\"?"); },
         "mailto:help@example.org?subject=Tarnwick%3A%20Puzzle%20%5B1.2%5D%20Support"
         "&body=Ideas%3A%20more%20%26%20100%25%20%2B%20%22fun%22%3F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each row, so the size of 1 below means that this call opened exactly one
        // link.
        opened.clear();
        Application::SetPlatform(c.platform);
        c.open();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], c.url);
    }
}

// Both links are built whatever the current platform is, since a shared link may be opened on
// another device.
TEST_F(Links, ShareLinksAreTheStoresWebPages) {
    const UITemplate::AppInfo& info = Utilities::AppInfo();
    EXPECT_EQ(info.PlayStoreShareLink(), "https://play.google.com/store/apps/details?id=com.example.puzzle");
    EXPECT_EQ(info.AppStoreShareLink(), "https://apps.apple.com/app/id123456");
}

TEST_F(Links, EveryOpenedLinkIsLogged) {
    // The fixture's guard merely lets the line pass. This one asks for it, with the full address.
    TestSupport::LogGuard strict;
    strict.Expect("Open URL: https://example.org/privacy");
    Utilities::OpenPrivacyPolicy();
}

TEST(EscapeURL, EncodesEverythingButUnreservedCharactersAsUtf8) {
    struct Case {
        const char* input;
        const char* escaped;
    };
    // Escaping works on UTF-8 bytes, not characters: "ü" is the two bytes C3 BC and gives %C3%BC.
    // Letters, digits and "-", "_", ".", "~" stay as they are. A line break gives %0A, with its
    // leading zero.
    const Case cases[] = {
        {"", ""},
        {"a b", "a%20b"},
        {"a+b", "a%2Bb"},
        {"Az09-_.~", "Az09-_.~"},
        {"?&=#/:", "%3F%26%3D%23%2F%3A"},
        {"line\nbreak", "line%0Abreak"},
        {"Привет ü", "%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82%20%C3%BC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(Utilities::EscapeURL(c.input), c.escaped);
    }
}

}  // namespace
