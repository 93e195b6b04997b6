// The rating panel's stars and where a rating leads.
#include "services/RateManager.h"

#include "localization/MultiLanguageManager.h"
#include "platform/ui/UiImage.h"
#include "services/Utilities.h"

namespace UITemplate {

void RateManager::OnEnable() {
    // Cleared here as well as in RateAction, so a block left from an earlier opening cannot
    // swallow the first tap.
    _block = false;
    SetStarAlphas(0);
}

void RateManager::RateApp(int starNumber) {
    if (_block) return;
    _block = true;
    SetStarAlphas(starNumber);
    StartCoroutine(RateAction(starNumber));
}

Engine::Routine RateManager::RateAction(int starNumber) {
    co_await Engine::WaitRealSeconds(ACTION_DELAY);
    _block = false;
    // With STORE_RATING at 4, three stars open the feedback mail and four open the store.
    if (starNumber < STORE_RATING) {
        const std::string feedback = MultiLanguage::MultiLanguageManager::GetTranslateString(FEEDBACK_TEXT_ID);
        Utilities::ContactUs(Utilities::SupportMailSubject(), feedback + ": ");
    } else {
        Utilities::OpenStore();
    }
}

void RateManager::SetStarAlphas(int lit) {
    for (size_t i = 0; i < _stars.size(); ++i) {
        // Star i is lit while i < lit: a rating of 3 gives full alpha to indexes 0 to 2 and half
        // to the rest, and 0 dims them all. An empty reference is skipped but keeps its index.
        if (Engine::UiImage* star = _stars[i].Get()) star->color.a = static_cast<int>(i) < lit ? 1.0f : 0.5f;
    }
}

void RateManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<RateManager>([](auto& type) {
        type.Field("_stars", &RateManager::_stars)
            .Method("RateApp", &RateManager::RateApp);
    });
}

}  // namespace UITemplate
