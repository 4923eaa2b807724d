/*
 * Builds the page before a fight, where the two robots face each other behind a header, a card for
 * each fighter, and buttons to fight, change robot or take boosters. buildVersusPage puts a
 * Versuspage on a new root object, and the add functions fill its fields with what they create.
 * The order matters: Faceoffset and Versussetup come before the things that hang under them, and
 * opponentLooks gathers objects from earlier calls. The multiplayer and daily challenge flags are
 * read while building, so the mode must be settled by then.
 */
#include "art/arenas.h"
#include "art/flags.h"
#include "match/fight_button.h"
#include "match/match_controller.h"
#include "match/versus_page.h"
#include "menus/robot_display.h"
#include "modes/daily_challenge.h"
#include "platform/core/world.h"
#include "platform/graphics/camera.h"
#include "scenes/arena/arena_parts.h"
#include "scenes/camera_fit.h"
#include "scenes/energy_view.h"
#include "scenes/live_text.h"
#include "scenes/online/online_pages.h"
#include "scenes/robot_display.h"
#include "scenes/shell_parts.h"
#include "shell/page_animations.h"
#include "shell/scene_effects.h"
#include "shell/wallet.h"

namespace ib {

namespace {

const std::vector<std::string> kOpponentNames{
    "Anvil",   "Bolt",  "Brakkus", "Cinder",   "Crank",   "Dynamo",   "Ferrox", "Flint",  "Gasket", "Grinder",
    "Havoc",   "Ingot", "Jolt",    "Kilowatt", "Lockjaw", "Mallet",   "Nitro",  "Ohm",    "Piston", "Quake",
    "Ratchet", "Rivet", "Scrap",   "Slag",     "Sparks",  "Sprocket", "Tinker", "Torque", "Volta",  "Wrench"};

/// The robots stand in the arena itself, turned half to each other and half to the camera.
void addFaceOff(Versuspage& page) {
    // The camera hangs under Faceoffset and the robots under Versussetup, so hiding Versussetup
    // alone leaves the camera in place. Both fields must be set before this function is called.
    page.Camobj = page.Faceoffset->addChild("Camobj", {0, 0.35f, -4.9f});
    page.Camobj->localRotation = fromEuler({4, 0, 0});
    auto& camera = page.Camobj->add<Camera>();
    camera.isMain = true;
    fitToCanvas(camera, 45);

    const auto stand = [&](const char* name, const Corner& corner) -> Enablecharacters& {
        Object& place = page.Versussetup->addChild(name, {corner.sign * 1.6f, -1, 0});
        // Position and turn have opposite signs, which makes the two face each other: signs of -1
        // and 1 give x -1.6 turned by 112 degrees, and x 1.6 turned by -112.
        place.localRotation = fromEuler({0, -corner.sign * 112, 0});
        // Mirrored as in the fight, so that both open their chest to the camera.
        place.localScale.x = -corner.sign;
        return addRobotDisplay(place, Flourish::Intro);
    };
    stand("Playerdisplay", kPlayerCorner);
    Enablecharacters& opponent = stand("AIplayerdisplay", kOpponentCorner);
    opponent.IsAIplayerset = true;
    page._Enablecharacters = opponent;
}

void addHeader(Object& canvas, Versuspage& page, int arena, Object& popups) {
    Object& left = kit::anchor(canvas, kit::TopLeft);
    kit::iconButton(left, "back", {.at = {64, -56}}, HANDLER(page, Gotogameselection));
    const kit::TextOptions title{.at = {116, -44}, .size = {400, 0}, .style = theme::Title, .align = Align::Left};
    // Multiplayer takes precedence on the next line when both flags are set. The title is fixed
    // here, so a change of mode needs a new page.
    const char* contest = Dailychallengepage::Isdailychallenge ? "daily challenge" : "championship";
    page._championtitle = kit::label(left, storeManager::isMultiPlayer ? "multiplayer" : contest, title).object();
    page._levelnumberset = kit::group(left, "Levelnumberset");
    // The level number uses the title's options and so lies in the same place; the layout counts
    // on one being hidden while the other shows.
    page._Levelnumbertxt = kit::text(*page._levelnumberset, "Levelnumber", "", title);
    kit::label(left, arenaName(arena),
               {.at = {116, -80},
                .size = {400, 0},
                .style = theme::Overlay,
                .align = Align::Left,
                .color = theme::Cyan,
                .fontSize = 20});

    Object& right = kit::anchor(canvas, kit::TopRight);
    page._Cashtext = kit::chip(right, "Cashtext", "coin", {-116, -56});
    // Online play takes no energy, and counts its gold down itself.
    if (storeManager::isMultiPlayer) return;
    live(*page._Cashtext, [] { return std::to_string(storeManager::getGold()); });
    // Subtracting half the width keeps the panel's right edge 216 from the anchor, whatever its
    // size, and so to the left of the gold.
    addEnergyPanel(right, {-216 - kEnergyPanelSize.x / 2, -56}, popups);
}

// The piece starts fully transparent at firstScale, so it stays unseen until its tint is changed.
// At a scale of 3 the bolt of 240 measures 720.
Object& addEffectPiece(Object& canvas, const char* name, float firstScale) {
    Object& piece = kit::group(canvas, name, {0, 64});
    piece.localScale = {firstScale, firstScale, 1};
    piece.tint.a = 0;
    piece.add<UI_Control>();
    return piece;
}

void addVersusSign(Object& canvas, Versuspage& page) {
    page.vsbgimg = addEffectPiece(canvas, "vsbgimg", 0);
    kit::rays(*page.vsbgimg, {}, 460);
    page.Thunderimg = addEffectPiece(canvas, "Thunderimg", 3);
    kit::glow(*page.Thunderimg, {{}, {300, 380}}, rgb(0xff7a1a, 0.55f));
    kit::icon(*page.Thunderimg, "bolt", {}, 240, theme::Amber);
    page.vsimg = addEffectPiece(canvas, "vsimg", 4);
    kit::text(*page.vsimg, "VS", "VS", {.size = {280, 0}, .style = theme::Display, .fontSize = 120});
}

struct Card {
    Text* name;
    Image* flag;
    std::array<Text*, 3> figures;
};

// One function makes both cards, mirrored by corner.sign, with the flag outside the name. The
// figures are filled in the order of kFigures, which addCards relies on when it takes 0, 1 and 2
// as power, strike and damage.
Card addCard(Object& bottom, const Corner& corner) {
    // Must not grow beyond the three entries of Card::figures, since the loop below writes one
    // entry for each word.
    constexpr std::array kFigures{"power", "strike", "damage"};
    Object& panel = kit::panel(bottom, corner.sign < 0 ? "Playercard" : "Opponentcard",
                               {.at = {corner.sign * 452, 100},
                                .size = {312, 136},
                                .surface = kit::Surface::Glass,
                                .accent = corner.color})
                        .object();
    kit::slideIn(panel, {corner.sign * 320, 0});
    Card card{
        .name = &kit::text(
            panel, corner.sign < 0 ? "Playername" : "AIplayername", "",
            {.at = {corner.sign * 80, 36}, .size = {216, 0}, .style = theme::Heading, .align = corner.outward}),
        .flag = &addFlag(panel, {corner.sign * 114, 36}, 28),
    };
    kit::divider(panel, {0, 8}, 280, corner.color);
    for (std::size_t figure = 0; figure < kFigures.size(); ++figure) {
        const float x = 98 * (float(figure) - 1);
        card.figures[figure] = &kit::text(
            panel, "Figure", "", {.at = {x, -16}, .size = {92, 0}, .style = theme::Number, .color = corner.color});
        kit::label(panel, kFigures[figure], {.at = {x, -44}, .size = {98, 0}, .style = theme::Caption}).tracking = 0;
    }
    return card;
}

void addCards(Object& bottom, Versuspage& page) {
    const Card player = addCard(bottom, kPlayerCorner);
    page.Playernametext = player.name;
    page.Playerflagimage = player.flag;
    page.Assignplayerpower = player.figures[0];
    page.Assignplayerstrike = player.figures[1];
    page.Assignplayerdamage = player.figures[2];

    const Card opponent = addCard(bottom, kOpponentCorner);
    page.AIplayernametext = opponent.name;
    page.AIplayerflagimage = opponent.flag;
    page.AI_Assignplayerpower = opponent.figures[0];
    page.AI_Assignplayerstrike = opponent.figures[1];
    page.AI_Assignplayerdamage = opponent.figures[2];
}

// The badges share the centre of the set and start hidden, as does the set, so a held booster
// appears once both are shown. They are stored in the order of kBoosterLooks. The caller passes
// the place of the boosters button, so a badge lands on that spot.
void addHeldBoosters(Object& bottom, Versuspage& page, Vec2 at) {
    page._Selectedupgradeset = kit::group(bottom, "Selectedupgradeset", at);
    for (const PowerLook& look : kBoosterLooks) {
        Object& badge = kit::group(*page._Selectedupgradeset, look.name);
        Image& disc = kit::disc(badge, "Disc", {}, 64, theme::Night);
        disc.edge = {2, look.color};
        disc.shadow = {.blur = 16, .color = look.color};
        kit::icon(badge, look.icon, {}, 40, look.color);
        kit::label(badge, look.name, {.at = {0, -48}, .size = {152, 0}, .style = theme::Caption, .color = look.color})
            .tracking = 0;
        badge.hide();
        page._Selectedpowerups.push_back(badge);
    }
    page._Selectedupgradeset->hide();
}

/// "Get ready" and "Fight!" sweep in from the sides at the press of the fight button, over the robots' heads.
Object& addCallWords(Object& canvas) {
    Object& words = kit::group(canvas, "Callwords", {0, 290});
    auto& sweep = words.add<Introwordanim>();
    // A side of 1 is the right, -1 the left. The right holder stands at 717, and its right-aligned
    // word runs from 657 back to 257.
    const auto word = [&](std::size_t entry, const char* key, float side) {
        Object& holder = kit::group(words, key, {717 * side, 0});
        holder.add<UI_Control>();
        holder.tint.a = 0;
        // The holder stops near the edge; its word reaches in towards the middle.
        kit::label(holder, key,
                   {.at = {-side * 60, 0},
                    .size = {400, 0},
                    .style = theme::Display,
                    .align = side > 0 ? Align::Right : Align::Left,
                    .color = side > 0 ? theme::Amber : theme::Bright,
                    .fontSize = 60});
        sweep.Objs[entry] = holder;
    };
    word(0, "fight!", 1);
    word(1, "get ready", -1);
    sweep.Timedisable = 0.9f;
    words.hide();
    return words;
}

/// A press photographer's flash on the space bar, while the two face off.
void addFlash(Object& canvas) {
    Image& flash = kit::block(canvas, "Flash", {}, kWhite);
    flash.fillScreen();
    flash.object().add<UI_Control>();
    // The block covers the whole screen, so it has to start transparent; its tint decides how much
    // of the flash is seen.
    flash.object().tint.a = 0;
    canvas.add<Snapshotcontroller>().Flashonscreenobj = flash.object();
}

void addButtons(Object& bottom, Versuspage& page) {
    // The robot button mirrors this to x -214, on the other side of the fight button, and the held
    // boosters use the same point.
    constexpr Vec2 kBoosterAt{214, 92};
    page.Rewardset =
        kit::panel(bottom, "Rewardset", {.at = {0, 148}, .size = {256, 48}, .surface = kit::Surface::Glass}).object();
    kit::label(*page.Rewardset, "prize",
               {.at = {-112, 0}, .size = {96, 0}, .style = theme::Caption, .align = Align::Left});
    kit::icon(*page.Rewardset, "coin", {100, 0}, 30);
    page.Rewardvaluetext = kit::text(
        *page.Rewardset, "Rewardvaluetext", "",
        {.at = {78, 0}, .size = {96, 0}, .style = theme::Number, .align = Align::Right, .color = theme::Amber});

    page.fightBtn =
        kit::button(bottom, "fight!",
                    {.at = {0, 72}, .size = {256, 80}, .look = kit::Primary, .icon = "punch", .name = "fightBtn"},
                    {"Gotoingame",
                     [&page] {
                         // Has to come first, because the check below asks whether the loading set
                         // is now shown. Loadingsetup is read at the press, since buildVersusPage
                         // sets it after making this button. If the set stays hidden or has no
                         // Callwords, no words appear.
                         page.Gotoingame();
                         // Over the loading screen, once the fight is on its way.
                         Object* words = page.Loadingsetup ? page.Loadingsetup->find("Callwords") : nullptr;
                         if (words && page.Loadingsetup->isShown()) words->show();
                     }})
            .object();
    kit::pulse(*page.fightBtn, 0.03f);
    page.Choosebotbtn =
        kit::iconButton(bottom, "robot",
                        {.at = {-kBoosterAt.x, kBoosterAt.y}, .caption = "robots", .name = "Choosebotbtn"},
                        HANDLER(page, GotogameselectionShowupgrade))
            .object();
    page._showupgradebtn =
        kit::iconButton(bottom, "power", {.at = kBoosterAt, .caption = "boosters", .name = "Showupgradebtn"},
                        HANDLER(page, Showupgradeset))
            .object();
    addHeldBoosters(bottom, page, kBoosterAt);
}

Object& addLeaveQuestion(Object& canvas, Versuspage& page) {
    Object& popup =
        addQuestion(canvas, "Leavetournament", "leave the tournament?", "tournament waits", "trophy", theme::Amber);
    kit::button(popup, "leave", answer(-1, kit::Secondary), HANDLER(page, GotoHomepage));
    kit::button(popup, "stay", answer(1, kit::Primary), HANDLER(page, Hideexitpopup));
    return popup;
}

} // namespace

// The arena number serves for the name in the header; the scenery itself is not built here.
Versuspage& buildVersusPage(Leveltarget& match, Object& inGame, int arena) {
    Object& root = world().add("Versuspage");
    auto& page = root.add<Versuspage>();
    page._leveltargetref = match;
    page._Allcountryflagimages = allFlags();
    page._Allcharnames = kOpponentNames;
    page.Ingameset = inGame;
    page.Faceoffset = root.addChild("Faceoffset");
    page.Versussetup = page.Faceoffset->addChild("Versussetup");
    addFaceOff(page);

    // The page canvas goes under Versussetup and the popups under Faceoffset, so hiding
    // Versussetup takes away cards and buttons without touching the popups.
    Object& canvas = addCanvas("Versus", kPageCanvas, page.Versussetup);
    Object& popups = addCanvas("Versuspopups", kFightPopupCanvas, page.Faceoffset);
    kit::vignette(canvas);
    addVersusSign(canvas, page);
    addHeader(canvas, page, arena, popups);
    Object& bottom = kit::anchor(canvas, kit::Bottom);
    addCards(bottom, page);
    addButtons(bottom, page);
    addFlash(canvas);
    page.Upgradeset = buildBoosterPage(popups, page);
    page.Exitset = addLeaveQuestion(popups, page);
    // What the page shows of the opponent: the robot, the card, reached as the parent of its name
    // text, and the prize. addFaceOff, addCards and addButtons set these fields, so the list must
    // come after them.
    page.opponentLooks = {page._Enablecharacters->object(), page.AIplayernametext->object().parent(), page.Rewardset};
    // The lobby receives a page with the fields above already set, but Loadingsetup is not among
    // them yet.
    if (storeManager::isMultiPlayer) addOnlineLobby(page, canvas, popups);
    page.Loadingsetup = addLoadingSet("Loadingsetup");
    // The words must hang under the loading set, because the fight button searches there for the
    // name Callwords.
    addCallWords(*page.Loadingsetup);
    return page;
}

} // namespace ib
