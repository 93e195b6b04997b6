// Input scripts: any text either parses into commands or gives one error naming its line.
#include "support/FuzzContent.h"

#include "app/Script.h"

#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const App::ScriptParse parse = App::ParseScript(std::string(FuzzSupport::Bytes(data, size)));
    if (!parse.error.empty() && parse.error.rfind("line ", 0) != 0) {
        std::fprintf(stderr, "a script error that names no line: %s\n", parse.error.c_str());
        std::abort();
    }
    return 0;
}
