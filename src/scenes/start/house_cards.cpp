// What stands in for ads: a fight tip beside a robot to aim for. Also the device's notices and its rate prompt.
#include "art/logo.h"
#include "art/robots.h"
#include "platform/core/clocks.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "platform/core/world.h"
#include "platform/device/device_screen.h"
#include "scenes/kit/kit.h"
#include "scenes/shell_parts.h"
#include "scenes/start/kept_page.h"
#include "scenes/start/start_scenes.h"
#include "services/toast.h"
#include "shell/localisation.h"
#include "shell/robot_slot.h"

namespace ib {
namespace {

/// One that the player does not own yet, while there is any.
int robotToAimFor() {
    // Holds one character per slot, with '0' for a robot that is not owned.
    const std::string owned = kOwnedRobots.read();
    const int first = Random(frameClock().frame()).integer(0, kSlotCount);
    // Searching the string twice over lets the search wrap past the last slot. With 45 slots, only
    // slot 3 unowned and a start at 10, the '0' turns up at 48, and 48 % 45 is 3. This relies on
    // the string being exactly kSlotCount long.
    const auto next = (owned + owned).find('0', first);
    // With no '0' left, the random start itself is used, so the card still has a robot.
    return next == std::string::npos ? first : int(next) % kSlotCount;
}

void addRobotToAimFor(Object& card, int slot) {
    // The robot's own accent colours the rays, the glow and the caption, so the card's look
    // follows the slot.
    const Color accent = art::robotAccent(slot);
    Object& hero = kit::group(card, "Hero", {-330, 20});
    kit::rays(hero, {}, 760, withAlpha(accent, 0.5f));
    kit::glow(hero, {.size = {640, 640}}, withAlpha(accent, 0.3f));
    kit::picture(hero, "Robot", art::robotFigure(slot), {.size = {420, 560}});

    Object& words = kit::group(card, "Words", {-20, 0});
    // Gives left-aligned options for one line at height y. Lines that differ take a copy and
    // change it, as the name and the health do below.
    const auto line = [](float y, const theme::TextStyle& style, std::optional<Color> color = {}) {
        return kit::TextOptions{.at = {0, y}, .size = {600, 0}, .style = style, .align = Align::Left, .color = color};
    };
    kit::label(words, "a robot to aim for", line(200, theme::Strong, accent));
    auto name = line(140, theme::Display);
    name.fontSize = 60;
    kit::text(words, "Name", toUpper(nameOfSlot(slot)), name);
    kit::icon(words, "heart", {16, 76}, 32, theme::Red);
    auto health = line(76, theme::Number);
    // Makes room for the heart, which is 32 wide around 16 and so ends at 32; the number begins 12
    // further on.
    health.at.x = 44;
    kit::text(words, "Health", std::to_string(healthOfSlot(slot)), health);

    // Centred at 300 and 600 wide, so that its left edge is at 0, in line with the words above.
    Object& tip = kit::panel(words, "Tip", {.at = {300, -72}, .size = {600, 168}}).object();
    // Half the panel's height of 168 is 84, so the tag straddles the top edge.
    kit::tag(tip, "tip", {.at = {-216, 84}, .size = {120, 32}});
    kit::label(tip, randomTip(), {.at = {-272, -4}, .size = {544, 112}, .style = theme::Heading, .align = Align::Left});
}

/// The countdown to the reward, and then the button that takes it.
std::function<void(float, float)> addRewardWait(Object& card, const Handler& close) {
    // The countdown and the button share this group, and only one of them shows once the returned
    // function has been called.
    Object& foot = kit::group(card, "Reward", {280, -240});
    Object& waiting = kit::group(foot, "Waiting");
    Text& seconds = kit::text(waiting, "Seconds", "", {.at = {0, 20}, .size = {600, 0}, .style = theme::Heading});
    Image& bar = kit::bar(waiting, "Wait", {.at = {0, -20}, .size = {600, 16}}, theme::Amber);
    bar.fillAmount = 0;
    Object& collect =
        kit::button(foot, "take the reward", {.size = {400, 72}, .look = kit::Primary, .icon = "gift"}, close).object();
    // Stays hidden until a call reports that no time is left.
    collect.hide();
    kit::pulse(collect);
    // The captured references lead to objects in the card, not to locals, so the function may be
    // kept after this returns, but must be called only while the card exists.
    return [&](float left, float whole) {
        // Rounded up, so that the last part of a second still reads 1. With 2.3 of 5 seconds left,
        // the text says 3 and the bar is filled to 0.54.
        seconds.text = localised("reward in {} s", int(std::ceil(left)));
        bar.fillAmount = 1 - left / whole;
        waiting.setShown(left > 0);
        collect.setShown(left <= 0);
    };
}

// Draws what the device layer asks for with the game's own widgets. Cards, the recommend button
// and the rate prompt are spawned under this object; banners go under a separate canvas, and
// notices become toasts.
class HouseCards : public DeviceScreen {
public:
    /// Under the loading screen, which a page's banner must not cover as the next scene loads.
    Ref<Object> banners;

private:
    Card addCard(bool rewarded, Handler close) override {
        Card card;
        // The blueprint captures by reference and writes into the local card, so it has to run
        // before spawn() returns.
        card.object = spawn("AdCard", [&](Object& page) {
            page.add<TouchBlocker>();
            kit::backdrop(page);
            addRobotToAimFor(page, robotToAimFor());
            kit::picture(kit::anchor(page, kit::TopLeft), "Logo", art::logoPicture(),
                         {.at = {152, -56}, .size = {240, 48}});
            if (rewarded) {
                // Set for rewarded cards only; on the others showWait keeps its default value.
                card.showWait = addRewardWait(page, close);
            } else {
                kit::label(page, "tap anywhere to go on",
                           {.at = {280, -240}, .size = {600, 0}, .style = theme::Caption, .fontSize = 20});
                // Fills the screen, so that a tap on the robot or the words closes the card as
                // well. It is added before the close button, which therefore lies over it.
                Button& anywhere = kit::tappable(kit::group(page, "Anywhere"), {}, close);
                anywhere.fillScreen();
                anywhere.feedback = false;
            }
            // Uses the same handler as the reward button and the full-screen tap, so each way out
            // ends in `close`.
            kit::iconButton(kit::anchor(page, kit::TopRight), "close", {.at = {-64, -64}}, close);
        });
        return card;
    }

    Object& addBanner(Vec2 size, Vec2 edge) override {
        return world().spawn(
            "AdBanner",
            [&](Object& banner) {
                Object& plate = kit::panel(banner, "Plate", {.at = placeAtEdge(size, edge), .size = size}).object();
                // Smaller than the plate by 24 and 8, which leaves a margin of 12 at the sides and
                // 4 above and below.
                kit::label(plate, randomTip(), {.size = size - Vec2{24, 8}, .style = theme::Strong});
            },
            &*banners);
    }

    Object& addRecommendButton(Vec2 size, Handler press) override {
        return spawn("Recommend",
                     [&](Object& place) { kit::button(place, "", {.size = size, .icon = "thumb"}, press); });
    }

    void showNotice(const std::string& message) override { showToast(message); }

    void askForRating(const std::string& question, std::function<void(bool)> answer) override {
        spawn("RatePrompt", [&](Object& prompt) {
            // Makes the handler for one answer. It copies `answer` and `agreed`, because the
            // buttons are pressed long after askForRating() has returned, and refers to the
            // prompt, which holds those buttons.
            const auto reply = [&](const char* name, bool agreed) {
                return Handler{name, [&prompt, answer, agreed] {
                                   // The answer goes first: destroying the prompt takes down the
                                   // buttons that hold this handler.
                                   answer(agreed);
                                   prompt.destroy();
                               }};
            };
            // Leaving through the page itself counts as "not now", so the caller hears false then
            // too.
            prompt.add<KeptPage>(reply("declineRating", false).call);
            Object& popup = kit::popup(prompt, "Prompt", "rate the game", {.size = {680, 400}, .accent = theme::Amber});
            kit::stars(popup, {0, 80}, 5);
            kit::text(popup, "Question", question, {.at = {0, -8}, .size = {600, 104}, .style = theme::Strong});
            kit::button(popup, "not now", {.at = {-136, -128}}, reply("declineRating", false));
            kit::button(popup, "rate the game", {.at = {136, -128}, .look = kit::Primary}, reply("acceptRating", true));
        });
    }

    // The parent is the canvas at kAdOrder, the highest of the shell's orders, so what is spawned
    // here lies over loading screens, dialogs and toasts.
    Object& spawn(std::string name, const Blueprint& blueprint) {
        return world().spawn(std::move(name), blueprint, &object());
    }
};

} // namespace

void addDeviceScreen() {
    Object& banners = addCanvas("Banners", kBannerOrder);
    // Has to outlast the scene, because HouseCards keeps it as the parent for later banners.
    banners.keepAcrossScenes();
    addCanvas("DeviceScreen", kAdOrder).add<HouseCards>().banners = banners;
}

} // namespace ib
