// Fuzz target for bulletin files: any file content gives one bulletin or a logged refusal.
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "campaign/hub/BulletinControl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::Quiet();
    const std::filesystem::path& root = fuzz_support::ContentRoot();
    fuzz_support::WriteFile(root / "Bulletins" / "Fuzz.txt", fuzz_support::Text(data, size));
    std::shared_ptr<game::Bulletin> bulletin = game::BulletinControl::LoadBulletinFile("Bulletins/Fuzz");
    if (bulletin) {
        // What the board shows of it.
        if (bulletin->bulletinTitle) game::BulletinControl::Localized(*bulletin->bulletinTitle);
        if (bulletin->imageResourcePaths)
            for (const std::string& path : *bulletin->imageResourcePaths)
                if (path.empty()) continue;
    }
    return 0;
}
