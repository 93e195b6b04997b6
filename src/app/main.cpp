// The pathwell program: parses the command line and runs the game in a window or headless, or
// in the browser's page in the web build.
#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "app/Runners.h"
#include "platform/app/Application.h"
#include "platform/app/QuitSignals.h"

#include <iostream>
#include <vector>

int main(int argc, char** argv) {
    Engine::QuitSignals::Install();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const App::ParseResult parsed = App::ParseCommandLine(arguments);
    if (!parsed.error.empty()) {
        std::cerr << "pathwell: " << parsed.error << '\n';
        return 2;
    }
    const App::Options& options = parsed.options;
    if (options.help) {
        std::cout << App::HelpText();
        return 0;
    }
    if (options.version) {
        std::cout << "pathwell " << Engine::Application::Version() << '\n';
        return 0;
    }
#ifdef __EMSCRIPTEN__
    return App::RunInBrowser(options);  // the page is the game's window
#else
    if (!options.autoplay.empty()) return App::RunAutoplay(options);
    return options.headless ? App::RunHeadless(options) : App::RunWindowed(options);
#endif
}
