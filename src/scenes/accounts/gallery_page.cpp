// The gallery: a poster of each arena, with two robots squaring up in it.
#include "accounts/gallery.h"
#include "art/arenas.h"
#include "art/robots.h"
#include "platform/graphics/camera.h"
#include "platform/storage/settings.h"
#include "scenes/accounts/account_pages.h"
#include "scenes/kit/kit.h"
#include "services/game_configs.h"
#include "shell/scene_loader.h"

namespace ib {
namespace {

// The same 16:9 shape as the posters of 1024 by 576, so they shrink without being stretched.
constexpr Vec2 kThumbnail{320, 180};
constexpr int kColumns = 3;

// Sets up one arena as a small scene to be drawn as a still: the arena, two robots on guard on
// either side of the middle, and a camera.
void buildPoster(Object& still, int arena) {
    buildArena(still, arena);
    for (const int side : {-1, 1}) {
        // Each arena takes the next two robots: arena 0 shows 0 and 1, arena 1 shows 2 and 3. The
        // remainder starts over when the robots run out.
        const int robot = (2 * arena + (side > 0)) % art::kRobotCount;
        Object& model = still.addChild("Robot", {1.05f * side, -1, 0});
        model.localRotation = fromEuler({0, -118.f * side, 0});
        // Models are numbered in runs of kModeCount for each robot; this takes the one at offset 2
        // in the robot's run.
        art::poseOnGuard(art::buildRobot(model, robot * art::kModeCount + 2));
    }
    // The camera stands at -1.3, 0 or 1.3 by turns, so neighbouring posters differ in angle;
    // lookAt keeps them all aimed at the same point.
    auto& camera = still.addChild("Camera", {(arena % 3 - 1) * 1.3f, -0.1f, -3.8f}).add<Camera>();
    camera.object().lookAt({0, 0.35f, 0});
    camera.fieldOfView = 48;
}

/// Shared by every menu scene, so that each is drawn once.
const std::vector<PicturePtr>& posters() {
    // Filled on the first call and kept for the rest of the run. The order is that of the arenas,
    // which addGallery relies on when it indexes the list.
    static const auto pictures = [] {
        std::vector<PicturePtr> made;
        for (int arena = 0; arena < kArenaCount; ++arena) {
            made.push_back(stagedPicture(1024, 576, [arena](Object& still) { buildPoster(still, arena); }));
        }
        return made;
    }();
    return pictures;
}

void configureLinks() {
    const std::string site = settings().text("gallerySite");
    // A list that has entries is left alone, or every new menu scene would add the links once
    // more. The pointer is tested before it is used.
    if (site.empty() || !gameConfigs::mee || !gameConfigs::mee->Allgalleryimagelinks.empty()) return;
    for (int number = 1; number <= kArenaCount; ++number) {
        // Files count from 1 while the list counts from 0: the link at index 0 ends in 1.png.
        gameConfigs::mee->Allgalleryimagelinks.push_back(fmt::format("{}/{}.png", site, number));
    }
}

void addLargeView(Object& canvas, Gallerypage& page) {
    Object& view = kit::group(canvas, "Galleryimageset");
    view.add<Galleryimageset>();
    page.Imageset = view;
    kit::dim(view, 0.9f);
    // Starts without a picture, at the full size of a poster.
    page.Showimge = kit::framedPicture(view, "Showimge", nullptr, {{0, 0}, {1024, 576}}, theme::Cyan);
    kit::iconButton(view, "close", {.at = {564, 260}, .size = 56}, HANDLER(page, Closeimageset));
    page.Downloadbtn = kit::iconButton(view, "link", {.at = {564, -260}, .size = 56, .look = kit::Primary},
                                       HANDLER(page, Saveimagenow))
                           .object();
}

} // namespace

// Builds the page on a canvas of its own and puts the button that opens it at spot, on the main
// page. The large view comes after the grid, beside the page and not inside it.
void addGallery(Object& spot) {
    Object& canvas = addCanvas("GalleryCanvas", kProfileOrder);
    auto& page = kit::page(canvas, "Gallerypage").add<Gallerypage>();
    kit::backdrop(page.object(), theme::Violet);
    kit::header(page.object(), "gallery", HANDLER(page, backBtnClick));
    page._Allimages = posters();
    configureLinks();

    Object& grid = kit::group(page.object(), "Thumbnails", {0, -42});
    // A cell is 16 larger than its thumbnail, 336 by 196, which leaves the gap between pictures.
    grid.add<GridLayout>(kThumbnail + 16.f, kColumns).centred = true;
    for (int i = 0; i < kArenaCount; ++i) {
        Image& thumbnail = kit::framedPicture(grid, fmt::format("Picture{}", i + 1), posters()[i], {{}, kThumbnail});
        // The image's parent is its frame; shade, title and tap area go there, as siblings of the
        // picture.
        Object& frame = *thumbnail.object().parent();
        kit::block(frame, "Shade", {{0, -68}, {kThumbnail.x - 4, 30}}, withAlpha(theme::Night, 0.85f)).gradient =
            Image::Gradient{.end = withAlpha(kWhite, 0), .horizontal = true};
        kit::label(
            frame, arenaName(i),
            {.at = {-146, -68}, .size = {292, 0}, .style = theme::Overlay, .align = Align::Left, .fontSize = 18});
        // Pictures are numbered from 1 here, as in the links: the first thumbnail passes 1.
        kit::tappable(frame, kThumbnail, HANDLER_WITH(page, Selectimagenow, i + 1));
        // Added in the order of the arenas, so index i is the thumbnail of posters()[i].
        page._Allimagesthumbnails.push_back(thumbnail);
    }
    addLargeView(canvas, page);

    auto& entry = kit::group(spot, "Gallerypopup").add<Gallerypopup>();
    kit::iconButton(entry.object(), "picture", {.caption = "gallery"}, HANDLER(entry, OpenGallerpage));
}

} // namespace ib
