// The first fight's lesson: a card of help for each step, and arrows at the buttons that it names.
#include "scenes/guides.h"

#include "art/robots.h"
#include "match/hud.h"
#include "match/match_controller.h"
#include "menus/tutorial.h"
#include "scenes/arena/fight_hud.h"
#include "scenes/kit/kit.h"
#include "scenes/live_text.h"

namespace ib {
namespace {

/// Over the HUD, under the fight's popups.
constexpr int kTutorialOrder = 15;
// Picks the robot whose portrait addWelcome puts beside the welcome card.
constexpr int kCoachSlot = 17;

/// The card lies between the two pads, clear of the fighters' faces.
Object& addHelp(Object& set, const std::string& key, std::string_view icon) {
    // The set's children are told apart by key: "lesson kick" gives the group "lesson kick help",
    // the heading "lesson kick" and the body "lesson kick text".
    Object& help = kit::group(set, key + " help");
    // addWelcome finds this panel by the name "Card" and uses the result unchecked, so the two
    // names must change together.
    Object& card = kit::panel(kit::anchor(help, kit::Bottom), "Card",
                              {.at = {-40, 84}, .size = {568, 120}, .accent = theme::Amber})
                       .object();
    kit::icon(card, icon, {-236, 0}, 56, theme::Amber);
    kit::label(
        card, key,
        {.at = {-192, 34}, .size = {460, 0}, .style = theme::Heading, .align = Align::Left, .color = theme::Amber});
    kit::label(card, key + " text", {.at = {-192, -18}, .size = {460, 72}, .align = Align::Left, .fontSize = 20});
    kit::slideIn(card, {0, -40});
    // Starts hidden, so that a card shows only once its step, or the closing-in check in
    // addTutorial, asks for it.
    help.hide();
    return help;
}

// The pointer is a child of the help, so it comes and goes with the card.
Object& addButtonHelp(Object& set, const std::string& key, std::string_view icon, Object* button) {
    Object& help = addHelp(set, key, icon);
    addPointer(help, {button});
    return help;
}

// Hangs from the set and not from a card, so a combo can point at one button at a time while its
// card stays up.
Object& addHiddenPointer(Object& set, Object* button) {
    Object& pointer = addPointer(set, {button});
    pointer.hide();
    return pointer;
}

Object& addWelcome(Object& set) {
    Object& welcome = addHelp(set, "lesson welcome", "hand");
    // The portrait stands just outside the card: 136 wide and centred on -356, it ends at -288,
    // while the card's left edge is at -284.
    kit::picture(*welcome.find("Card"), "Coach", art::robotPortrait(kCoachSlot), {{-356, 8}, {136, 136}});
    return welcome;
}

void linkButtons(Tutorial& tutorial, const FightHud& hud) {
    tutorial.Leftbtn = hud.left;
    tutorial.Rightbtn = hud.right;
    tutorial.Topbtn = hud.up;
    tutorial.Bottombtn = hud.down;
    tutorial.Heavypunchbtn = hud.heavy;
    tutorial.Lightpunchbtn = hud.light;
    tutorial.Blockbtn = hud.block;
    tutorial.Fatalbtn = hud.hud->Specialmovebtn;
    tutorial.Powerpunchbtn = hud.hud->Powerpunchbtn;
    tutorial.Pausebtn = hud.hud->Pausebtn;
    tutorial.Fatalsetup = hud.fatalSet;
    tutorial.Shieldsetup = hud.shieldSet;
    tutorial.Powerpunchsetup = hud.powerSet;
}

} // namespace

void addTutorial(const FightHud& hud, Leveltarget& match) {
    Object& canvas = addCanvas("Tutorial", kTutorialOrder);
    auto& tutorial = canvas.add<Tutorial>();
    tutorial._Leveltargetref = match;
    // Must come before the cards are built: the power punch and special move cards below read
    // their buttons back from the tutorial.
    linkButtons(tutorial, hud);

    Object& set = kit::group(canvas, "Helpset");
    // Hiding the set hides all the cards and pointers under it, whatever their own state.
    set.hide();
    tutorial.Helpset = set;
    tutorial.Charset = addWelcome(set);
    tutorial.Allhelptexts = {
        addButtonHelp(set, "lesson move", "right", hud.right),
        addButtonHelp(set, "lesson punch", "punch", hud.heavy),
        addButtonHelp(set, "lesson kick", "kick", hud.light),
        addButtonHelp(set, "lesson block", "block", hud.block),
        addButtonHelp(set, "lesson power punch", "power", tutorial.Powerpunchbtn),
        addButtonHelp(set, "lesson special move", "special", tutorial.Fatalbtn),
    };
    // Each combo has one card and two loose pointers: down and heavy for the punch, up and light
    // for the kick.
    tutorial.Combopunchhelp = addHelp(set, "lesson punch combo", "punch");
    tutorial.Downbtnimage = addHiddenPointer(set, hud.down);
    tutorial.Punchbtnimage = addHiddenPointer(set, hud.heavy);
    tutorial.Combokickhelp = addHelp(set, "lesson kick combo", "kick");
    tutorial.Upbtnimage = addHiddenPointer(set, hud.up);
    tutorial.Kickbtnimage = addHiddenPointer(set, hud.light);

    // Before each combo the lesson waits for the player to close in.
    Object& closeIn = addButtonHelp(set, "lesson move", "right", hud.right);
    // Runs while the set is shown and sets the card both ways, so it also disappears once the
    // count moves on. At 7 the count alone is not enough: CheckKicknow must be set too. The
    // references stay good because the set and the tutorial both belong to this canvas.
    set.add<WhileShown>([&closeIn, &tutorial] {
        closeIn.setShown(tutorial.count == 5 || (tutorial.count == 7 && tutorial.CheckKicknow));
    });
}

} // namespace ib
