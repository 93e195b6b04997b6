// The installed advertising SDK, with the house ads as the default.
#include "platform/ads/AdsSdk.h"

#include "platform/ads/HouseAdsSdk.h"
#include "platform/base/ResetHooks.h"

namespace Engine {
namespace {

AdsSdk* installed = nullptr;

HouseAdsSdk& DefaultSdk() {
    static HouseAdsSdk sdk;
    return sdk;
}

const bool registered = ResetHooks::Add("ads sdk", [] {
    installed = nullptr;
    DefaultSdk().Settings() = HouseAdsSettings{};
    DefaultSdk().SetRequestConfiguration({});
});

}  // namespace

AdsSdk& AdsSdk::Current() { return installed ? *installed : DefaultSdk(); }

void AdsSdk::Use(AdsSdk* sdk) { installed = sdk; }

}  // namespace Engine
