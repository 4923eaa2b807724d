// The configuration document: any document sets what it holds soundly and leaves the rest at its defaults.
#include "fuzz/reader_run.h"
#include "platform/core/world.h"
#include "services/config_companion.h"
#include "services/game_configs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ib::fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ib;
    const std::string_view document = fuzz::bytesOf(data, size);
    const fuzz::ReaderRun run("data/allcommon.xml", document);
    gameConfigs* configs = nullptr;
    world().build([&] {
        // With its companion, as the game has them.
        Object& object = world().add("GameConfigs2015");
        configs = &object.add<gameConfigs>();
        object.add<GameConfigs2015>();
    });
    guarded([&] {
        configs->xmlparseNSetData(document);
        for (const char* page : {gameConfigs::MENU_page, gameConfigs::LEVELCOMPLETE_page, gameConfigs::OTHER_page})
            configs->runActions(page, 3, 1);
    });
    return 0;
}
