// The ways to run the game: in a window paced to the target frame rate by sleeping, headless at
// a fixed time step as fast as the CPU allows, and in the browser's page from its frame
// callback. Each returns the process exit code.
#pragma once

#include "app/CommandLine.h"

namespace App {

int RunWindowed(const Options& options);
int RunHeadless(const Options& options);
// Web build only: hands the game to the page's frame callback and returns only when the game
// could not start.
int RunInBrowser(const Options& options);

}  // namespace App
