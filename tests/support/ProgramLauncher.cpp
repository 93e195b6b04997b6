/*
 * Spawns a child process with its output redirected to a file and turns its wait status into a
 * result. The process id carries the state: it is positive from a successful spawn until Wait
 * reaps the child, and the destructor kills and reaps only while it is positive.
 */
#include "support/ProgramLauncher.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

extern char** environ;

namespace TestSupport {

RunningProgram::RunningProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                               const std::filesystem::path& folder)
    : _outputFile(folder / "output.txt") {
    std::vector<std::string> all = {program.string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of `all`, so `all` must stay unchanged until the spawn.
    for (std::string& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, _outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the open: it duplicates the redirected standard output, so both streams share
    // one file offset and neither overwrites the other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) _pid = pid;
    posix_spawn_file_actions_destroy(&actions);
}

RunningProgram::~RunningProgram() {
    if (_pid <= 0) return;
    kill(_pid, SIGKILL);
    waitpid(_pid, nullptr, 0);
}

void RunningProgram::Signal(int signal) const {
    if (_pid > 0) kill(_pid, signal);
}

ProgramResult RunningProgram::Wait() {
    ProgramResult result;
    if (_pid > 0) {
        int status = 0;
        waitpid(_pid, &status, 0);
        // Once reaped, the id may be given to another process, so Signal and the destructor must
        // no longer use it.
        _pid = -1;
        if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    }
    result.output = OutputSoFar();
    return result;
}

std::string RunningProgram::OutputSoFar() const {
    std::ifstream in(_outputFile);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

ProgramResult RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                         const std::filesystem::path& folder) {
    RunningProgram running(program, arguments, folder);
    return running.Wait();
}

}  // namespace TestSupport
