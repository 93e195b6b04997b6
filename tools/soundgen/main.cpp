// soundgen: synthesises every sound effect and the music loop of the game into 16-bit WAV files.
// Deterministic: the same build writes the same bytes on every run.
//   soundgen [--out DIR]    (default: the source tree's content/audio)
#include "ClipCatalog.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace {

void PrintUsage() {
    std::printf("usage: soundgen [--out DIR]\n");
    std::printf("Writes every clip of the game as a WAV file into DIR (default %s):\n", SOUNDGEN_DEFAULT_OUT);
    for (const SoundGen::ClipRecipe& recipe : SoundGen::AllClips()) {
        std::printf("  %-20.*s %.*s%s\n", static_cast<int>(recipe.fileName.size()), recipe.fileName.data(),
                    static_cast<int>(recipe.purpose.size()), recipe.purpose.data(), recipe.loops ? " (loops)" : "");
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = SOUNDGEN_DEFAULT_OUT;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (argument == "--help" || argument == "-h") {
            PrintUsage();
            return 0;
        } else {
            std::fprintf(stderr, "soundgen: unknown argument '%s'\n", argv[i]);
            PrintUsage();
            return 2;
        }
    }
    if (!SoundGen::WriteAllClips(out)) return 1;
    std::printf("soundgen: wrote %zu clips to %s\n", SoundGen::AllClips().size(), out.string().c_str());
    return 0;
}
