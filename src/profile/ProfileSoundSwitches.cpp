/*
 * Answers the sound and music questions from Scores::Instance() at each call, keeping no copy, so
 * a switch changed in the profile counts from the next query.
 */
#include "profile/ProfileSoundSwitches.h"

#include "profile/Scores.h"

namespace UITemplate {
namespace {

class SharedProfileSwitches final : public SoundSwitches {
public:
    bool IsSound() const override { return Scores::Instance().IsSound(); }
    bool IsMusic() const override { return Scores::Instance().IsMusic(); }
};

}  // namespace

const SoundSwitches& ProfileSoundSwitches() {
    static const SharedProfileSwitches switches;
    return switches;
}

}  // namespace UITemplate
