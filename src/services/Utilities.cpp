// Loading the application record and opening the links built from it.
#include "services/Utilities.h"

#include "platform/app/Application.h"
#include "platform/base/ResetHooks.h"
#include "platform/core/Resources.h"

#include <memory>

namespace UITemplate {
namespace {

// The holder is a static inside a function, so it is constructed at the first call. Code that runs
// during static initialisation can therefore use it without depending on the order in which source
// files are initialised.
std::unique_ptr<UITemplate::AppInfo>& Cached() {
    static std::unique_ptr<UITemplate::AppInfo> cached;
    return cached;
}

// The ranges are compared directly, so the result does not change with the C locale as isalnum
// could.
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

const bool registered = Engine::ResetHooks::Add("app info", Utilities::Unload);

}  // namespace

const AppInfo& Utilities::AppInfo() {
    // Inside Utilities the plain name AppInfo means this method, so the type has to be written
    // UITemplate::AppInfo.
    std::unique_ptr<UITemplate::AppInfo>& cached = Cached();
    if (!cached) {
        const std::string name = UITemplate::AppInfo::RESOURCE_NAME;
        // A missing or unreadable file is logged by the loader, with its name.
        const Engine::Json* document = Engine::Resources::Load(name);
        // The initial values are cached too when there is no document, so a failed load is not
        // tried again until Unload.
        cached = std::make_unique<UITemplate::AppInfo>(
            document ? UITemplate::AppInfo::FromJson(*document, "resources/" + name + ".json") : UITemplate::AppInfo());
    }
    return *cached;
}

void Utilities::Unload() { Cached().reset(); }

std::string Utilities::StoreLink() {
    switch (Engine::Application::Platform()) {
        case Engine::RuntimePlatform::Android: return AppInfo().PlayStoreLink();
        case Engine::RuntimePlatform::IPhonePlayer: return AppInfo().AppStoreLink();
        default: return AppInfo().PlayStoreShareLink();
    }
}

std::string Utilities::MoreGamesLink() {
    switch (Engine::Application::Platform()) {
        case Engine::RuntimePlatform::IPhonePlayer: return AppInfo().AppStoreHomepage;
        default: return AppInfo().PlayStoreHomepage();
    }
}

std::string Utilities::ContactUsLink(const std::string& mailSubject, const std::string& mailBody) {
    // Subject and body must be escaped: a bare "&" in the subject would end that field and start
    // another. "A & B" becomes "A%20%26%20B". The address goes in as stored.
    return "mailto:" + AppInfo().SupportEmail + "?subject=" + EscapeURL(mailSubject) + "&body=" + EscapeURL(mailBody);
}

void Utilities::OpenStore() { Engine::Application::OpenUrl(StoreLink()); }

void Utilities::ShowMoreGames() { Engine::Application::OpenUrl(MoreGamesLink()); }

void Utilities::OpenFacebookPage() { Engine::Application::OpenUrl(AppInfo().FacebookLink()); }

void Utilities::OpenTwitterPage() { Engine::Application::OpenUrl(AppInfo().TwitterLink()); }

void Utilities::OpenPrivacyPolicy() { Engine::Application::OpenUrl(AppInfo().PrivacyPolicy); }

void Utilities::ContactUs(const std::string& mailSubject, const std::string& mailBody) {
    Engine::Application::OpenUrl(ContactUsLink(mailSubject, mailBody));
}

std::string Utilities::SupportMailSubject() {
    return AppInfo().AppName() + " [" + Engine::Application::Version() + "] Support";
}

std::string Utilities::EscapeURL(std::string_view url) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string escaped;
    // In the worst case every byte becomes three characters, so the string never has to grow
    // inside the loop.
    escaped.reserve(url.size() * 3);
    for (const char byte : url) {
        // Plain char may be signed. Without the cast a byte of 0x80 or more could be negative, and
        // the shift below would give an index outside HEX.
        const auto c = static_cast<unsigned char>(byte);
        if (IsUnreserved(c)) {
            escaped += byte;
        } else {
            escaped += '%';
            // High half first, then low: byte 0xC3 gives index 12, "C", and index 3, "3", so
            // "%C3". A character of several UTF-8 bytes becomes one such group per byte.
            escaped += HEX[c >> 4];
            escaped += HEX[c & 0x0F];
        }
    }
    return escaped;
}

}  // namespace UITemplate
