/*
 * Plays real level scenes for the gameplay tests: opens a level, drives it by touch and reads back
 * what the screen shows. Lookups answer null or an empty string for something missing, while the
 * acting steps fail the test. Such a failure returns only from the helper, so a caller that
 * depends on its result must check HasFatalFailure.
 */
#include "gameplay/GameplayFixture.h"

#include "levels/LevelName.h"
#include "platform/ui/Text.h"
#include "puzzle/LevelNavigation.h"

void GameplayFixture::OpenLevel(int pack, int level) {
    LevelNavigation::levelMode = "LP";
    LevelNavigation::currentPack = pack;
    LevelNavigation::currentLevel = level;
    ASSERT_TRUE(game.Load(Levels::FormatLevelName({"LP", pack, level})));
    game.Frames(1);
}

void GameplayFixture::WinFirstLevel() {
    game.Frames(60);  // a tile can be touched once it has grown in
    game.Press({1.59f, 1.06f});
    game.Frames(2);
    // Only x changes, from 1.59 to 0.53: a drag of 1.06 units, one cell to the left.
    game.Move({0.53f, 1.06f});
    game.Frames(10);
    game.Release({0.53f, 1.06f});
    ASSERT_TRUE(game.FramesUntil([&] { return Find("LevelCompletedDialog") != nullptr; }, 400)) << "the result dialog shows";
}

Engine::GameObject* GameplayFixture::Find(const std::string& name) { return game.World().Find(name); }

std::string GameplayFixture::TextOf(const std::string& root, const std::string& path) {
    Engine::GameObject* object = Find(root);
    Engine::GameObject* child = object ? object->FindChild(path) : nullptr;
    const Engine::Text* text = child ? child->GetComponent<Engine::Text>() : nullptr;
    return text ? text->text : "";
}

void GameplayFixture::Tap(const std::string& name) {
    Engine::GameObject* target = Find(name);
    ASSERT_NE(target, nullptr) << "no active object " << name;
    ASSERT_TRUE(game.Tap(*target)) << name << " is not drawn";
}
