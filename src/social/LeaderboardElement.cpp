// Filling a leaderboard row and fitting its texts to their columns.
#include "social/LeaderboardElement.h"

#include "localization/ColorsPreset.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/text/Utf8.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace UITemplate {

// Fills one row at once and leaves the fitting to a coroutine. SetLeaderboardInfo writes colours,
// cup and texts, then starts CheckSizes, which runs FitScoreColumn and ShortenNickname a frame
// apart. The two steps share only the text components, and each reference may be unset, in which
// case its part is skipped.
void LeaderboardElement::SetLeaderboardInfo(int rank, int64_t value, const std::string& nickname, bool isMine) {
    const Engine::Color color =
        isMine ? MultiLanguage::ColorsPreset::GetColorByNameShade(MultiLanguage::ColorName::Yellow,
                                                                  MultiLanguage::ColorShade::Normal)
               : Engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    for (Engine::Text* text : {_number.Get(), _nickname.Get(), _score.Get()}) {
        if (text) text->color = color;
    }
    // Set both ways, so a row filled again with another rank loses its cup.
    if (Engine::GameObject* cup = _cupImage.Get()) cup->SetActive(rank == 1);
    if (Engine::Text* number = _number.Get()) number->text = std::to_string(rank);
    if (Engine::Text* name = _nickname.Get()) name->text = nickname;
    if (Engine::Text* score = _score.Get()) score->text = std::to_string(value);
    StartCoroutine(CheckSizes());
}

Engine::Routine LeaderboardElement::CheckSizes() {
    co_await Engine::NextFrame();
    FitScoreColumn();
    // The nickname is measured only after the wider score column has had a frame to take its
    // space; cutting earlier would use the old width.
    co_await Engine::NextFrame();
    ShortenNickname();
}

void LeaderboardElement::FitScoreColumn() {
    Engine::Text* score = _score.Get();
    if (!score) return;
    // Rounded up, so a width of 120.3 gives a minimum of 121 and not a fraction too little.
    if (auto* column = score->GetComponent<Engine::LayoutElement>()) column->minWidth = std::ceil(score->PreferredSize().x);
}

void LeaderboardElement::ShortenNickname() {
    Engine::Text* name = _nickname.Get();
    if (!name) return;
    const Engine::RectTransform* field = name->Owner().GetRectTransform();
    if (!field) return;
    // The cast drops the fraction: 330 units / 50 = 6.6, so 6 characters. A negative width is
    // raised to 0 first, as it has no valid size_t value.
    const auto shown = static_cast<size_t>(std::max(0.0f, field->sizeDelta.x / NICKNAME_UNITS_PER_CHARACTER));
    const std::u32string characters = Engine::Utf8::Decode(name->text);
    // A field under 50 units gives 0 and leaves the name whole. Running again at the same width
    // changes nothing: six characters plus "..." are cut back to the same six.
    if (shown > 0 && shown < characters.size()) {
        name->text = Engine::Utf8::Encode(std::u32string_view(characters).substr(0, shown)) + "...";
    }
}

void LeaderboardElement::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LeaderboardElement>([](auto& t) {
        t.Field("_number", &LeaderboardElement::_number)
            .Field("_nickname", &LeaderboardElement::_nickname)
            .Field("_score", &LeaderboardElement::_score)
            .Field("_cupImage", &LeaderboardElement::_cupImage);
    });
}

}  // namespace UITemplate
