// The application record, loaded once from its asset, and the links built from it: the store
// and publisher pages, the social pages, the privacy policy and the feedback mail. Every link
// opens through the platform's URL service (browser, store or mail program); one that cannot be
// opened is logged by that service.
#pragma once

#include "services/AppInfo.h"

#include <string>
#include <string_view>

namespace UITemplate {

class Utilities {
public:
    // The record from resource "AppInfo", loaded on first use and cached; when the asset is
    // missing or damaged, the initial values (and one log line naming the file). Valid until
    // Unload.
    static const UITemplate::AppInfo& AppInfo();
    // Forgets the cached record; the next AppInfo() loads it again (tests that change content).
    static void Unload();

    // The app's page in the store of this platform: the store app on Android and iOS, the
    // Android store's web page elsewhere (a desktop has no store app).
    static void OpenStore();
    // The publisher's page with the maker's other games, chosen by platform as OpenStore.
    static void ShowMoreGames();
    static void OpenFacebookPage();
    static void OpenTwitterPage();
    static void OpenPrivacyPolicy();
    // A mail to the support address with this subject and body (both escaped).
    static void ContactUs(const std::string& mailSubject, const std::string& mailBody);
    // The subject of every feedback mail: the full app name and its version, "Tarnwick:
    // Pathwell [1.2] Support".
    static std::string SupportMailSubject();

    // The links the calls above open, for the current platform.
    static std::string StoreLink();
    static std::string MoreGamesLink();
    static std::string ContactUsLink(const std::string& mailSubject, const std::string& mailBody);

    // `url` percent-encoded as UTF-8: letters, digits and "-_.~" stay, a space becomes "%20",
    // every other byte "%XX"; an empty input gives an empty string.
    static std::string EscapeURL(std::string_view url);
};

}  // namespace UITemplate
