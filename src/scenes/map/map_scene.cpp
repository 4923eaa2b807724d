#include "scenes/map/map_scene.h"

#include "art/arenas.h"
#include "menus/level_nodes.h"
#include "menus/level_select.h"
#include "menus/paged_levels.h"
#include "platform/ui/control.h"
#include "scenes/guides.h"
#include "scenes/kit/kit.h"
#include "scenes/live_text.h"
#include "scenes/map/chapters.h"
#include "scenes/robot_pictures.h"
#include "scenes/shell_parts.h"
#include "scenes/unlock_popup.h"
#include "services/ad_facade.h"
#include "shell/wallet.h"

namespace ib {
namespace {

/// Holds the house banner, which is 72 high.
constexpr float kFooterHeight = 80;

constexpr int kStarsPerLevel = 3;

int starsWon() {
    int stars = 0;
    for (int level = 0; level < Levelshandler::kCampaignLevels; ++level) stars += Leveldetails::Getstarconunt(level);
    return stars;
}

void addHeader(Object& frame, Selectlevel& selection) {
    // The path scrolls on under the header: the bar is solid here, so no level shows through its title.
    kit::block(kit::anchor(frame, kit::Top), "Backing", {{0, -kit::kHeaderHeight / 2}, {4000, kit::kHeaderHeight}},
               theme::Night);
    const kit::Header header = kit::header(frame, "campaign", HANDLER(selection, Gotogameselection));
    kit::chip(header.right, "Gold", "coin", {-84, 0}).text = std::to_string(storeManager::getGold());
    kit::chip(header.right, "Stars", "star", {-264, 0}).text =
        fmt::format("{} / {}", starsWon(), Levelshandler::kCampaignLevels * kStarsPerLevel);
}

void addChapterTabs(Object& frame, Levelshandler& map) {
    constexpr float kPitch = 64;
    Object& tabs = kit::group(kit::anchor(frame, kit::Left), "Chapter tabs", {56, 120});
    for (int chapter = 0; chapter < Levelshandler::kChapters; ++chapter) {
        const Color color = chapters()[chapter].color;
        Image& tab =
            kit::disc(tabs, fmt::format("Chapter {}", chapter + 1), {0, -kPitch * float(chapter)}, 44, theme::Night);
        tab.edge = {2, color};
        Text& number =
            kit::text(tab.object(), "Number", std::to_string(chapter + 1), {.size = {40, 0}, .style = theme::Strong});
        const float y = Levelshandler::columnY(chapter);
        kit::tappable(tab.object(), {64, kPitch}, HANDLER_WITH(map, MoveLevelsetnow, int(y)));
        tab.object().add<WhileShown>([&tab, &number, &map, color, y] {
            const bool inView = std::abs(map.Chapterset->localPosition.y - y) < Levelshandler::kChapterHeight / 2;
            tab.color = inView ? color : withAlpha(theme::Night, 0.85f);
            number.color = inView ? theme::Night : color;
        });
    }
}

void addModeButtons(Object& frame, Levelshandler& map) {
    Object& column = kit::group(kit::anchor(frame, kit::Right), "Modes", {-80, 80});
    const auto add = [&](Mode mode, Handler handler) {
        if (!isUnlocked(mode)) return;
        const ModeLook look = lookOf(mode);
        kit::iconButton(column, look.icon, {.at = {0, -112 * float(mode)}, .size = 56, .caption = look.key},
                        std::move(handler));
    };
    add(Mode::Online, HANDLER(map, Multiplayerclick));
    add(Mode::Tournaments, HANDLER(map, Tournamentclick));
    add(Mode::DuelWar, HANDLER(map, Duelwarclick));
}

/// Once the player has had a look, an arrow tells that more chapters lie below.
/// A bar along the bottom, which the map scrolls under as it does under the header: the house banner sits on it, so
/// that it never covers a chapter's banner or a level.
void addFooter(Object& frame) {
    // Wider than any screen.
    constexpr float kWidth = 4000;
    Object& bottom = kit::anchor(frame, kit::Bottom);
    Image& bar = kit::block(bottom, "Footer", {{0, kFooterHeight / 2}, {kWidth, kFooterHeight}}, rgb(0x141c2a));
    bar.gradient = {.end = kWhite, .start = Color{0.6f, 0.6f, 0.6f, 1}};
    bar.object().add<Control>().size = {kWidth, kFooterHeight};
    kit::block(bottom, "Rule", {{0, kFooterHeight - 1}, {kWidth, 2}}, withAlpha(theme::Line, 0.8f));
}

void addSwipeHint(Levelshandler& map) {
    auto& spawner = map.object().addChild("Swipe hint").add<Instancelevelobj>();
    spawner.Isdelay = true;
    spawner.piece = [&map](Object& piece) {
        // In the middle of the footer, beside the house banner.
        Object& edge = kit::anchor(addCanvas("Swipe hint", 1, &piece), kit::Bottom);
        Object& arrow = kit::icon(edge, "down", {0, kFooterHeight / 2}, 32).object();
        kit::bob(arrow, {0, 6});
        kit::slideIn(arrow, {0, 24});
        piece.add<WhileShown>([&map, &arrow] {
            const bool atEnd =
                map.Chapterset->localPosition.y > Levelshandler::columnY(Levelshandler::kChapters - 2) + 100;
            arrow.setShown(!atEnd && BackNavController::Totalobjs.empty());
        });
    };
}

void buildMapScene() {
    addPageStack();
    Object& canvas = addCanvas("Level map");
    auto& selection = canvas.add<Selectlevel>();
    auto& map = canvas.add<Levelshandler>();
    map._Allcharimg = allRobotPortraits();
    for (const Chapter& chapter : chapters()) {
        map.Levelxps.insert(map.Levelxps.end(), Levelshandler::kLevelsPerChapter, chapter.experience);
    }

    Object& view = kit::group(canvas, "Levelset");
    selection.Levelset = view;
    // A house banner of the game's own, low on the left, clear of the nodes' path and of the mode buttons.
    view.add<NewBannerHandler>().bannerBottomLeft = true;
    kit::backdrop(view);
    // A finger that starts on a node and travels is a swipe, not a tap.
    view.add<DragArea>().fillScreen();
    map.Chapterset = kit::group(kit::group(view, "Below the header", {0, -kit::kHeaderHeight / 2}), "Chapterset",
                                {0, Levelshandler::columnY(0)});
    addChapters(map);

    Object& frame = kit::group(canvas, "Frame");
    addHeader(frame, selection);
    addFooter(frame);
    addChapterTabs(frame, map);
    addModeButtons(frame, map);
    addSwipeHint(map);

    addLevelPopup(canvas, selection);
    map._Enablebuttonpopupref = addUnlockPopup(canvas);
    addMapTour(frame, *canvas.find("Level1"), selection._Continuebtn->object());
    map._Loadingset = selection.Loadingset = addLoadingSet();
}

SceneDefinition::Steps prepareMapScene() {
    SceneDefinition::Steps steps;
    for (const Chapter& chapter : chapters()) steps.push_back([&chapter] { prepareArena(chapter.arena); });
    return steps;
}

} // namespace

SceneDefinition mapScene() {
    return {buildMapScene, prepareMapScene};
}

} // namespace ib
