/*
 * Builds the top of the fight's HUD: health, meters, round lamps, names, portraits, clock and
 * pause button. One function, addCorner, makes either fighter's side; the Corner's sign mirrors
 * every x, so distances are given once, from the middle outwards. It returns the pieces in a
 * Gauges struct, and addGauges copies them into the HUD's separate fields for player and opponent.
 * The HUD then changes the bars through those references, while the round lamps follow the win
 * counters by themselves.
 */
#include "match/hud.h"
#include "match/match_controller.h"
#include "menus/level_select.h"
#include "scenes/arena/arena_parts.h"
#include "scenes/arena/fight_hud.h"
#include "scenes/live_text.h"
#include "scenes/robot_pictures.h"
#include "shell/countdown.h"

namespace ib {

namespace {

// Distances from the middle of the screen's top edge.
constexpr float kInnerX = 76;
constexpr float kOuterX = 504;
constexpr float kPortraitX = 564;
constexpr float kNameY = -26;
constexpr float kHealthY = -60;
constexpr float kMeterY = -94;

constexpr int kStripCount = 20;
constexpr float kHealthHeight = 28;
constexpr float kMeterHeight = 12;
constexpr float kLean = 0.35f;
/// How far a hit text rises.
constexpr float kHitTextRise = 28;

/// A block from `from` to `from + width`, measured from the middle towards the corner. Its x scale fills it outwards.
Image& span(Object& parent, const char* name, const Corner& corner, Vec2 from, Vec2 size, Color color) {
    Image& image = kit::block(parent, name, {{corner.sign * from.x, from.y}, size}, color);
    // The pivot is the edge nearest the middle: the right edge (1) for the player, the left edge
    // (-1) for the opponent. Without it, scaling would shrink a bar from both ends.
    image.pivot.x = -corner.sign;
    image.slant = corner.sign * kLean;
    return image;
}

Image& track(Object& parent, const Corner& corner, Vec2 from, Vec2 size, float border) {
    // Only x is moved back by the border, because y is already the bar's centre. With a border of
    // 4, the health bar's 428 by 28 at 76 gets a track of 436 by 36 that starts at 72.
    Image& image =
        span(parent, "Track", corner, from - Vec2{border, 0}, size + 2 * border, withAlpha(theme::Night, 0.85f));
    image.edge = {1, theme::Line};
    return image;
}

struct Health {
    Ref<Object> bar, redBar;
    ObjectRefs strips;
};

Health addHealth(Object& parent, const Corner& corner) {
    const Vec2 size{kOuterX - kInnerX, kHealthHeight};
    Health health{.bar = kit::group(parent, "Healthbar")};
    Image& frame = track(*health.bar, corner, {kInnerX, kHealthY}, size, 4);
    frame.edge = {1.5f, withAlpha(corner.color, 0.6f)};
    frame.shadow = {.blur = 8};
    // Added before the strips, so it lies beneath them and is seen where they are gone.
    health.redBar = span(*health.bar, "Redbar", corner, {kInnerX, kHealthY}, size, rgb(0x330b0c)).object();

    // The last strip has no gap after it, hence the extra 2. The pitch is 430 / 20 = 21.5 and a
    // strip is 19.5 wide, so the last one starts at 484.5 and ends exactly at kOuterX, 504.
    const float pitch = (size.x + 2) / kStripCount;
    for (int strip = 0; strip < kStripCount; ++strip) {
        // The last strips to go are amber, so that low health shows at a glance.
        const Color color = glm::mix(theme::Amber, corner.color, strip < 4 ? 0.f : 1.f);
        Image& image =
            span(*health.bar, "Strip", corner, {kInnerX + pitch * float(strip), kHealthY}, {pitch - 2, size.y}, color);
        image.gradient = {.end = rgb(0x8c94a8)};
        // Strip 0 is next to the middle, and the order in the list is from there outwards.
        health.strips.push_back(image.object());
    }
    return health;
}

struct Meter {
    Object* set;
    ObjectRefs segments;
};

Meter addMeter(Object& parent, const Corner& corner, const PowerLook& look, float from, float width, int segments) {
    constexpr float kIconRoom = 28;
    constexpr float kGap = 6;
    Meter meter{.set = &kit::group(parent, std::string(look.icon) + "meter")};
    // The badge covers from - 3 to from + 23, which keeps it inside the 28 reserved for the icon.
    kit::disc(*meter.set, "Badge", {corner.sign * (from + 10), kMeterY}, 26, withAlpha(theme::Night, 0.85f));
    kit::icon(*meter.set, look.icon, {corner.sign * (from + 10), kMeterY}, 20, look.color);

    // Each segment's share includes its gap. The shield's single one gets 104 - 28 = 76 and is
    // drawn 70 wide; a third of the special meter gets 136 / 3, about 45.3, and is drawn about
    // 39.3 wide.
    const float pitch = (width - kIconRoom) / float(segments);
    for (int segment = 0; segment < segments; ++segment) {
        const Vec2 start{from + kIconRoom + pitch * float(segment), kMeterY};
        const Vec2 size{pitch - kGap, kMeterHeight - 2};
        track(*meter.set, corner, start, size, 2);
        Image& fill = span(*meter.set, "Fill", corner, start, size, look.color);
        // Empty at first. Raising the x scale to 1 fills the segment from the middle outwards,
        // thanks to the pivot set in span.
        fill.object().localScale.x = 0;
        meter.segments.push_back(fill.object());
    }
    return meter;
}

// The closure below keeps referring to the caller's counter after this function returns, so `wins`
// must be a variable that outlives the row, such as the static ones of Leveltarget. A temporary
// would leave it dangling.
void addRoundLamps(Object& parent, const Corner& corner, const int& wins) {
    Object& row = kit::group(parent, "Roundwins");
    ObjectRefs lamps;
    for (int round = 0; round < Leveltarget::kWinsNeeded; ++round) {
        const Vec2 at{corner.sign * (kInnerX + 20 + 24 * float(round)), kNameY};
        kit::disc(row, "Socket", at, 18, withAlpha(theme::Night, 0.85f)).edge = {1.5f, theme::Muted};
        Image& lamp = kit::disc(row, "Lamp", at, 14, theme::Amber);
        lamp.shadow = {.blur = 8, .color = theme::Amber};
        lamps.push_back(lamp.object());
    }
    row.add<WhileShown>([lamps, &wins] {
        // After one win, lamp 0 is shown and the others stay hidden, leaving their sockets
        // visible.
        for (int round = 0; round < int(lamps.size()); ++round) lamps[round]->setShown(round < wins);
    });
}

Text& addHitText(Object& parent, const Corner& corner) {
    // The hit models move the text from y 2 to y 3; the holder's scale turns that into screen units.
    Object& holder = kit::group(parent, "Hit", {corner.sign * 300, -188 - 2 * kHitTextRise});
    holder.localScale.y = kHitTextRise;
    theme::TextStyle style = theme::Display;
    style.size = 40;
    style.color = theme::Amber;
    Text& text = kit::text(holder, "Hittext", "", {.at = {0, 2}, .size = {400, 0}, .style = style});
    // The y scale undoes the holder's stretch, so the letters keep their shape. The x scale of 0
    // keeps the text invisible until something widens it.
    text.object().localScale = {0, 1 / kHitTextRise, 1};
    return text;
}

struct Gauges {
    Health health;
    Meter special, power, shield;
    Image *portrait, *flag;
    Text *name, *hit;
};

Gauges addCorner(Object& top, const Corner& corner, const int& wins) {
    Object& side = kit::group(top, corner.sign < 0 ? "Player" : "Opponent");
    // The meters share one row: special from 76 to 240, power from 248 to 388, shield from 396 to
    // 500. A change to one width has to be matched in the next start.
    Gauges gauges{
        .health = addHealth(side, corner),
        .special = addMeter(side, corner, kSpecialMoveLook, kInnerX, 164, 3),
        .power = addMeter(side, corner, kPowerPunchLook, kInnerX + 172, 140, 3),
        .shield = addMeter(side, corner, kShieldLook, kInnerX + 320, 104, 1),
        .portrait =
            &kit::framedPicture(side, "Portrait", nullptr, {{corner.sign * kPortraitX, -60}, {88, 88}}, corner.color),
        .flag = &addFlag(side, {corner.sign * (kOuterX - 8), kNameY}, 20),
        .name = &kit::text(side, corner.sign < 0 ? "playerName" : "opponentName", "",
                           {.at = {corner.sign * (kOuterX - 32), kNameY},
                            .size = {300, 0},
                            .style = theme::Overlay,
                            .align = corner.outward}),
        .hit = &addHitText(side, corner),
    };
    // Turns the opponent's portrait round, so that the two sides mirror each other.
    gauges.portrait->mirrored = corner.sign > 0;
    addRoundLamps(side, corner, wins);
    return gauges;
}

void addClock(Object& top, UIcontrol& hud) {
    Image& face = kit::panel(top, "Clock", {.at = {0, -52}, .size = {120, 64}, .accent = theme::Amber});
    face.corners = {4, 4, 18, 18};
    // The clock shows the full length of a round until the HUD first updates it.
    const std::string length = minutesAndSeconds(std::chrono::seconds(Selectlevel::Timervalue));
    hud._Timertext =
        kit::text(face.object(), "Timertext", length, {.size = {108, 0}, .style = theme::Number, .fontSize = 36});

    hud._Starset = kit::group(top, "Starset", {0, -102});
    kit::block(*hud._Starset, "Plate", {{}, {108, 32}}, withAlpha(theme::Night, 0.85f)).corners = {0, 0, 12, 12};
    hud.Totalstars = kit::stars(*hud._Starset, {}, 3, 28);
    hud._Starset->hide();
}

} // namespace

void addGauges(FightHud& parts) {
    UIcontrol& hud = *parts.hud;
    Object& top = kit::anchor(*parts.canvas, kit::Top);
    // Arenas have lamps and signs just where the gauges are.
    Image& shade = kit::block(top, "Shade", {{0, -72}, {kDesignSize.x, 144}}, withAlpha(theme::Night, 0.85f));
    shade.stretch.x = 1;
    shade.gradient = {.end = withAlpha(kWhite, 0)};

    const Gauges player = addCorner(top, kPlayerCorner, Leveltarget::Noofplayerwin);
    hud._playerhealthbar = player.health.bar;
    hud._playerredbar = player.health.redBar;
    hud.Playerhealthbarstrips = player.health.strips;
    hud.Playerfatalfillbars = player.special.segments;
    hud.Playerpowerfillbars = player.power.segments;
    // Taking the first segment is enough, because addCorner gives the shield meter exactly one.
    hud.PlayerShieldbar = player.shield.segments.front();
    hud.Playercharacterimg = player.portrait;
    hud.Playerflagimg = player.flag;
    hud.playerName = player.name;
    hud._playerhittext = player.hit;
    // Only the player's meters go to the tutorial's struct; the opponent's sets stay where they
    // were built.
    parts.fatalSet = player.special.set;
    parts.powerSet = player.power.set;
    parts.shieldSet = player.shield.set;

    const Gauges opponent = addCorner(top, kOpponentCorner, Leveltarget::NoofAIplayerwin);
    hud._AIhealthbar = opponent.health.bar;
    hud._AIplayerredbar = opponent.health.redBar;
    hud.AIplayerheathbarstrips = opponent.health.strips;
    hud.AIplayerfatalfillbars = opponent.special.segments;
    hud.AIpowerfillbars = opponent.power.segments;
    hud.AIplayerShieldbar = opponent.shield.segments.front();
    hud.AIcharacterimg = opponent.portrait;
    hud.AIplayerflagimg = opponent.flag;
    hud.opponentName = opponent.name;
    hud._AIhittext = opponent.hit;

    addClock(top, hud);
    hud.Pausebtn = kit::colliderIconButton(top, "Pausebtn", "pause", {.at = {kPortraitX + 16, -148}, .size = 56});
    hud.Allcharacters = allRobotPortraits();
}

} // namespace ib
