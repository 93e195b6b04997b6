// The SDL event pump as the game's input sees it: typed text (several code points in one
// event) and the editing keys arrive in order as text entry, held Backspace repeats, and
// other keys type nothing.
#include "platform/app/SdlPlatform.h"
#include "platform/core/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

using Engine::TextEntry;

void PushText(const char* utf8) {
    SDL_Event event = {};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
    ASSERT_EQ(SDL_PushEvent(&event), 1);
}

void PushKeyDown(SDL_Keycode key, bool repeat) {
    SDL_Event event = {};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.repeat = repeat ? 1 : 0;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
}

TEST(PlatformEvents, TypedTextAndEditingKeysBecomeTextEntryInOrder) {
    Engine::SdlPlatform platform(true);
    ASSERT_TRUE(platform.Ok());
    Engine::Input::Reset();
    PushText("Zoë");
    PushKeyDown(SDLK_BACKSPACE, false);
    PushKeyDown(SDLK_BACKSPACE, true);
    PushText("日本");
    PushKeyDown(SDLK_a, false);
    PushKeyDown(SDLK_KP_ENTER, false);
    PushKeyDown(SDLK_RETURN, false);
    const Engine::PlatformEvents events = platform.Poll(1.0f);
    EXPECT_TRUE(events.input);
    const std::vector<TextEntry> expected = {
        {TextEntry::Kind::Text, "Zoë"}, {TextEntry::Kind::Backspace, {}}, {TextEntry::Kind::Backspace, {}},
        {TextEntry::Kind::Text, "日本"}, {TextEntry::Kind::Enter, {}},     {TextEntry::Kind::Enter, {}},
    };
    EXPECT_EQ(Engine::Input::TextEntries(), expected);
    Engine::Input::BeginFrame();
    EXPECT_TRUE(Engine::Input::TextEntries().empty()) << "text entry lasts one frame";
}

}  // namespace
