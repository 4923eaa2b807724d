// The options page, with its credits and the confirmation that stands before a reset.
#include "scenes/menu/menu_scene.h"

#include "menus/options_page.h"
#include "platform/device/links.h"
#include "scenes/live_text.h"
#include "scenes/shell_parts.h"
#include "shell/language_panel.h"
#include "shell/menu_audio.h"
#include "shell/object_helpers.h"
#include "shell/page_stack.h"
#include "shell/star_rating.h"

namespace ib {
namespace {

// Builds the options page in the scene's pages and three popups in its popups: the credits, the
// reset confirmation and the rating. The helpers lay out the parts, tie their buttons to handlers,
// and store the objects that the optionsPage component has to reach later in its fields. Each
// popup is complete and hidden, or left to its own component, before a button can open it.
// Handlers hold references to the components, so the page and the popups have to live equally
// long.
constexpr Vec2 kRowSize{440, 72};

// The key goes to kit::label as the other captions do, while the names go to kit::text and appear
// as written here.
struct Credit {
    const char* key;
    const char* names;
};
constexpr std::array<Credit, 6> kCredits{{
    {"graphics and sound", "SDL2, SDL2_image, SDL2_mixer, SDL2_ttf, Mesa, GLM, Flite"},
    {"data", "SQLite, pugixml, nlohmann/json, fmt, spdlog, CLI11"},
    {"network", "libcurl, GNU libmicrohttpd, ENet, libsodium"},
    {"fonts", "Play (Jonas Hecksher), Noto Sans"},
    {"flags", "iso-country-flags-svg-collection (koppi)"},
    {"country names", "iso-codes"},
}};

Object& addCredits(Object& canvas) {
    constexpr Vec2 kSize{880, 560};
    Object& popup = kit::popup(canvas, "Creditspopup", "credits", {.size = kSize});
    popup.add<Page>();
    // Its close button is a collider whose click travels up to the page as "Close".
    const Vec2 corner = kSize / 2.f - kit::kPopupTitleHeight / 2;
    // The corner is the middle of the square at the right end of the title bar: half the popup,
    // 440 by 280, less half the bar's height both ways.
    Object& close =
        kit::colliderIconButton(popup, "Creditsclose", "close", {.at = corner, .size = 56, .look = kit::Quiet});
    close.add<OnClickCall>().CallMessage = "Close";
    // The title bar moves the window, to read what lies under it.
    Object& grip = kit::group(popup, "Grip", {-kit::kPopupTitleHeight / 2, corner.y});
    // Shifted left by half a bar height and two bar heights narrower than the popup, the grip ends
    // half a bar height before the close button's square, so a press there closes and does not
    // drag.
    grip.add<DragArea>().size = {kSize.x - 2 * kit::kPopupTitleHeight, kit::kPopupTitleHeight};
    grip.add<DragWindow>().Window = popup;
    kit::label(popup, "credits thanks", {.at = {0, 160}, .size = {800, 60}});
    // Six rows of 56 at a pitch of 64 run from 88 down to -232, where the last one ends at -260.
    // The popup ends at -280, so a seventh credit needs a taller popup or a smaller pitch.
    float y = 88;
    for (const Credit& credit : kCredits) {
        Object& row = kit::panel(popup, "Credit", {{0, y}, {816, 56}, kit::Surface::Inset}).object();
        // The row spans -408 to 408. The caption takes -388 to -168 and the names -156 to 392, so
        // the two columns cannot touch.
        kit::label(
            row, credit.key,
            {.at = {-388, 0}, .size = {220, 0}, .style = theme::Caption, .align = Align::Left, .color = theme::Cyan});
        kit::text(row, "Names", credit.names,
                  {.at = {-156, 0}, .size = {548, 0}, .align = Align::Left, .fontSize = 20});
        y -= 64;
    }
    // Hidden only after it is filled; it then waits for creditsClick to bring it up through
    // options.credits.
    popup.hide();
    return popup;
}

// Stands between the trash button and restoreClick: the game panel only shows this popup, and the
// progress is touched from the red button alone. Cancel goes to the popup's own Page and never
// reaches the options.
Object& addResetConfirmation(Object& canvas, optionsPage& options) {
    Object& popup = kit::popup(canvas, "Resetpopup", "reset progress", {.size = {640, 380}, .accent = theme::Red});
    auto& page = popup.add<Page>();
    kit::icon(popup, "warning", {0, 64}, 64, theme::Red);
    kit::label(popup, "reset warning", {.at = {0, -16}, .size = {560, 84}});
    kit::button(popup, "cancel", {.at = {-136, -126}}, HANDLER(page, Close));
    kit::button(popup, "reset", {.at = {136, -126}, .look = kit::Danger}, HANDLER(options, restoreClick));
    popup.hide();
    return popup;
}

/// One state of a channel's switch; a tap anywhere on its row leads to the other.
Object& addSwitch(Object& panel, const char* key, const char* icon, float y, bool on, Handler handler) {
    const Color color = on ? theme::Cyan : theme::Muted;
    Object& row = kit::panel(panel, key, {{0, y}, kRowSize, kit::Surface::Inset}).object();
    kit::icon(row, icon, {-180, 0}, 32, color);
    kit::label(row, key, {.at = {-144, 0}, .size = {240, 0}, .style = theme::Strong, .align = Align::Left});
    Toggle& look = kit::toggleSwitch(row, "Switch", {156, 0});
    look.setOnSilently(on);
    // The toggle is only a picture of the state. Disabled, it leaves the tap to the row, whose
    // handler is the single way to change the setting.
    look.setEnabled(false);
    kit::tappable(row, kRowSize, std::move(handler));
    return row;
}

// Each channel has two rows on the same spot, one drawn as on and one as off, and the page must
// show one of them at a time. The fields are named after what a tap does: soundOff is the row that
// looks switched on, because tapping it calls soundOffClick.
void addAudioPanel(Object& slider, optionsPage& options) {
    Object& panel = kit::panel(slider, "Audio", {{-260, 88}, {496, 264}}).object();
    kit::section(panel, "audio", {0, 96}, kRowSize.x);
    options.soundOff = addSwitch(panel, "sound", "sound", 24, true, HANDLER(options, soundOffClick));
    options.soundOn = addSwitch(panel, "sound", "mute", 24, false, HANDLER(options, soundOnClick));
    options.musicOff = addSwitch(panel, "music", "music", -64, true, HANDLER(options, musicOffClick));
    options.musicOn = addSwitch(panel, "music", "music", -64, false, HANDLER(options, musicOnClick));
}

void addLanguageSection(Object& slider, optionsPage& options) {
    // The panel is as wide as the two above it together: they reach from -508 to -12 and from 12
    // to 508, this one from -508 to 508. Its top at -68 leaves the same gap of 24 under their
    // lower edge at -44.
    Object& panel = kit::panel(slider, "Language", {{0, -176}, {1016, 216}}).object();
    kit::section(panel, "language", {0, 72}, 960);
    kit::icon(panel, "language", {-396, 8}, 36, theme::Cyan);
    kit::label(panel, "choose your language",
               {.at = {-360, 8}, .size = {380, 0}, .style = theme::Strong, .align = Align::Left});
    options._Languagepanelref = addLanguagePanel(panel, {142, 8});
    // The panel reference has to be stored first, since the button is reached through it.
    Handler& unfold = options._Languagepanelref->mainLanguage->get<Button>()->onClick;
    // Wraps the click that the language panel gave its button, so that the page hears of it before
    // the list unfolds. The old call is captured by value; a reference to unfold.call would find
    // this lambda there and call itself without end.
    unfold.call = [&options, call = unfold.call] {
        options.languageClick();
        call();
    };
}

/// Puts the rating popup on the page stack while it shows, so that the back key closes it.
class RatePage : public Page {
    // Looks for the RatePopup on its own object, so both components have to sit on the same popup,
    // as addRatePopup arranges.
    void backClose() override { object().get<RatePopup>()->Close(); }
    // Covers every way of hiding the popup, not just the back key, so that no hidden popup stays
    // on the stack to swallow the next press.
    void hidden() override { leaveStack(); }
};

/// Five stars: four or five lead to the store when there is one, fewer get a thank-you.
RatePopup& addRatePopup(Object& canvas) {
    constexpr int kStars = 5;
    // The tap areas are as wide as the pitch, so the 72 wide stars have no dead gaps between them
    // and no area overlaps its neighbour.
    constexpr float kStarSize = 72, kPitch = 88;
    Object& popup = kit::popup(canvas, "RatePopup", "rate the game", {.size = {640, 400}, .accent = theme::Amber});
    auto& rating = popup.add<RatePopup>();
    kit::closeButton(popup, HANDLER(popup.add<RatePage>(), Close));
    rating.Description =
        kit::text(popup, "Description", "", {.at = {0, 92}, .size = {560, 0}, .style = theme::Heading});
    rating.Feedback = kit::text(popup, "Feedback", "", {.at = {0, 92}});
    // Feedback and Description share one spot, so one of them has to start hidden.
    rating.Feedback->object().hide();
    Object& stars = kit::group(popup, "Stars", {0, 4});
    for (int star = 1; star <= kStars; ++star) {
        // Star 3 stands in the middle: stars 1 to 5 land at -176, -88, 0, 88 and 176.
        Object& place = kit::group(stars, "Star", {(float(star) - 3) * kPitch, 0});
        kit::icon(place, "star_plain", {}, kStarSize, rgb(0x39475e, 0.85f));
        // Filled in star order, so entry 0 belongs to star 1, while starClick receives the number
        // counted from 1.
        rating.fillStars.emplace_back(kit::icon(place, "star", {}, kStarSize).object());
        kit::tappable(place, Vec2{kPitch}, HANDLER_WITH(rating, starClick, star));
    }
    rating.thankyouBtn = kit::button(popup, "thank you", {.at = {0, -116}}, HANDLER(rating, ThankyouClick)).object();
    // Whether a store exists is asked once, while the popup is built. With one, the link opens
    // before RateNow runs; without one, the button still calls RateNow, so the popup is finished
    // the same way.
    const Handler rate = canOpenLink(ownStoreLink()) ? Handler{"RateNow",
                                                               [&rating] {
                                                                   openLink(ownStoreLink());
                                                                   rating.RateNow();
                                                               }}
                                                     : HANDLER(rating, RateNow);
    rating.plsRateBtn = kit::button(popup, "rate", {.at = {0, -116}, .look = kit::Primary}, rate).object();
    // Where the answer to the stars will stand, until they are touched.
    Text& hint = kit::label(popup, "tap a star", {.at = {0, -116}, .size = {560, 0}, .color = theme::Muted});
    // The hint, the thanks and the rate button all stand at -116. The hint follows the two buttons
    // from here, so whatever shows or hides them need not know about it.
    popup.add<WhileShown>(
        [&hint, &rating] { hint.object().setShown(!rating.thankyouBtn->isShown() && !rating.plsRateBtn->isShown()); });
    return rating;
}

// Takes the two popups as arguments because its buttons open them directly, so they have to be
// built before this panel.
void addGamePanel(Object& slider, optionsPage& options, Object& confirmation, RatePopup& rating) {
    constexpr Vec2 kSize{212, 64};
    Object& panel = kit::panel(slider, "Game", {{260, 88}, {496, 264}}).object();
    kit::section(panel, "game", {0, 96}, kRowSize.x);
    kit::button(panel, "share", {.at = {-114, 24}, .size = kSize, .icon = "share"}, HANDLER(options, Shareclick));
    kit::button(panel, "credits", {.at = {114, 24}, .size = kSize, .icon = "info"}, HANDLER(options, creditsClick));

    // With a store there are three to a row.
    const bool hasStore = canOpenLink(optionsPage::moreGamesLink());
    // Three buttons of 140 with gaps of 8 take 436 of the row's 440. Without a store, two of 212
    // at a pitch of 228 stand at -114 and 114, right below share and credits.
    const Vec2 size{hasStore ? 140.f : kSize.x, kSize.y};
    Object& row = kit::row(panel, "Last row", {0, -64}, size.x + 8 + (hasStore ? 0 : 8));
    if (hasStore) kit::button(row, "more games", {.size = size, .icon = "cart"}, HANDLER(options, moreGamesClick));
    kit::button(row, "rate", {.size = size, .icon = "star"}, {"OpenRatePopup", [&rating] {
                                                                  rating.Open("rate the game",
                                                                              "enjoying ironbout? give it five stars!");
                                                                  playPopupSound();
                                                              }});
    kit::button(row, "reset progress", {.size = size, .look = kit::Danger, .icon = "trash"},
                {"confirmReset", [&confirmation] {
                     confirmation.show();
                     playPopupSound();
                 }});
}

} // namespace

void addOptionsPage(MenuScene& scene) {
    Object& page = kit::page(scene.pages, "Optionspage");
    auto& options = page.add<optionsPage>();
    // The scene's bars are read once, here, so they have to be in place before this page is added.
    options.goldbar = scene.goldBar;
    options.energybar = scene.energyBar;
    options.tropies = scene.trophyBar;
    options.credits = addCredits(scene.popups);

    kit::dim(page, 0.6f);
    const kit::Header header = kit::header(page, "options", HANDLER(options, backBtnClicknew));
    options.goldCount = kit::chip(header.right, "Gold", "coin", {-84, 0});
    options.diamondsCount = kit::chip(header.right, "Diamonds", "diamond", {-236, 0}, 112);

    // The slider rests below the page's centre; its panels stand above it, on the centre.
    Object& slider = kit::group(page, "Slider", {optionsPage::kOutsideX, optionsPage::kRestY});
    options.Allobjs = {slider};
    Object& panels = kit::group(slider, "Panels", {0, -optionsPage::kRestY});
    addAudioPanel(panels, options);
    // C++ does not fix which of the two popups is built first, so neither may rely on the other.
    addGamePanel(panels, options, addResetConfirmation(scene.popups, options), addRatePopup(scene.popups));
    addLanguageSection(panels, options);
}

} // namespace ib
