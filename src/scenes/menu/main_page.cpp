// The main page: the player's plate and wallet along the top, shortcuts on the left, the modes on the right.
#include "scenes/menu/menu_scene.h"

#include "art/arenas.h"
#include "art/flags.h"
#include "art/robots.h"
#include "menus/level_map.h"
#include "menus/level_select.h"
#include "menus/main_menu.h"
#include "modes/energy.h"
#include "platform/storage/preferences.h"
#include "scenes/energy_view.h"
#include "scenes/live_text.h"
#include "scenes/map/chapters.h"
#include "scenes/robot_pictures.h"
#include "scenes/unlock_popup.h"
#include "shell/localisation.h"
#include "shell/robot_slot.h"
#include "shell/scene_effects.h"
#include "shell/wallet.h"

namespace ib {
namespace {

constexpr float kTopRowY = -52;
constexpr float kCardsWidth = 480;
constexpr Vec2 kTileSize{232, 128};
constexpr float kShortcutPitch = 108;

// A chip call returns the chip's text, and its plate is the parent. The parent is not tested, so
// pass only a text that has one.
Object& plateOf(Text& chip) {
    return *chip.object().parent();
}

void addNamePlate(MenuScene& scene, Object& corner) {
    constexpr Vec2 kSize{288, 72};
    gameSelection& menu = scene.menu;
    Object& plate =
        kit::panel(corner, "Name plate", {{theme::Margin + kSize.x / 2, kTopRowY}, kSize, kit::Surface::Glass})
            .object();
    kit::tappable(plate, kSize, HANDLER(menu, Showprofilepage));
    // The same picture is remembered by the update below, which uses it to tell whether the avatar
    // still shows the chosen robot.
    scene.avatar = &kit::framedPicture(plate, "Avatar", art::robotPortrait(selectedRobotSlot()), {{-108, 0}, {60, 60}},
                                       theme::Cyan);
    scene.avatar->object().add<WhileShown>([avatar = scene.avatar, robot = scene.avatar->picture]() mutable {
        // The closure remembers the last portrait that it set. While the avatar still shows that
        // one, it follows the selected robot. Once other code sets a different picture the
        // comparison fails and the avatar is left alone, until that very portrait is put back.
        if (avatar->picture == robot) avatar->picture = robot = art::robotPortrait(selectedRobotSlot());
    });
    menu.Playername = kit::text(plate, "Playername", "",
                                {.at = {-66, 14}, .size = {200, 0}, .style = theme::Strong, .align = Align::Left});
    menu.Playerflagimg = kit::picture(plate, "Flag", nullptr, {{-51, -16}, {30, 21}});
    menu.AllCountryFlags = allFlags();
    kit::label(plate, "profile", {.at = {-26, -16}, .size = {160, 0}, .style = theme::Caption, .align = Align::Left});
}

void addWallet(MenuScene& scene, Object& corner) {
    gameSelection& menu = scene.menu;
    Button& options =
        kit::iconButton(corner, "gear", {.at = {-62, kTopRowY}, .size = 60}, HANDLER(menu, optionsBtnClick));
    // Its gear turns slowly, as the machines on the stage do.
    if (Object* gear = options.object().find("Icon")) gear->add<fanRotate>(Vec3{0, 0, -24});
    // Gold also changes under popups that leave this page open.
    menu.goldCount = live(kit::chip(corner, "Gold", "coin", {-184, kTopRowY}, 152),
                          [] { return std::to_string(storeManager::getGold()); });
    // Diamonds and score are plain texts, unlike gold and trophies: they change when something
    // writes to them through these pointers.
    menu.diamondsCount = kit::chip(corner, "Diamonds", "diamond", {-322, kTopRowY}, 100);
    menu.candiesCount = kit::chip(corner, "Score", "medal", {-446, kTopRowY}, 124);
    Text& trophies = live(kit::chip(corner, "Trophies", "trophy", {-576, kTopRowY}, 112),
                          [] { return std::to_string(prefs().getInt(storeManager::Totaltrophieswon)); });
    // These pointers lead to whole plates and not to the numbers on them, so that whoever uses
    // them gets the bar with its icon.
    scene.goldBar = &plateOf(*menu.goldCount);
    scene.trophyBar = &plateOf(trophies);
    scene.energyBar = &addEnergyPanel(corner, {-792, kTopRowY}, scene.popups).object();
}

/// Shows where the campaign stands: the next level, its chapter's arena and its opponent.
Button& addCampaignCard(gameSelection& menu, Object& cards) {
    constexpr Vec2 kSize{kCardsWidth, 240};
    // The cap keeps the level valid after the campaign is finished, when the highest unlocked
    // level can lie past the last one. The level is read once, so the picture, opponent and
    // caption keep it until the page is built again.
    const int level = std::min(Levelshandler::highestUnlocked(), Levelshandler::kCampaignLevels);
    const Chapter& chapter = chapters().at(Levelshandler::chapterOf(level));

    Image& view = kit::framedPicture(cards, "Campaign", arenaPicture(chapter.arena), {{0, 136}, kSize}, theme::Amber);
    view.gradient = Image::Gradient{.end = kWhite, .start = rgb(0x101318), .horizontal = true};
    // The frame, not the picture inside it, is the card: the words, the opponent and the tap area
    // all hang from it.
    Object& card = *view.object().parent();
    kit::picture(card, "Opponent", art::robotFigure(Selectlevel::GetAIplayernow(level)), {{140, 2}, {174, 232}})
        .mirrored = true;

    kit::label(card, "campaign", {.at = {-212, 76}, .size = {290, 0}, .style = theme::Title, .align = Align::Left});
    kit::label(
        card, chapter.key,
        {.at = {-212, 34}, .size = {270, 0}, .style = theme::Overlay, .align = Align::Left, .color = chapter.color});
    // Counts finished levels, one fewer than the highest unlocked: level 1 gives 0, and one past
    // the last level gives 1. The cast applies before the division, which would otherwise drop the
    // fraction.
    kit::bar(card, "Progress", {{-92, -2}, {240, 10}}, theme::Amber).fillAmount =
        float(Levelshandler::highestUnlocked() - 1) / Levelshandler::kCampaignLevels;

    // The whole card is the button; this only looks like one.
    Button& play = kit::button(card, "play", {.at = {-92, -64}, .look = kit::Primary, .icon = "play"}, {});
    // Its handler is empty, so it is switched off and the card's own handler, set at the end, does
    // the work.
    play.setEnabled(false);
    kit::pulse(play.object(), 0.03f);
    Text& caption = *play.object().getBelow<Text>();
    // The caption was made from a language key. Its translator is turned off so that it cannot
    // write "play" over the level text set below.
    caption.object().get<setLanguageText>()->setEnabled(false);
    live(caption, [level] { return localised("Level {}", level); });
    return kit::tappable(card, kSize, HANDLER(menu, Campain_Click));
}

// What a caller may need to change later. Both are references to parts that live under the cards,
// so they hold only as long as those do.
struct Tile {
    Button& button;
    Text& label;
};

Tile addTile(Object& cards, const ModeLook& look, Vec2 at, Handler handler) {
    // A locked tile is dimmed: the plate under it and the words on it stay apart from it, and so stay legible.
    kit::panel(cards, "Plate", {at, kTileSize});
    // The label below is added to the cards and not to this panel, so a caller that dims the tile
    // must fade the label separately, as the duel war tile does.
    Object& tile = kit::panel(cards, look.key, {at, kTileSize, kit::Surface::Lit, look.color}).object();
    kit::glow(tile, {{56, 16}, {150, 110}}, withAlpha(look.color, 0.35f));
    kit::icon(tile, look.icon, {60, 18}, 68, look.color);
    Text& label = kit::label(
        cards, look.key,
        {.at = at + Vec2{-100, -38}, .size = {200, 0}, .style = theme::Heading, .align = Align::Left, .fontSize = 24});
    return {kit::tappable(tile, kTileSize, std::move(handler)), label};
}

/// Lies over the mode's tile.
Object& addLock(Object& cards, Mode mode, Vec2 at, Handler handler) {
    // The group has a tap area of the tile's full size, so the caller can give a locked mode its
    // own response. Add it after the tile, so that it comes later among the cards.
    Object& lock = kit::group(cards, fmt::format("{} lock", lookOf(mode).key), at);
    kit::icon(lock, "lock", {-86, 36}, 28, theme::Amber);
    // The level is asked for again by the live text, and not fixed when the lock is made.
    live(kit::text(
             lock, "Unlock level", "",
             {.at = {-100, 4}, .size = {120, 0}, .style = theme::Caption, .align = Align::Left, .color = theme::Amber}),
         [mode] { return localised("Level {}", unlockLevel(mode)); });
    kit::tappable(lock, kTileSize, std::move(handler));
    return lock;
}

void addModeTiles(gameSelection& menu, Object& cards) {
    // Centres of a two by two grid. Tiles 232 wide at x -124 and 124 leave a gap of 16 and end at
    // -240 and 240, the full width of the cards. Rows 144 apart leave 16 as well, and so does the
    // campaign card, which ends at y 16 where the first row begins at 0.
    constexpr Vec2 kOnline{-124, -64}, kTournaments{124, -64}, kDuelWar{-124, -208}, kDaily{124, -208};

    const Tile online = addTile(cards, lookOf(Mode::Online), kOnline, HANDLER(menu, Multiplayerclick));
    menu.Multiplayerbtn = online.button;
    menu._Multiplayertext = online.label;
    menu._Multiplayerlock = addLock(cards, Mode::Online, kOnline, HANDLER(menu, Showmultiplayer));

    const Tile tournaments = addTile(cards, lookOf(Mode::Tournaments), kTournaments, HANDLER(menu, tournmentClick));
    menu.Tournamentbtn = tournaments.button;
    menu._Tournnmenttext = tournaments.label;
    menu._Tournamentlock = addLock(cards, Mode::Tournaments, kTournaments, HANDLER(menu, Showtournament));

    const Tile duelWar = addTile(cards, lookOf(Mode::DuelWar), kDuelWar, HANDLER(menu, Duelwarpageopen));
    // This lock is settled when the page is built: it exists only if the mode is locked now, and
    // the menu gets no pointer to it. Tile and lock share one handler, so a tap leads to the same
    // place either way.
    if (!isUnlocked(Mode::DuelWar)) {
        duelWar.button.interactable = false;
        duelWar.label.color.a = 0.5f;
        addLock(cards, Mode::DuelWar, kDuelWar, HANDLER(menu, Duelwarpageopen));
    }
    // These two locks are always built, because the menu keeps pointers to them and can show or
    // hide them later. Only their first state is set here.
    menu._Multiplayerlock->setShown(!isUnlocked(Mode::Online));
    menu._Tournamentlock->setShown(!isUnlocked(Mode::Tournaments));

    // The daily challenge gets its look on the spot and has no lock.
    addTile(cards, {"daily challenge", "calendar", theme::Green}, kDaily, HANDLER(menu, dailyChallengeClick));
}

/// At the robot's feet: its name, and the way into the garage.
Button& addRobotPlate(gameSelection& menu, Object& edge) {
    constexpr Vec2 kSize{440, 72};
    Object& plate = kit::panel(edge, "Robot plate", {{-204, 64}, kSize, kit::Surface::Glass}).object();
    // Name and health look up the selected slot themselves, so a robot chosen in the garage shows
    // up here without this page being told.
    live(kit::text(plate, "Robot name", "",
                   {.at = {-200, 14}, .size = {216, 0}, .style = theme::Strong, .align = Align::Left}),
         [] { return fullNameOfSlot(selectedRobotSlot()); });
    kit::icon(plate, "heart", {-190, -16}, 20, theme::Cyan);
    live(
        kit::text(
            plate, "Robot health", "",
            {.at = {-174, -16}, .size = {180, 0}, .style = theme::Caption, .align = Align::Left, .color = theme::Cyan}),
        [] { return localised("Health {}", healthOfSlot(selectedRobotSlot())); });
    return kit::button(plate, "garage", {.at = {120, 0}, .size = {184, 56}, .icon = "wrench"},
                       HANDLER(menu, upgradeBtnClick));
}

} // namespace

// Works out the next free place from the number of children: the first spot is at 0, the second at
// -108, the third at -216. Any other child put into the group would push later spots down. The
// group must exist, so addMainPage has to run first.
Object& addShortcutSpot(MenuScene& scene) {
    const float y = -kShortcutPitch * float(scene.shortcuts->children().size());
    return kit::group(*scene.shortcuts, "Shortcut", {0, y});
}

// Fills the places in MenuScene that later builders use, among them the shortcut group and the
// garage and campaign buttons, so it must run before them.
void addMainPage(MenuScene& scene) {
    gameSelection& menu = scene.menu;
    Object& page = menu.object();
    kit::vignette(page);

    Object& top = kit::group(page, "Top bars");
    addNamePlate(scene, kit::anchor(top, kit::TopLeft));
    addWallet(scene, kit::anchor(top, kit::TopRight));
    kit::slideIn(top, {0, 60});

    // The first spot is at y 196 and the fifth at -236, four steps of 108 lower.
    scene.shortcuts = &kit::group(kit::anchor(page, kit::Left), "Shortcuts", {80, 196});
    kit::slideIn(*scene.shortcuts, {-100, 0});

    // Half the cards' width and one margin inwards, so that the right edge of the cards stands one
    // margin from the screen edge.
    Object& cards = kit::group(kit::anchor(page, kit::Right), "Modes", {-theme::Margin - kCardsWidth / 2, -28});
    scene.campaignButton = &addCampaignCard(menu, cards);
    addModeTiles(menu, cards);
    kit::slideIn(cards, {160, 0});

    scene.garageButton = &addRobotPlate(menu, kit::anchor(page, kit::Bottom));
    // The shortcuts and the robot plate are left out, so whatever is done through this list does
    // not reach them.
    menu.Allobjs = {top, cards};
}

} // namespace ib
