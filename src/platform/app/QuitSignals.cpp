#include "platform/app/QuitSignals.h"

#include <csignal>
#include <unistd.h>

namespace Engine {
namespace {

// Touched by the handler: only lock-free flags of this type are safe there.
volatile std::sig_atomic_t running = 0;
volatile std::sig_atomic_t received = 0;

void WriteRaw(const char* text, size_t length) {
    const ssize_t ignored = write(STDERR_FILENO, text, length);
    static_cast<void>(ignored);
}

// Only async-signal-safe calls here: flag writes, write(2) and _exit(2).
void OnQuitSignal(int signal) {
    if (running && !received) {
        received = 1;
        return;
    }
    static constexpr char STOPPED[] = "pathwell: stopped by a signal before the game could close normally\n";
    WriteRaw(STOPPED, sizeof STOPPED - 1);
    _exit(128 + signal);
}

}  // namespace

void QuitSignals::Install() {
    struct sigaction action = {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a blocking wait returns, and the runner sees the flag
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void QuitSignals::GameRunning() { running = 1; }

bool QuitSignals::Received() { return received != 0; }

}  // namespace Engine
