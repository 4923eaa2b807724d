// icons.png, and kit_page.png and kit_popup.png: every widget of the kit.
#include "scenes/kit/kit.h"
#include "art/icons.h"
#include "gallery/gallery.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"

namespace ib::tools {
namespace {

// Shows the buttons in their looks, with and without an icon, locked and with a price. Positions
// count from the card's centre, with y upwards. The three cards of the page are 392 wide and 412
// apart, which leaves 20 between them.
void addButtons(Object& page) {
    Object& card = kit::panel(page, "Buttons", {{-412, 20}, {392, 456}}).object();
    kit::section(card, "BUTTONS", {0, 200}, 344);
    kit::button(card, "FIGHT", {{0, 136}, {344, 80}, kit::Primary, "punch"}, {});
    kit::button(card, "GARAGE", {{-90, 48}, {164, 60}}, {});
    kit::button(card, "QUIT", {{90, 48}, {164, 60}, kit::Danger}, {});
    kit::button(card, "CLAIM", {{-90, -26}, {164, 60}, kit::Positive}, {});
    kit::button(card, "LOCKED", {{90, -26}, {164, 60}, kit::Secondary, "lock"}, {}).interactable = false;
    kit::priceButton(card, "BUY", {{0, -100}, {344, 60}, kit::Primary, "diamond"}, {}).price.text = "25000";
    // The row places its children itself, so the round buttons are given a look but no position.
    Object& round = kit::row(card, "Round", {0, -176}, 88);
    for (const kit::Look look : {kit::Secondary, kit::Primary, kit::Danger, kit::Quiet}) {
        kit::iconButton(round, "gear", {.look = look}, {});
    }
}

// Puts the inputs into the states worth seeing side by side: a chosen tab beside a plain one, an
// empty field beside a filled one with the focus, and switches on and off.
void addInputs(Object& page) {
    Object& card = kit::panel(page, "Inputs", {{0, 20}, {392, 456}, kit::Surface::Glass}).object();
    kit::tab(card, "WEEKLY", {{-86, 180}, {168, 52}}, {}).chosen.show();
    kit::tab(card, "FRIENDS", {{86, 180}, {168, 52}}, {});
    kit::field(card, "Mail", "E-mail address", {{0, 112}, {344, 56}, "mail"});
    auto& secret = kit::field(card, "Secret", "Password", {{0, 44}, {344, 56}, "key", TextField::Content::Password});
    secret.setText("ironbout");
    secret.focus();
    kit::toggleSwitch(card, "Sound", {-128, -24}).setOn(true);
    kit::toggleSwitch(card, "Music", {-24, -24});
    kit::checkBox(card, "Agree", {64, -24}).setOn(true);
    kit::spinner(card, {144, -24}, 44);
    auto& list = kit::scrollList(card, "List", {{4, -136}, {352, 150}}, {344, 56});
    // Latin, Cyrillic, accented and Greek letters in one list, so that a gap in the font shows up
    // here.
    for (const char* name : {"Maxstrong", "Железный кулак", "Señor Göçmen Ελλάς", "Coyote"}) {
        // Has to be read before the row joins the list: the list is empty just for the first name,
        // which gets the lit surface.
        const bool first = list.content->children().empty();
        Object& row =
            kit::panel(*list.content, name, {{}, {340, 50}, first ? kit::Surface::Lit : kit::Surface::Inset}).object();
        kit::text(row, "Name", name, {{-150, 0}, {300, 0}, theme::Body, Align::Left});
    }
}

// Fills the bars partly, at 0.7, 0.45 and 0.8, so that both the filled and the empty part can be
// seen.
void addValues(Object& page) {
    Object& card = kit::panel(page, "Values", {{412, 20}, {392, 456}, kit::Surface::Raised, theme::Amber}).object();
    kit::framedPicture(card, "Portrait", art::icon("robot"), {{-116, 148}, {112, 112}}, theme::Cyan);
    kit::text(card, "Name", "BOYANEPOTE", {{-40, 184}, {212, 0}, theme::Heading, Align::Left});
    kit::tag(card, "BOSS", {{2, 146}, {80, 26}}, theme::Red);
    // The last of the three is hidden, to show a rating that is not full.
    kit::stars(card, {10, 108}, 3, 32).back()->hide();
    kit::statBar(card, "POWER", {0, 48}, 344).fillAmount = 0.7f;
    kit::statBar(card, "HEALTH", {0, -8}, 344, theme::Amber).fillAmount = 0.45f;
    kit::bar(card, "Loading", {{0, -64}, {344, 24}}, theme::Green).fillAmount = 0.8f;
    kit::divider(card, {0, -100}, 344);
    // This box has a height of 96, where the one-line texts pass 0, to give the sentence room for
    // several lines.
    kit::text(card, "Story", "Win two rounds out of three to take the match and move on to the next arena.",
              {{0, -160}, {344, 96}});
}

// The pads share one row, each with a key of its own. Block also has its glow shown, to compare
// with the pads at rest.
void addPads(Object& page) {
    Object& pads = kit::row(page, "Pads", {0, -284}, 132);
    kit::padButton(pads, "Left", "left", {.key = Key::Left});
    kit::padButton(pads, "Block", "block", {.key = Key::F}).glow.show();
    kit::padButton(pads, "Heavy", "punch", {.color = theme::Amber, .key = Key::D});
    kit::padButton(pads, "Light", "kick", {.color = theme::Amber, .key = Key::G});
    kit::padButton(pads, "Power", "power", {.color = theme::Red, .key = Key::Digit1});
    kit::padButton(pads, "Shield", "shield", {.color = theme::Green, .key = Key::Digit2});
    kit::padButton(pads, "Special", "special", {.color = theme::Violet, .key = Key::Digit3});
}

// Builds a small scene of its own in the world and hands its camera to a view on the page. The
// camera sits on the stage itself, so the word stands 1 unit in front of it, turned by 35 degrees
// to show its depth.
void addLiveView(Object& page) {
    Object& stage = world().add("Stage");
    Object& word = stage.addChild("Word", {0, 0, 1});
    word.rotate({0, 35, 0});
    word.add<Text3D>().text = "3D TEXT";
    kit::liveView(page, "View", stage.add<Camera>(), {{-548, -284}, {160, 120}});
}

void addPopup(Object& canvas) {
    Object& popup = kit::popup(canvas, "Popup", "DAILY REWARD", {{640, 480}});
    kit::closeButton(popup, {});
    kit::rays(popup, {0, 60}, 300);
    kit::icon(popup, "coins", {0, 70}, 120);
    // The banner is the text's parent, so the word needs no position to sit in its middle.
    kit::text(kit::banner(popup, "Banner", {{0, -60}, {600, 96}}), "Word", "VICTORY",
              {.style = theme::Display, .color = theme::Amber, .fontSize = 72});
    kit::button(popup, "LATER", {.at = {-132, -172}}, {});
    kit::button(popup, "COLLECT", {.at = {132, -172}, .look = kit::Primary}, {});
}

const Sheet kKit("kit", [](Gallery& gallery) {
    Object& canvas = addCanvas("Canvas");
    kit::backdrop(canvas);
    const kit::Header header = kit::header(canvas, "WIDGET KIT", {"Back", [] {}});
    // The chips go leftwards from the header's right end in steps of 176: -84, -260, -436.
    kit::chip(header.right, "Gold", "coin", {-84, 0}).text = "128500";
    kit::chip(header.right, "Diamonds", "diamond", {-260, 0}).text = "240";
    kit::chip(header.right, "Energy", "energy", {-436, 0}).text = "4/5";
    addButtons(canvas);
    addInputs(canvas);
    addValues(canvas);
    addPads(canvas);
    addLiveView(canvas);
    // A frame has to run between building the widgets and shooting them, to let the new objects
    // update. The 0.2 seconds also move on what is animated.
    Engine::current().runFrame(0.2f);
    gallery.save("kit_page", gallery.shoot(1280, 720));

    // Added after the page is saved, so the first picture is free of it and the second shows it
    // over the same page. That one is shot at 1.5 times the size, which shows the kit at a second
    // scale.
    addPopup(canvas);
    Engine::current().runFrame(0.2f);
    gallery.save("kit_popup", gallery.shoot(1920, 1080));
});

const Sheet kIcons("icons", [](Gallery& gallery) {
    Object& canvas = addCanvas("Canvas");
    kit::backdrop(canvas);
    Object& grid = kit::group(canvas, "Grid");
    // Thirteen columns of 98 come to 1274. The grid places the cells, so a new icon name takes the
    // next place without a change here.
    grid.add<GridLayout>(Vec2{98, 100}, 13).centred = true;
    for (const std::string& name : art::iconNames()) {
        Object& cell = kit::group(grid, name);
        kit::icon(cell, name, {0, 12}, 60);
        kit::text(cell, "Name", name, {.at = {0, -34}, .color = theme::Muted, .fontSize = 16});
    }
    // A frame of no length: the layout gets its update while time stands still.
    Engine::current().runFrame(0);
    gallery.save("icons", gallery.shoot(1280, 720));
});

} // namespace
} // namespace ib::tools
