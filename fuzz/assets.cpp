// The asset files of robots and arenas: any file makes its robot or arena, or is refused with the field at fault.
#include "art/arenas.h"
#include "art/asset_file.h"
#include "art/robots.h"
#include "fuzz/reader_run.h"
#include "platform/core/world.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ib::fuzz::quietLog();
    return 0;
}

/// The first byte chooses the file that the rest replaces.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ib;
    if (size == 0) return 0;
    const bool robot = data[0] % 2 == 0;
    const fuzz::ReaderRun run(robot ? "robots/boyanepote.json" : "arenas/hangar.json",
                              fuzz::bytesOf(data + 1, size - 1));
    try {
        world().build([&] {
            Object& parent = world().add("Parent");
            if (robot) {
                art::buildRobot(parent, 0);
            } else {
                buildArena(parent, 0);
            }
        });
    } catch (const art::AssetError&) {
        // Refused, with the file and the field named: what a broken file should give.
    }
    return 0;
}
