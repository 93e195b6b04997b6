// Starts the pathwell program for an end-to-end test and waits for it: no shell, the working
// folder given, standard output and errors into output.txt there.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace E2e {

// Runs the program in `folder` with `arguments`; its exit code, -1 when it could not start or
// did not exit normally.
int RunPathwell(const std::filesystem::path& folder, const std::vector<std::string>& arguments);

}  // namespace E2e
