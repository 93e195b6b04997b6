// Turns the command line into the host's settings: where content and user data live, the
// screen size and the language the device reports.
#pragma once

#include "app/CommandLine.h"
#include "app/GameHost.h"

namespace App {

HostSettings MakeHostSettings(const Options& options, bool headless);
// The scene to start in: --scene, or the start-up scene.
std::string FirstScene(const Options& options);

}  // namespace App
