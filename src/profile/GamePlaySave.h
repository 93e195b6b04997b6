// A snapshot of a game in progress that the profile can carry. The game defines no kind of
// snapshot yet, so the profile's slot for one stays empty and the saved text holds null.
#pragma once

namespace UITemplate {

class GamePlaySave {
public:
    virtual ~GamePlaySave() = default;
};

}  // namespace UITemplate
