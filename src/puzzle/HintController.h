// The rewarded-video hint button: pressing it shows a rewarded video when one is ready, and the
// hint follows from the video's completion; with no video ready the hint is granted at once, for
// free. Only the video this button asked for grants a hint (the reward button's videos pay coins
// instead); a video closed early grants nothing.
#pragma once

#include "platform/base/Event.h"
#include "platform/core/ComponentRegistry.h"

namespace UITemplate {
enum class AdLocation : int32_t;
}

class HintController : public Engine::Component {
    ENGINE_COMPONENT(HintController)
public:
    // Bound to the button: shows a rewarded video, or grants the hint when none is ready.
    void ShowRewarded();
    // A rewarded video ended: success of the video this button asked for grants a hint (raises
    // the hint action); a failure or another button's video nothing.
    void AdManagerOnNonSkippableAdCompleted(UITemplate::AdLocation location, bool success);

    // Listens to rewarded-video completions from creation to destruction.
    void Awake() override;
    void OnDestroy() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    Engine::SubscriptionId _adSubscription = 0;
    int _awaitedVideo = 0;  // the number of the video this button started, 0 when none is up
};
