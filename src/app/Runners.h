// The two ways to run the game: in a window paced to the target frame rate by sleeping, and
// headless at a fixed time step as fast as the CPU allows. Both return the process exit code.
#pragma once

#include "app/CommandLine.h"

namespace App {

int RunWindowed(const Options& options);
int RunHeadless(const Options& options);

}  // namespace App
