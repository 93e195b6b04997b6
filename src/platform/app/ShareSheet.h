// The platform's share sheet: a text and a picture handed to another app of the player's
// choice. A desktop has no such sheet: there the text goes to the clipboard and the log names
// the picture, and the game tells the player so on screen (see CopiesToClipboard).
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace Engine {

class ShareSheet {
public:
    using Handler = std::function<void(const std::string& text, const std::filesystem::path& picture)>;

    // Offers `text` with the picture file `picture` (no media type given). Logs the picture;
    // the handler the runner set does the rest (none: nothing more happens).
    static void Share(const std::string& text, const std::filesystem::path& picture);
    // What sharing does on this device: the window's clipboard on a desktop, a recorder in tests.
    static void SetHandler(Handler handler) { _handler = std::move(handler); }
    // True where sharing puts the text on the clipboard instead of opening a sheet.
    static bool CopiesToClipboard();

    // Back to a fresh process: no handler (tests).
    static void Reset() { _handler = {}; }

private:
    static inline Handler _handler;
};

}  // namespace Engine
