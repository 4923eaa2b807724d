// Gallery: what a sheet is drawn with. Each sheet is a file of this folder, and gets a fresh engine:
//     const Sheet kRobots("robots", [](Gallery& gallery) { gallery.saveSheet("robots", 9, cells); });
#pragma once

#include "common/workbench.h"
#include "desktop/offscreen.h"

namespace ib::tools {

class Gallery {
public:
    struct Cell {
        PicturePtr picture; ///< Of any kind: pixels, painted or staged.
        std::string caption;
    };

    Gallery(std::filesystem::path folder, Offscreen& renderer) : folder_(std::move(folder)), renderer_(renderer) {}

    /// The sheet that plays the game itself, and so brings its own engine.
    static constexpr const char* kScreens = "screens";

    const std::filesystem::path& folder() const { return folder_; }
    Offscreen& renderer() const { return renderer_; }

    /// The world as it is now.
    PicturePtr shoot(int width, int height);
    /// Writes NAME.png.
    void save(const std::string& name, const PicturePtr& picture);
    /// Writes the cells in rows, each with as much room as the largest needs.
    void saveSheet(const std::string& name, int columns, const std::vector<Cell>& cells,
                   Color background = rgb(0x1b2432));

    /// Of the screens, as the text table's header names it; empty for each in a folder of its own.
    std::string language;

private:
    std::filesystem::path folder_;
    Offscreen& renderer_;
};

using Sheet = Job<Gallery>;

} // namespace ib::tools
