// Runs a program the way the end-to-end tests need it: no shell (arguments are passed as they
// are), in a working folder of the test, with its standard output and error together in one
// file there. A program can be started and left running, signalled, and waited for.
#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace TestSupport {

struct ProgramResult {
    int exitCode = -1;   // -1 when it did not exit normally (or could not be started)
    int signal = 0;      // the signal that ended it, 0 when it exited
    std::string output;  // standard output and error, in the order written
};

class RunningProgram {
public:
    // Starts `program` with `arguments` in `folder`; its output goes to `folder`/output.txt.
    RunningProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                   const std::filesystem::path& folder);
    // Kills a program that is still running (a failed test leaves no process behind).
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool Started() const { return _pid > 0; }
    // The process id while it runs (-1 before a start and after Wait).
    pid_t Pid() const { return _pid; }
    // Sends `signal` (SIGTERM, SIGINT, ...) to the program.
    void Signal(int signal) const;
    // Waits for the program to end and reads what it wrote.
    ProgramResult Wait();
    // What the program has written so far.
    std::string OutputSoFar() const;

private:
    pid_t _pid = -1;
    std::filesystem::path _outputFile;
};

// Starts `program` and waits for it to end.
ProgramResult RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                         const std::filesystem::path& folder);

}  // namespace TestSupport
