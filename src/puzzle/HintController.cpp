/*
 * Turns a request for a hint into the hint action, by way of a video when one is ready and
 * directly when none is. The completion event is shared by all such videos, so the number of the
 * one started here is kept and compared before a hint is granted.
 */
#include "puzzle/HintController.h"

#include "services/AdManager.h"
#include "ui_state/GameEvents.h"

using UITemplate::AdLocation;
using UITemplate::AdManager;

void HintController::Awake() {
    _adSubscription = AdManager::NonSkippableAdCompleted.Subscribe(
        [this](AdLocation location, bool success) { AdManagerOnNonSkippableAdCompleted(location, success); });
}

void HintController::OnDestroy() { AdManager::NonSkippableAdCompleted.Unsubscribe(_adSubscription); }

void HintController::ShowRewarded() {
    if (AdManager::IsNonSkippableAdReady()) {
        // With 4 videos shown so far, number 5 is awaited; 0 means none. It is set before the
        // call, so even an immediate completion is recognised.
        _awaitedVideo = AdManager::NonSkippableAdsShown() + 1;  // the video about to start
        AdManager::ShowNonSkippableAd(AdLocation::Default);
        return;
    }
    UITemplate::GameEvents::HintAction();
}

void HintController::AdManagerOnNonSkippableAdCompleted(AdLocation /*location*/, bool success) {
    // A video that failed to show never completes: only the latest one started can be ours.
    if (_awaitedVideo == 0 || _awaitedVideo != AdManager::NonSkippableAdsShown()) return;
    // Cleared on failure as well, so one video grants one hint at most.
    _awaitedVideo = 0;
    if (success) UITemplate::GameEvents::HintAction();
}

void HintController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<HintController>([](auto& t) { t.Method("ShowRewarded", &HintController::ShowRewarded); });
}
