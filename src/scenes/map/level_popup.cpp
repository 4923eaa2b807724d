// The popup of a level: the opponent in its arena, how it measures up to the player, and the prize.
#include "scenes/map/map_scene.h"

#include "art/arenas.h"
#include "art/robots.h"
#include "menus/level_map.h"
#include "menus/level_nodes.h"
#include "menus/level_select.h"
#include "menus/main_menu.h"
#include "menus/paged_levels.h"
#include "scenes/kit/kit.h"
#include "scenes/live_text.h"
#include "scenes/robot_pictures.h"
#include "shell/localisation.h"
#include "shell/robot_slot.h"
#include "shell/scene_loader.h"

namespace ib {
namespace {

// Builds the popup once and lets it follow the selection by itself. The chosen level, arena and
// opponent are static values of Selectlevel, read afresh inside WhileShown actions, so stepping to
// another level updates the open popup without a rebuild. Widgets needed beyond the builders are
// stored in Selectlevel or Levelpopupscript. addLevelPopup lays out the page, its backdrop and the
// panel, then has the title, view and facts added to that panel.
constexpr Vec2 kSize{880, 512};
constexpr float kFactsWidth = 360;

int opponentSlot() {
    return slotOf(Selectlevel::AIindex, Selectlevel::AImodevalue);
}

// Strictly below the highest unlocked level: with 7 unlocked, level 6 counts as won and level 7
// does not.
bool isWon() {
    return Selectlevel::Selectedlevelbyuser < Levelshandler::highestUnlocked();
}

void addTitle(Object& panel, Selectlevel& selection) {
    const float y = (kSize.y - kit::kPopupTitleHeight) / 2 - 8;
    selection._seletedtext = kit::text(
        kit::panel(panel, "Badge", {{-372, y}, {72, 56}, kit::Surface::Lit, theme::Amber}).object(), "Selected level",
        "", {.size = {64, 0}, .style = theme::Title, .color = theme::Amber, .fontSize = 34});
    live(kit::text(panel, "Arena", "",
                   {.at = {-316, y}, .size = {480, 0}, .style = theme::Title, .align = Align::Left, .fontSize = 34}),
         [] { return localised(arenaName(Selectlevel::Themenumber)); });
    kit::iconButton(panel, "close", {.at = {388, y}, .size = 56, .look = kit::Quiet},
                    HANDLER(selection, Closelevelpopup));

    const ObjectRefs stars = kit::stars(panel, {264, y}, 3, 40);
    // The list is captured by value because the local one is gone when the action runs. With two
    // stars won, stars 0 and 1 show and star 2 hides.
    panel.add<WhileShown>([stars] {
        const int won = gameSelection::Getlevelstarsvalue(Selectlevel::Selectedlevelbyuser);
        for (int star = 0; star < std::ssize(stars); ++star) stars[star]->setShown(star < won);
    });
}

/// Arrows on the view's sides step to the level before and the one after, among those unlocked. Each goes by the
/// name of the level it leads to.
void addLevelSteps(Object& view, Levelpopupscript& popup) {
    constexpr float kSide = 180;
    std::array<Object*, 2> steps{};
    for (const float side : {-1.f, 1.f}) {
        Object& step = kit::colliderIconButton(view, "Level", side < 0 ? "back" : "forward",
                                               {.at = {side * kSide, 24}, .size = 56, .look = kit::Quiet});
        step.add<Clickedlevel>();
        // The comparison gives the index: back is 0 and forward is 1, the same order as the
        // targets below.
        steps[side > 0] = &step;
    }
    // Runs on the view, not on the arrows: a hidden arrow would stop running its own action and
    // could not show itself again.
    view.add<WhileShown>([steps, &popup] {
        const int level = Selectlevel::Selectedlevelbyuser;
        const std::array<int, 2> targets{level - 1, level + 1};
        for (std::size_t i = 0; i < steps.size(); ++i) {
            steps[i]->name = "Level" + std::to_string(targets[i]);
            // At level 1 the targets are 0 and 2, so the back arrow hides; at the highest unlocked
            // level the forward arrow does.
            steps[i]->setShown(targets[i] >= 1 && targets[i] <= Levelshandler::highestUnlocked());
        }
        // An arena number outside the list leaves the previous picture in place.
        if (Selectlevel::Themenumber >= 0 && Selectlevel::Themenumber < std::ssize(popup._Allthemes))
            popup.Themeimg->picture = popup._Allthemes[Selectlevel::Themenumber];
    });
}

void addView(Object& panel, Levelpopupscript& popup) {
    popup.Themeimg = kit::framedPicture(panel, "Arena view", nullptr, {{-196, -32}, {424, 392}}, theme::Red);
    // Added in arena order, so that Themenumber can serve directly as the index.
    for (int arena = 0; arena < kArenaCount; ++arena) popup._Allthemes.push_back(arenaPicture(arena));

    // The frame around the picture. Figure, banner, tag and arrows become the picture's siblings,
    // placed from the frame's centre.
    Object& view = *popup.Themeimg->object().parent();
    Image& figure = kit::picture(view, "Opponent", nullptr, {{0, 8}, {276, 368}});
    figure.mirrored = true;
    kit::banner(view, "Name banner", {{0, -160}, {416, 48}});
    live(kit::text(view, "Opponent name", "", {.at = {0, -160}, .size = {380, 0}, .style = theme::Heading}),
         [] { return fullNameOfSlot(opponentSlot()); });
    // The parent is the whole tag, so hiding it takes the background away along with the word.
    Object& boss = *kit::tag(view, "boss", {{-140, 164}, {104, 32}}, theme::Red).object().parent();
    view.add<WhileShown>([&figure, &boss] {
        figure.picture = art::robotFigure(opponentSlot());
        boss.setShown(Levelshandler::isBossLevel(Selectlevel::Selectedlevelbyuser));
    });
    addLevelSteps(view, popup);
}

// A plain function pointer is enough for `health`, since the callers' lambdas capture nothing; it
// is asked again on each update.
void addHealthBar(Object& facts, const char* key, float y, Color color, int (*health)()) {
    constexpr float kHalf = kFactsWidth / 2;
    kit::label(facts, key, {.at = {-kHalf, y}, .size = {240, 0}, .style = theme::Caption, .align = Align::Left});
    Text& figure = kit::text(
        facts, "Health", "",
        {.at = {kHalf, y + 2}, .size = {110, 0}, .style = theme::Number, .align = Align::Right, .color = color});
    Image& bar = kit::bar(facts, "Health bar", {{0, y - 26}, {kFactsWidth, 14}}, color);
    figure.object().add<WhileShown>([&figure, &bar, health] {
        figure.text = std::to_string(health());
        // Both bars share one scale, the larger of the two healths, so their lengths can be
        // compared. With 300 against 400 the player's bar fills to 0.75 and the opponent's to 1.
        bar.fillAmount = float(health()) / float(std::max(Selectlevel::AIhealth, healthOfSlot(selectedRobotSlot())));
    });
}

void addFacts(Object& panel, Selectlevel& selection) {
    // Centred at 228 and 360 wide, the column spans 48 to 408. The arena view ends at 16, which
    // leaves a gap of 32, the same as between the column and the panel's edge at 440.
    Object& facts = kit::group(panel, "Facts", {228, 0});
    addHealthBar(facts, "your health", 144, theme::Cyan, [] { return healthOfSlot(selectedRobotSlot()); });
    addHealthBar(facts, "opponent's health", 72, theme::Red, [] { return Selectlevel::AIhealth; });

    Text& heading = kit::section(facts, "prize", {0, -12}, kFactsWidth);
    Object& prize = kit::group(facts, "Prize", {0, -64});
    selection._Assignrewardtext = kit::chip(prize, "Prize gold", "coin", {-92, 0}, 176);
    live(kit::chip(prize, "Prize experience", "xp", {92, 0}, 176),
         [] { return std::to_string(Levelshandler::Assignxpvalue); });
    Text& note =
        kit::label(facts, "prize already won", {.at = {0, -116}, .size = {kFactsWidth, 0}, .style = theme::Caption});
    // Attached to the heading because it stays visible, whereas the note hides itself for levels
    // not yet won. A prize already won is dimmed, not removed.
    heading.object().add<WhileShown>([&prize, &note] {
        prize.tint.a = isWon() ? 0.4f : 1;
        note.object().setShown(isWon());
    });

    // buildMapScene hands this button to the map tour, so the popup has to be built before the
    // tour is added.
    selection._Continuebtn = kit::button(
        facts, "continue", {.at = {0, -192}, .size = {kFactsWidth, 72}, .look = kit::Primary, .icon = "play"},
        HANDLER(selection, GotoUpgrade));
}

} // namespace

void addLevelPopup(Object& canvas, Selectlevel& selection) {
    // The page starts out of view at kOutsideX; Selectlevel receives it below.
    Object& page = kit::group(canvas, "Levelpopup", {Levelpopupscript::kOutsideX, 0});
    auto& popup = page.add<Levelpopupscript>();
    selection.Levelpopup = page;

    // The backdrop stays on the screen while the popup slides.
    Object& screen = kit::group(page, "Screen");
    // Putting the position back late in each frame undoes the shift that the backdrop inherits
    // from the moving page.
    screen.add<WhileShown>([&screen] { screen.setPosition({}); });
    popup.Blackbg = kit::dim(screen, 0);

    Object& panel = kit::panel(page, "Panel", {.at = {0, -24}, .size = kSize, .accent = theme::Amber}).object();
    addTitle(panel, selection);
    addView(panel, popup);
    addFacts(panel, selection);
}

} // namespace ib
