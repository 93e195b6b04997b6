// Language files: any bytes in a language's file are read as translations, or refused with a
// status that says why; a loaded file always holds at least one translation.
#include "support/FuzzContent.h"

#include "localization/LanguageFile.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<FuzzSupport::ScratchContent> g_content;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::QuietLog();
    g_content = std::make_unique<FuzzSupport::ScratchContent>(FuzzSupport::ScratchContent::Start::Empty);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    g_content->Write("resources/Languages/xx.json", FuzzSupport::Bytes(data, size));
    const MultiLanguage::LanguageFile file = MultiLanguage::LanguageFile::Read("xx");
    using Status = MultiLanguage::LanguageFile::Status;
    if ((file.status == Status::Loaded) == file.entries.empty()) {
        std::fprintf(stderr, "a language file's status and its entries disagree\n");
        std::abort();
    }
    return 0;
}
