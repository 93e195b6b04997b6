// The program launch of the end-to-end tests, through posix_spawn.
#include "RunPathwell.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Spawns the program with its output redirected and this process's environment, blocks until it
// ends and reduces its wait status to one number.
extern char** environ;

namespace E2e {

int RunPathwell(const std::filesystem::path& folder, const std::vector<std::string>& arguments) {
    std::vector<std::string> all = {PATHWELL_BINARY};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of `all`, which must stay unchanged until the spawn.
    for (std::string& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string output = (folder / "output.txt").string();
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Duplicating the descriptor opened above gives both streams one file offset, so neither
    // overwrites the other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // Runs after the open, so a relative `folder` is not applied twice to the output path.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Without a child there is nothing to wait for.
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace E2e
