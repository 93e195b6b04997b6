/*
 * Provides the disk and process state that fuzz targets run on, and ends the run when a rule is
 * broken. Temporary folders own what is written in them; ScratchContent builds on one to point
 * resource lookups at a root the target can fill, and clears the cache after each write so the
 * next load reads the new bytes.
 */
#include "support/FuzzContent.h"

#include "platform/base/Log.h"
#include "platform/base/ResetHooks.h"
#include "platform/core/Resources.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace FuzzSupport {
namespace {

// Links every entry of `from` into `to`; the folders named in `descend` are made real and
// filled the same way one level down, so files can be added to them.
void LinkEntries(const std::filesystem::path& from, const std::filesystem::path& to, bool descend) {
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
        const std::filesystem::path name = entry.path().filename();
        // The nested call does not descend, so folders inside these two are linked whole. A fuzzed
        // file needs a name of its own here, since writing to a linked name would follow the link
        // to the shipped file.
        if (descend && (name == "scenes" || name == "resources")) {
            std::filesystem::create_directories(to / name);
            LinkEntries(entry.path(), to / name, false);
        } else {
            std::filesystem::create_symlink(entry.path(), to / name);
        }
    }
}

}  // namespace

const std::filesystem::path& ShippedContent() {
    static const std::filesystem::path root = PATHWELL_CONTENT_DIR;
    return root;
}

void QuietLog() {
    if (std::getenv("PATHWELL_FUZZ_LOG")) return;
    Engine::Log::SetSink([](std::string_view) {});
}

void FreshState() { Engine::ResetHooks::RunAll(); }

void Fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing brings buffered write errors to light here; a failed open also ends in this branch.
    if (!out.flush()) Fail("cannot write " + file.string());
}

TemporaryFolder::TemporaryFolder(const std::filesystem::path& parent) {
    // mkdtemp replaces the X's in place, so the string must be writable and afterwards holds the
    // real name.
    std::string pattern = (parent / "pathwell-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) Fail("cannot create a temporary folder from " + pattern);
    _path = pattern;
}

std::unique_ptr<TemporaryFolder> MemoryFolder() {
    const std::filesystem::path memory = "/dev/shm";
    std::error_code ignored;
    return std::filesystem::is_directory(memory, ignored) ? std::make_unique<TemporaryFolder>(memory)
                                                          : std::make_unique<TemporaryFolder>();
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // Links are removed without being followed, so linked content stays; errors are dropped
    // because a destructor must not throw.
    std::filesystem::remove_all(_path, ignored);
}

ScratchContent::ScratchContent(Start start) {
    if (start == Start::WithShippedContent) LinkEntries(ShippedContent(), Root(), true);
    Engine::Resources::SetContentRoot(Root());
}


void ScratchContent::Write(const std::filesystem::path& relativePath, std::string_view bytes) const {
    WriteFile(Root() / relativePath, bytes);
    Engine::Resources::ClearCache();
}

}  // namespace FuzzSupport
