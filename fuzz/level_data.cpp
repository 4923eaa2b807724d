// The level data: any document gives each level its values, or leaves a broken level out, and never stops the game.
#include "fuzz/reader_run.h"
#include "menus/level_select.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ib::fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ib;
    const fuzz::ReaderRun run("data/Levelsdata.xml", fuzz::bytesOf(data, size));
    for (const int level : {1, 2, 45, 90, 0, -1}) {
        Selectlevel::Selectedlevelbyuser = level;
        Selectlevel::Getdatavalues();
        Selectlevel::GetindexofAIplayer(level);
        Selectlevel::GetAIplayerHelathNow(level);
        Selectlevel::prizeOf(level);
    }
    Selectlevel::arenaScene();
    return 0;
}
