/*
 * Builds a menu scene with two pages on one canvas, the choice of a country and the entry of a
 * name, beside a robot on a stage, and separately creates the kept backend object. nameEntryScene
 * hands out buildScene together with two preparation steps and builds nothing itself. Each page
 * builder first adds the page's component, then creates widgets, stores them in the component's
 * fields and ties buttons to its methods, so the component has to exist before its widgets. What
 * happens after a tap is decided in those components; here there is layout, wiring and the
 * starting visibility.
 */
#include "scenes/accounts/name_entry_scene.h"

#include "accounts/backend_connection.h"
#include "accounts/country_page.h"
#include "accounts/games_service.h"
#include "accounts/name_entry.h"
#include "accounts/social_sign_in.h"
#include "art/arenas.h"
#include "art/fighter.h"
#include "art/flags.h"
#include "art/robots.h"
#include "online/connection.h"
#include "platform/core/world.h"
#include "platform/graphics/camera.h"
#include "platform/motion/animator.h"
#include "platform/storage/preferences.h"
#include "scenes/kit/kit.h"
#include "scenes/shell_parts.h"
#include "shell/localisation.h"
#include "shell/object_helpers.h"
#include "shell/robot_slot.h"

namespace ib {
namespace {

constexpr Vec2 kCardSize{640, 600};
// The card's width less 32 on either side; titles, rows and buttons line up with these edges.
constexpr float kInnerWidth = 576;
constexpr float kButtonsY = -240;
// With the 8 units of spacing added in the country list, two columns take 2 x 288 = 576, exactly
// kInnerWidth. A wider row would no longer fit twice.
constexpr Vec2 kRowSize{280, 56};
// The account page has a constant of its own with the same value for its name fields; a change
// here does not reach it.
constexpr int kNameLimit = 24;

void addStage() {
    buildStage(world().add("Stage"), Stage::Menu);
    Object& robot = world().add("Robot", {0, -1, 0});
    robot.localRotation = fromEuler({0, 158, 0});
    buildShowRobot(robot, kFirstSelectedSlot).trigger("Animset1");

    // Off to the right, so that the robot stands beside the card.
    auto& camera = world().add("Camera", {1.4f, 0.4f, -4.9f}).add<Camera>();
    camera.object().localRotation = fromEuler({3, 0, 0});
    camera.fieldOfView = 44;
    camera.isMain = true;
}

/// The card that both pages stand on; `step` counts from 1.
Object& addCard(Object& page, int step, std::string titleKey) {
    // A little above the middle, clear of the loading label.
    const Vec2 at{-theme::Margin - kCardSize.x / 2, 28};
    // The card hangs from the right edge of the page. Its centre lies half a card plus the margin
    // to the left of that edge, so the gap stays theme::Margin whatever the screen's width.
    Object& card = kit::panel(kit::anchor(page, kit::Right), "Card", {.at = at, .size = kCardSize}).object();
    kit::label(card, std::move(titleKey),
               {.at = {-kInnerWidth / 2, 252}, .size = {470, 0}, .style = theme::Title, .align = Align::Left});
    // Step 1 lights the first pip and step 2 lights both. They span x 214 to 286, between the end
    // of the title's box at 182 and the card's inner edge at 288, so a third pip would need a
    // shorter title.
    for (int pip = 1; pip <= 2; ++pip) {
        const kit::Box box{{190.f + 40 * pip, 252}, {32, 10}};
        kit::block(card, "Step", box, pip <= step ? theme::Cyan : theme::Line).slant = 0.6f;
    }
    kit::divider(card, {0, 212}, kInnerWidth);
    kit::slideIn(card, {80, 0});
    return card;
}

// Builds one entry of the country list without any content. The lit "Selectedimg" has the size of
// the plain plate and covers it when shown, which marks a selection without rebuilding the row.
void buildCountryRow(Object& row) {
    kit::panel(row, "Plate", {.size = kRowSize, .surface = kit::Surface::Inset});
    kit::panel(row, "Selectedimg", {.size = kRowSize, .surface = kit::Surface::Lit, .accent = theme::Cyan});
    kit::picture(row, "country", nullptr, {{-102, 0}, {52, 36}});
    kit::text(row, "txt", "", {.at = {-66, 0}, .size = {198, 52}, .align = Align::Left, .fontSize = 19});
    // The handler is left empty because the builder does not know which country the row stands
    // for.
    kit::tappable(row, kRowSize, {});
}

// The card's body has two views in the same place: "Charset" with the chosen flag and "Countryset"
// with the searchable list. The list starts hidden, and the "next" button belongs to the card
// itself, so it stays in either view.
void addCountryPage(Object& canvas) {
    auto& page = kit::group(canvas, "CountryPage").add<countrySelection>();
    page.countryImgs = allFlags();
    // Read once, in the language stored in the preferences when the scene is built.
    page.countryNames = countryNames(prefs().getText(languageSetup::kLanguageKey));
    page.countryObj = buildCountryRow;
    Object& card = addCard(page.object(), 1, "your country");

    Object& choice = kit::group(card, "Charset");
    page.Charset = choice;
    kit::label(choice, "which flag do you fight under?", {.at = {0, 168}, .size = {kInnerWidth, 0}});
    kit::glow(choice, {{0, 44}, {460, 320}}, withAlpha(theme::Cyan, 0.3f));
    page.chosenFlag = kit::picture(choice, "ChosenFlag", nullptr, {{0, 44}, {200, 140}});
    page.chosenName =
        kit::text(choice, "ChosenName", "", {.at = {0, -62}, .size = {kInnerWidth, 0}, .style = theme::Heading});
    kit::button(choice, "change country", {.at = {0, -132}, .size = {320, 56}, .icon = "globe"},
                HANDLER(page, Showcountryselectionnow));

    Object& list = kit::group(card, "Countryset");
    page.Countryset = list;
    // Connected to onChange, so the list follows the typing; the name field on the other page
    // waits for onSubmit instead.
    kit::field(list, "Search", "search", {.at = {0, 168}, .size = {kInnerWidth - 8, 56}, .icon = "search"}).onChange =
        page.whileAlive(&countrySelection::search);
    page.contentOfView = kit::scrollList(list, "Countries", {{0, -32}, {kInnerWidth, 320}}, kRowSize + 8.f, 2).content;
    list.hide();

    kit::button(card, "next", {.at = {0, kButtonsY}, .size = {320, 64}, .look = kit::Primary},
                HANDLER(page, nextBtnClick));
}

void addWelcome(nameEntryScreen& page) {
    Object& welcome = kit::popup(page.object(), "WelcomePage", "", {.size = {640, 280}});
    page.welcomePage = welcome;
    page.welcomeTxt = kit::text(welcome, "WelcomeText", "", {.at = {0, 48}, .size = {576, 0}, .style = theme::Title});
    kit::button(welcome, "enter the ring", {.at = {0, -56}, .size = {320, 64}, .look = kit::Primary},
                HANDLER(page, tapToContinue));
}

// Three helpers start out of sight or blank: the status plate, the waiting set with its skip
// button, and the loading cover. The component keeps a reference to the text, the waiting set and
// the cover in order to bring them up.
void addNamePage(Object& canvas) {
    auto& page = kit::group(canvas, "NamePage").add<nameEntryScreen>();
    Object& card = addCard(page.object(), 2, "your name");
    kit::label(card, "what will the crowd call you?", {.at = {0, 168}, .size = {kInnerWidth, 0}});
    kit::framedPicture(card, "Portrait", art::robotPortrait(kFirstSelectedSlot), {{0, 72}, {128, 128}}, theme::Cyan);
    page.inputObj =
        kit::field(card, "NameField", "name", {.at = {0, -48}, .size = {480, 64}, .icon = "edit", .limit = kNameLimit});
    // Return in the field goes to playerName, whereas the "next" button calls nextBtnClick; a
    // change to how a name is accepted has to consider both ways in.
    page.inputObj->onSubmit = page.whileAlive(&nameEntryScreen::playerName);

    Image& status = kit::panel(card, "Status", {.at = {0, -136}, .size = {480, 64}, .surface = kit::Surface::Inset});
    // Switches off the plate's image and not its object, so the text beneath it can still be
    // shown.
    status.setEnabled(false);
    page.connectingTxt = kit::text(status.object(), "connectingTxt", "",
                                   {.size = {460, 60}, .style = theme::Strong, .color = theme::Amber, .fontSize = 20});

    // Nothing of this scene is on the page stack, so the back key goes through this button.
    kit::button(card, "back", {.at = {-188, kButtonsY}, .size = {200, 64}, .icon = "back"}, HANDLER(page, backBtnClick))
        .object()
        .add<KeyBinding>(Key::Escape);
    // Back spans x -288 to -88 and next -64 to 288, which together fill the inner width with a gap
    // of 24.
    page.nextBtn = kit::button(card, "next", {.at = {112, kButtonsY}, .size = {352, 64}, .look = kit::Primary},
                               HANDLER(page, nextBtnClick));

    // The wait for the login is a fixed time, which a player who wants to fight need not sit out.
    page.waitingSet = kit::group(kit::anchor(page.object(), kit::BottomLeft), "Waiting", {56, 52});
    // The spinner and the skip button are children of the waiting set, so it has to be assigned
    // first, and hiding it hides both.
    kit::spinner(*page.waitingSet, {}, 48);
    // Calls the method with a fixed `true`, since a button press carries no argument of its own.
    kit::button(*page.waitingSet, "skip", {.at = {148, 0}, .size = {200, 56}, .icon = "forward"},
                HANDLER_WITH(page, showRegistrationComplete, true));
    page.waitingSet->hide();

    addWelcome(page);
    page.loadingImg = kit::group(page.object(), "LoadingImage");
    kit::dim(*page.loadingImg, 0.6f);
    kit::spinner(*page.loadingImg, {}, 96);
    page.loadingImg->hide();
}

void buildScene() {
    // A reset arrives here from the options page: its pages must not outlive the menu.
    addPageStack();
    addStage();
    world().add("Social").add<FBLoginScreen>();
    Object& canvas = addCanvas("Canvas");
    kit::vignette(canvas);
    addCountryPage(canvas);
    addNamePage(canvas);
}

} // namespace

// The steps prepare the same stage and robot slot that addStage builds, so a change to either
// there must be repeated here. They are separate functions, which lets the caller spread the work.
SceneDefinition nameEntryScene() {
    return {buildScene, [] {
                return SceneDefinition::Steps{[] { prepareStage(Stage::Menu); },
                                              [] { art::prepareRobot(kFirstSelectedSlot); }};
            }};
}

// There is no check for an existing connection: a second call would add a second kept object, so
// call it once per run.
void addBackendConnection() {
    Object& connection = world().add("BackendConnection");
    // Kept as a whole, whichever of its parts would keep it.
    connection.add<Dontdestroythisobj>();
    connection.add<playfab_obj>();
    connection.add<MemoryGui>();
    connection.add<GSConfig>();
}

} // namespace ib
