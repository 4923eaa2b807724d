// sounds/: every sound as the game plays it.
#include "gallery/gallery.h"
#include "platform/storage/assets.h"

namespace ib::tools {
namespace {

const Sheet kSounds("sounds", [](Gallery& gallery) {
    using enum std::filesystem::copy_options;
    std::filesystem::copy(packageFolder() / "sounds", gallery.folder() / "sounds", recursive | overwrite_existing);
});

} // namespace
} // namespace ib::tools
