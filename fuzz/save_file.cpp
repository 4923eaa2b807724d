// The save file: any file is loaded, or kept aside with the record reset, and what is saved afterwards loads again.
#include "accounts/save_file.h"
#include "fuzz/reader_run.h"
#include "platform/storage/files.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ib::fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ib;
    const fuzz::ReaderRun run("none", {});
    replaceFile(SaveLoadManager::GetFilePath(), fuzz::bytesOf(data, size));
    SaveLoadManager::LoadGame();
    const SaveData loaded = SaveData::Instance;
    SaveLoadManager::SaveGame();
    SaveLoadManager::LoadGame();
    if (SaveData::Instance.UserCoins != loaded.UserCoins || SaveData::Instance.username != loaded.username ||
        SaveData::Instance.avatarPicPath != loaded.avatarPicPath) {
        __builtin_trap();
    }
    return 0;
}
