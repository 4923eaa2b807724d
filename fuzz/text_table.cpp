// The text table: any table gives each text its entry, or the text itself, and never stops the game.
#include "fuzz/reader_run.h"
#include "platform/core/world.h"
#include "shell/localisation.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ib::fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ib;
    const fuzz::ReaderRun run("text/MultiLanguage.tsv", fuzz::bytesOf(data, size));
    world().build([] { world().add("languageSetup").add<languageSetup>(); });
    for (const char* text : {"play", "", "Campain_Click", "{} hours {} minutes"}) localised(text);
    if (languageSetup::langObj) languageSetup::langObj->setLanguage("German");
    return 0;
}
