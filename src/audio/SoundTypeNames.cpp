// Member names of SoundType and MusicType as scene files write them.
#include "audio/SoundTypeNames.h"

const std::vector<std::pair<UITemplate::SoundType, const char*>>& Engine::EnumNames<UITemplate::SoundType>::Get() {
    using UITemplate::SoundType;
    static const std::vector<std::pair<SoundType, const char*>> names = {
        {SoundType::Button, "Button"}, {SoundType::BackButton, "BackButton"}, {SoundType::Wheel, "Wheel"},
        {SoundType::Money, "Money"},   {SoundType::RankUp, "RankUp"},
    };
    return names;
}

const std::vector<std::pair<UITemplate::MusicType, const char*>>& Engine::EnumNames<UITemplate::MusicType>::Get() {
    static const std::vector<std::pair<UITemplate::MusicType, const char*>> names = {
        {UITemplate::MusicType::Default, "Default"},
    };
    return names;
}
