// The saved-game text, as found in the preferences or a cloud copy: any bytes are applied to a
// fresh profile or refused as a whole. The date check agrees with the full read, and a profile
// that was read writes a text that reads back to the same text.
#include "support/FuzzContent.h"

#include "platform/app/PlayerPrefs.h"
#include "platform/core/Resources.h"
#include "platform/prefs/MemoryPreferences.h"
#include "profile/SaveGameText.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::QuietLog();
    Engine::Resources::SetContentRoot(FuzzSupport::ShippedContent());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace SaveGameText = UITemplate::SaveGameText;
    const std::string_view text = FuzzSupport::Bytes(data, size);
    FuzzSupport::FreshState();
    Engine::MemoryPreferences prefs;
    Engine::PlayerPrefs::Use(&prefs);

    std::string dateProblem;
    const bool dateRead = SaveGameText::ReadSaveDate(text, dateProblem).has_value();
    const SaveGameText::ReadResult read = SaveGameText::Read(text, "fuzz");
    if (dateRead != read.problem.empty()) FuzzSupport::Fail("the save date check and the full read disagree");
    if (read.problem.empty()) {
        const std::string written = SaveGameText::Write(*read.profile);
        const SaveGameText::ReadResult again = SaveGameText::Read(written, "written");
        if (!again.problem.empty()) FuzzSupport::Fail("a profile that was read writes a text that is refused");
        if (SaveGameText::Write(*again.profile) != written) FuzzSupport::Fail("a written text reads back to another text");
    }
    Engine::PlayerPrefs::Use(nullptr);
    return 0;
}
