/*
 * Builds a button that leads to other games, in one of two ways. When the settings give a document
 * or a page address, the button opens a list on a canvas of its own, which a loader fills from the
 * row template handed to it. Otherwise the button goes to the exit page's handler. hasMoreGames
 * tells whether either way has something to offer; addMoreGames doesn't repeat the test for the
 * second way, so the caller asks first.
 */
#include "scenes/more_games.h"

#include "art/icons.h"
#include "platform/device/links.h"
#include "platform/storage/settings.h"
#include "scenes/kit/kit.h"
#include "scenes/shell_parts.h"
#include "services/config_companion.h"
#include "services/exit_page.h"
#include "services/game_list.h"
#include "services/icon_looks.h"

namespace ib {
namespace {

constexpr Vec2 kRowSize{840, 136};

/// Gives the button back when the list closes.
class GameListPage : public Moregamespopup {
public:
    Ref<Object> opener;

    // The base closes the list before the button returns. The opener has to be set by then, which
    // addGameList does as it builds the page.
    void backClose() override {
        Moregamespopup::backClose();
        opener->show();
    }
};

void buildGameRow(Object& row) {
    constexpr int kStars = 5;
    constexpr float kStarSide = 30;
    auto& game = row.add<GameAttributes>();
    kit::panel(row, "Plate", {.size = kRowSize, .surface = kit::Surface::Inset});
    game.Icon = kit::framedPicture(row, "Icon", nullptr, {.at = {-352, 0}, .size = {104, 104}});
    game.featureGraphic = kit::framedPicture(row, "Feature", nullptr, {.at = {300, 0}, .size = {208, 104}});
    game.GameName = kit::text(row, "GameName", "",
                              {.at = {-276, 22}, .size = {448, 0}, .style = theme::Heading, .align = Align::Left});
    // Gold stars over dark ones; the fill shows the rating, half stars too.
    const kit::Box stars{.at = {-276 + kStars * kStarSide / 2, -26}, .size = {kStars * kStarSide, kStarSide}};
    // The box is centred on -276 + 5 * 30 / 2 = -201 and 150 wide, so the stars start at -276, in
    // line with the name above them.
    kit::picture(row, "Unrated", art::iconRow("star_plain", kStars), stars).color = rgb(0x39475e, 0.85f);
    game.Stars = kit::picture(row, "Stars", art::iconRow("star", kStars), stars);
    game.Stars->fit = Image::Fit::Stretch;
    // Until a rating raises the fill, just the dark stars show.
    game.Stars->fillAmount = 0;
    // The whole row is the button; the arrow says so.
    Object& open = kit::group(row, "Open");
    kit::icon(open, "forward", {156, 0}, 32, theme::Cyan);
    kit::tappable(open, kRowSize, HANDLER(game, OnGameClick));
    game.Opener = open;
}

Object& addOpener(Object& parent, Handler handler) {
    Object& button =
        kit::iconButton(parent, "cards", {.caption = "other games", .name = "MoreGameButton"}, std::move(handler))
            .object();
    // Its flip catches the eye.
    if (Object* icon = button.find("Icon")) icon->add<type2script>();
    return button;
}

bool hasGameList() {
    return !settings().text("moreGamesDocument").empty() || !settings().text("moreGamesPage").empty();
}

void addGameList(Object& parent) {
    Object& canvas = addCanvas("MoreGames", kLoadingOrder - 1);
    auto& loader = canvas.add<XmlLoader>();
    loader.documentUrl = settings().text("moreGamesDocument");
    loader.moreGamesUrl = settings().text("moreGamesPage");
    loader.rowTemplate = buildGameRow;
    loader.MoreGameButton = addOpener(parent, HANDLER(loader, OnMoreButtonClick));
    loader.MoreGameButton->setShown(canOpenLink(loader.moreGamesUrl));

    Object& popup = kit::popup(canvas, "MoreGamePanel", "other games", {.size = {928, 600}});
    popup.hide();
    auto& page = popup.add<GameListPage>();
    // Copied from the loader, so the button must have been made before this.
    page.opener = loader.MoreGameButton;
    loader.MoreGamePanel = popup;
    loader.BackButton = kit::closeButton(popup, HANDLER(page, Close)).object();
    // Cells are 856 by 152, which leaves 16 between rows and fits the list's width of 880.
    loader.MoreGameList =
        kit::scrollList(popup, "MoreGameList", {.at = {0, -36}, .size = {880, 496}}, kRowSize + Vec2{16}).content;
}

} // namespace

bool hasMoreGames() {
    const auto& links = GameConfigs2015::allMoregamesLinkData;
    // The test for empty comes first, because front() on an empty list is undefined.
    return hasGameList() || (!links.empty() && canOpenLink(links.front()));
}

void addMoreGames(Object& parent) {
    if (hasGameList()) {
        addGameList(parent);
    } else {
        // The handler is bound to the object behind obj, so the exit page must exist before this
        // runs.
        addOpener(parent, HANDLER(*ExitPageImage::obj, showMoreGames));
    }
}

} // namespace ib
