// The daily wheel in the real game: home reached as a returning player, a local clock the test
// sets, and helpers to open the wheel, spin it and read what it shows.
#pragma once

#include "profile/HomeOverlaysFixture.h"

#include "platform/audio/RecordingAudioBackend.h"
#include "profile/DateTime.h"

#include <string>

namespace UITemplate {
class DailyWheel;
}

class WheelFixture : public HomeOverlaysFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The wheel screen's component, while it is open.
    UITemplate::DailyWheel* Wheel();
    // From home: the wheel button, then the panel has grown in.
    void OpenByHand();
    // Opens the wheel screen as the automatic opening does (also when the button is hidden).
    void OpenWithoutTheButton();
    // Taps the spin button; the wheel is turning afterwards.
    void StartSpin();
    // The spin button, then frames until the prize is credited (or a time-out fails the test).
    void SpinToTheEnd();
    // The amount written on the prize label nearest the pointer (straight above the wheel's
    // centre, as laid out now).
    std::string PrizeUnderPointer();
    int Coins() const;
    // Calls of `action` on voices of clips whose name holds `clip` ("wheel", "money").
    int Calls(Engine::AudioAction action, const std::string& clip);
    bool Active(const std::string& name);

    // The local clock every profile read sees; tests move it.
    UITemplate::DateTime now =
        UITemplate::DateTime::FromFields(2026, 12, 23, 14, 5, 0, 0, UITemplate::DateTime::Kind::Local, 60);
};
