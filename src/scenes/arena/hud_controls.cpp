/*
 * Builds the touch controls of a fight: direction pad, blows, powers and boosters. All of them go
 * through addButton, which creates the pad button and ties its component to the HUD and the HUD's
 * camera, so both must exist first. The buttons are then stored in the HUD's fields or in the
 * struct for the tutorial. The layout constants also feed fightControlsReach, which tells the
 * camera how much of the screen's sides is covered.
 */
#include "match/fight_button.h"
#include "match/hud.h"
#include "scenes/arena/arena_parts.h"
#include "scenes/arena/fight_hud.h"

namespace ib {

namespace {

using Kind = UI_Control::Buttonenum;

/// `scale` is the one at which the HUD shows the button; a holder makes up for it.
UI_Control& addButton(Object& parent, UIcontrol& hud, Kind kind, std::string_view icon, kit::PadOptions options,
                      float scale = 1) {
    const std::string name(UI_Control::kindName(kind));
    // The position moves from the options to the holder. Left in both, it would be applied twice.
    Object& holder = kit::group(parent, name + "holder", std::exchange(options.at, {}));
    // The two scales cancel out: with 0.8 the holder is at 1.25 and the button at 0.8, so it
    // appears at 1. When the HUD sets the button back to its usual scale, it keeps the size asked
    // for here.
    holder.localScale = {1 / scale, 1 / scale, 1};
    const kit::PadButton pad = kit::padButton(holder, name + "btn", icon, options);
    pad.object.localScale = {scale, scale, 1};
    // The handler is the bare kind name, without the "btn" that the object's name ends in.
    pad.collider.handler = name;

    auto& button = pad.object.add<UI_Control>();
    button._Btnenums = kind;
    button._UIcontrol = hud;
    button._Cam = hud.Cam;
    button.Gloweffect = pad.glow;
    return button;
}

// The direction pad, from the bottom left.
constexpr Vec2 kPadCentre{164, 160};
constexpr float kPadReach = 86;
constexpr float kDirectionSize = 92;
// The heavy blow's button stands furthest in from the bottom right.
constexpr Vec2 kHeavyAt{-288, 78};
constexpr float kBlowSize = 108;

void addDirections(FightHud& parts) {
    constexpr Vec2 kCentre = kPadCentre;
    constexpr float kReach = kPadReach;
    Object& pad = kit::group(kit::anchor(*parts.canvas, kit::BottomLeft), "Directions", kCentre);
    const auto direction = [&](Kind kind, std::string_view icon, Key key, Vec2 towards, int attack) {
        UI_Control& button =
            addButton(pad, *parts.hud, kind, icon, {.at = towards * kReach, .size = kDirectionSize, .key = key});
        button.Setplayerattackcount = attack;
        // True for left and right, false for up and down.
        button.Iscountinuous = towards.x != 0;
        return &button.object();
    };
    parts.right = direction(Kind::Right, "right", Key::Right, {1, 0}, 2);
    parts.left = direction(Kind::Left, "left", Key::Left, {-1, 0}, 3);
    parts.up = direction(Kind::Up, "up", Key::Up, {0, 1}, 4);
    parts.down = direction(Kind::Down, "down", Key::Down, {0, -1}, 5);
    // The group is registered, not its four buttons, so the pad is handled as a whole.
    parts.hud->UIobjs.push_back(pad);
}

/// A button that appears once its power can be used, and draws the eye.
Object& addPower(Object& parent, UIcontrol& hud, Kind kind, const PowerLook& look, Vec2 at, Key key, float scale) {
    Object& button =
        addButton(parent, hud, kind, look.icon, {.at = at, .size = 88, .color = look.color, .key = key}, scale)
            .object();
    kit::glow(button, {{}, {170, 170}}, withAlpha(look.color, 0.4f));
    kit::pulse(button, 0.06f, 0.8f);
    // Created hidden; the HUD has a reference to each power button for showing it.
    button.hide();
    return button;
}

void addActions(FightHud& parts) {
    constexpr float kScale = UIcontrol::kButtonScale;
    UIcontrol& hud = *parts.hud;
    Object& actions = kit::group(kit::anchor(*parts.canvas, kit::BottomRight), "Actions");
    const auto action = [&](Kind kind, std::string_view icon, kit::PadOptions options) {
        UI_Control& button = addButton(actions, hud, kind, icon, options, kScale);
        // Set for the block button and cleared for both blows.
        button.Isblock = kind == Kind::Block;
        return &button.object();
    };
    // Left to right like their keys. A key presses its button and nothing else, so one press is one blow.
    parts.heavy =
        action(Kind::Heavy, "punch", {.at = kHeavyAt, .size = kBlowSize, .color = theme::Amber, .key = Key::D});
    parts.block = action(Kind::Block, "block", {.at = {-178, 100}, .size = 92, .key = Key::F});
    parts.light =
        action(Kind::Light, "kick", {.at = {-80, 156}, .size = kBlowSize, .color = theme::Amber, .key = Key::G});

    hud.Powerpunchbtn = addPower(actions, hud, Kind::Powerpunch, kPowerPunchLook, {-182, 232}, Key::Digit1,
                                 UIcontrol::kPowerPunchButtonScale);
    hud.Shieldbtn = addPower(actions, hud, Kind::Shield, kShieldLook, {-80, 280}, Key::Digit2, kScale);
    hud.Specialmovebtn = addPower(actions, hud, Kind::Specialmove, kSpecialMoveLook, {-80, 388}, Key::Digit3, kScale);
    hud.UIobjs.push_back(actions);
}

/// Only one booster is held at a time, so they share a place.
void addBoosters(FightHud& parts) {
    constexpr Vec2 kAt{80, 388};
    constexpr float kScale = UIcontrol::kBoosterButtonScale;
    UIcontrol& hud = *parts.hud;
    Object& set = kit::group(kit::anchor(*parts.canvas, kit::BottomLeft), "Powerupset");
    // The three buttons overlap exactly and share the key 4, so no more than one of them may be
    // shown at a time.
    hud.Upgrade_Powerpunchbtn =
        addPower(set, hud, Kind::Powerpunchnew, kPowerPunchLook, kAt, Key::Digit4, UIcontrol::kPowerPunchButtonScale);
    hud.Upgrade_Shieldbtn = addPower(set, hud, Kind::Shieldnew, kShieldLook, kAt, Key::Digit4, kScale);
    hud.Upgrade_Healthkitbtn = addPower(set, hud, Kind::Helathkit, kHealthKitLook, kAt, Key::Digit4, kScale);

    auto& boosters = set.add<Powerupadd>();
    boosters.Isingame = true;
    // The same order as kBoosterLooks, because the component finds a booster's button by its
    // index.
    boosters.Powerbtns = {hud.Upgrade_Powerpunchbtn, hud.Upgrade_Shieldbtn, hud.Upgrade_Healthkitbtn};
    hud.Powerupset = set;
}

} // namespace

Vec2 fightControlsReach() {
    constexpr float kMargin = 24;
    // Both values are widths: x from the left edge, y from the right. Left: the right arrow's
    // centre is at 164 + 86 = 250, half its size adds 46 and the margin 24, giving 320. Right: 288
    // + 54 + 24 = 366. The sizes need no button scale, as the holders cancel it.
    return {kPadCentre.x + kPadReach + kDirectionSize / 2 + kMargin, -kHeavyAt.x + kBlowSize / 2 + kMargin};
}

void addFightControls(FightHud& parts) {
    addDirections(parts);
    addActions(parts);
    addBoosters(parts);
}

} // namespace ib
