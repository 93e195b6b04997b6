// Level files: any bytes are either refused with an error or read into a level that the writer
// turns into a file which reads back to the same text.
#include "support/FuzzContent.h"

#include "levels/LevelFile.h"

#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Levels::LevelReadResult read = Levels::LevelFromJsonText(FuzzSupport::Bytes(data, size), "fuzz.json");
    if (!read.level) return 0;
    const std::string written = Levels::LevelToJsonText(*read.level);
    const Levels::LevelReadResult again = Levels::LevelFromJsonText(written, "written.json");
    if (!again.level) {
        std::fprintf(stderr, "a level that was read writes a file that is refused: %s\n", again.error.c_str());
        std::abort();
    }
    if (Levels::LevelToJsonText(*again.level) != written) {
        std::fprintf(stderr, "a written level reads back to another text\n");
        std::abort();
    }
    return 0;
}
