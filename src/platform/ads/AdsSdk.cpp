// The installed advertising SDK, with the house ads as the default.
#include "platform/ads/AdsSdk.h"

#include "platform/ads/HouseAdsSdk.h"
#include "platform/base/ResetHooks.h"

namespace Engine {
namespace {

AdsSdk* installed = nullptr;

const bool registered = ResetHooks::Add("ads sdk", [] {
    installed = nullptr;
    HouseAdsSdk::Default().Settings() = HouseAdsSettings{};
    HouseAdsSdk::Default().SetRequestConfiguration({});
});

}  // namespace

AdsSdk& AdsSdk::Current() { return installed ? *installed : HouseAdsSdk::Default(); }

void AdsSdk::Use(AdsSdk* sdk) { installed = sdk; }

}  // namespace Engine
