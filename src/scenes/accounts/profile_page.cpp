// The profile page, with the robot on the left and the record sliding in on the right, and the avatar picker.
#include "accounts/profile_page.h"

#include "accounts/account_widgets.h"
#include "accounts/picture_picker.h"
#include "art/flags.h"
#include "art/robots.h"
#include "platform/core/world.h"
#include "platform/graphics/camera.h"
#include "scenes/accounts/account_pages.h"
#include "scenes/kit/kit.h"
#include "scenes/robot_display.h"

namespace ib {
namespace {

/// The robot stands on a layer of its own, out of every other camera's reach.
constexpr LayerMask kViewLayer = 1 << 21;
// Far below the origin, so the set is apart in space as well as in its layer.
constexpr Vec3 kViewPlace{0, -600, 0};
// Half the height that the camera sees at the robot's distance, so the view covers 3.2 units there
// for every robot.
constexpr float kViewHalfHeight = 1.6f;
// The common centre line of the glow, the podium, the live view and the middle one of the three
// stat tiles. Move the robot's side of the page with this one value.
constexpr float kRobotX = -384;
// The card's 736 less 32 on either side. Two record tiles of 328 with 16 between them fill it
// exactly.
constexpr float kInnerWidth = 672;
// The picker adds 16 of spacing, so five columns take 5 x 176 = 880, the full width of its list.
constexpr Vec2 kCellSize{160, 160};

// Builds a small set in the world with its own light and camera, and shows it on the page through
// a live view. The page keeps the set in Charset, and it starts hidden.
void addRobotView(Profilepage& page) {
    Object& set = world().add("ProfileCharset", kViewPlace);
    set.layer = kViewLayer;
    set.add<Lighting>();
    set.hide();
    page.Charset = set;

    page._camobj = set.addChild("Camera").add<Camera>();
    // The same one-bit value is the set's layer and the camera's mask. If they differed, the view
    // would come out without the robot.
    page._camobj->cullingMask = kViewLayer;
    Object& display = set.addChild("Display");
    display.localRotation = fromEuler({0, 160, 0});
    // Keeps the display from choosing a robot by itself on its first frame.
    addRobotDisplay(display, Flourish::WinPose).IsDailychallenge = true;
    // Each robot stands as far back as its field of view needs for it to fill the frame.
    for (int robot = 0; robot < kRobotCount; ++robot) {
        // The table holds full angles in degrees, hence the halving and the conversion. For 60
        // degrees the half angle is 30, its tangent about 0.577, and the robot stands 1.6 / 0.577
        // = 2.77 away; for 30 degrees it is 5.97. An angle of 0 would divide by zero.
        const float halfAngle = glm::radians(page._Camfieldofviews[robot] / 2.f);
        // The robot's origin is 1.35 below the camera's axis while the view reaches 1.6 down,
        // which leaves a strip of 0.25 underneath.
        page._Allcharpos[robot] = {0, -1.35f, kViewHalfHeight / std::tan(halfAngle)};
    }

    kit::glow(page.object(), {{kRobotX, 30}, {560, 560}}, withAlpha(theme::Cyan, 0.35f));
    Image& podium = kit::disc(page.object(), "Podium", {kRobotX, -180}, 380, withAlpha(theme::Night, 0.8f));
    podium.edge = {6, withAlpha(theme::Cyan, 0.7f)};
    // Flattens the round disc to 380 by about 68, so that it reads as a floor seen at a low angle.
    podium.object().localScale.y = 0.18f;
    kit::liveView(page.object(), "RobotView", *page._camobj, {{kRobotX, 24}, {496, 496}});
}

// `column` runs from -1 to 1 around the robot's centre line, at x -536, -384 and -232. A step of
// 152 leaves 8 between tiles of 144. The returned text is the value, which the page fills in.
Text& addRobotStat(Object& page, std::string key, std::string_view icon, int column) {
    const Vec2 at{kRobotX + 152 * column, -272};
    Object& tile = kit::panel(page, "Stat", {.at = at, .size = {144, 96}}).object();
    kit::icon(tile, icon, {-46, 20}, 24, theme::Amber);
    kit::label(tile, std::move(key), {.at = {0, -22}, .size = {136, 42}, .style = theme::Caption}).tracking = 0;
    return kit::text(tile, "Value", "", {.at = {16, 20}, .size = {92, 0}, .style = theme::Number});
}

// The figure for the page to fill, and the tile itself so that addWins can put a second text on
// it.
struct Tile {
    Text& figure;
    Object& object;
};

// `at` is the tile's centre on the card. The figure's box runs from x -84 to 4 and leaves the
// right part of the tile free.
Tile addTile(Object& card, std::string key, std::string_view icon, Color color, Vec2 at) {
    Object& tile = kit::panel(card, "Tile", {.at = at, .size = {328, 80}, .surface = kit::Surface::Inset}).object();
    kit::icon(tile, icon, {-122, 0}, 44, color);
    kit::label(tile, std::move(key),
               {.at = {-84, 20}, .size = {236, 0}, .style = theme::Caption, .align = Align::Left});
    return {
        kit::text(tile, "Value", "", {.at = {-84, -12}, .size = {88, 0}, .style = theme::Number, .align = Align::Left}),
        tile};
}

// The box reaches from x 4 to 152, starting exactly where the figure's box ends. Widening either
// one makes long numbers run into each other.
Text& addWins(const Tile& tile) {
    return kit::text(
        tile.object, "Won", "",
        {.at = {152, -12}, .size = {148, 0}, .align = Align::Right, .color = theme::Green, .fontSize = 18});
}

// Fills _Alltexts by its named indices, so the order of these lines does not matter but each index
// needs its own text. The Name entry is set in addProfilePage.
void addRecord(Object& card, Profilepage& page) {
    const Tile online = addTile(card, "online matches", "globe", theme::Cyan, {-172, 64});
    const Tile tournament = addTile(card, "tournament matches", "versus", theme::Red, {172, 64});
    page._Alltexts[Profilepage::OnlinePlayed] = online.figure;
    page._Alltexts[Profilepage::OnlineWon] = addWins(online);
    page._Alltexts[Profilepage::TournamentPlayed] = tournament.figure;
    page._Alltexts[Profilepage::TournamentWon] = addWins(tournament);
    page._Alltexts[Profilepage::Trophies] = addTile(card, "trophies", "trophy", theme::Amber, {-172, -28}).figure;
    page._Alltexts[Profilepage::Stars] = addTile(card, "stars", "star", kWhite, {172, -28}).figure;
}

// The loop counts picture numbers from 0 up to the badge of the last rule, gaps included. That
// relies on kBadgeRules being non-empty and having its highest badge last.
void addBadges(Object& card, Profilepage& page) {
    kit::section(card, "campaign badges", {0, -104}, kInnerWidth);
    Object& shelf = kit::row(card, "Badges", {0, -180}, 112);
    for (int badge = 0; badge <= Profilepage::kBadgeRules.back().badge; ++badge) {
        Image& picture = kit::picture(shelf, "Badge", art::badgePicture(badge), {{}, {96, 96}});
        // Entered for a badge without a rule too, as is its lock below, so that the index in both
        // lists stays equal to the badge number.
        page._Allbadges.push_back(picture);
        Object& lock = kit::disc(picture.object(), "Lock", {30, -28}, 36, theme::Night).object();
        kit::icon(lock, "lock", {}, 20, kWhite);
        page.badgeLocks.push_back(lock);
        // One that nothing lights would only tease.
        const auto rule = std::ranges::find(Profilepage::kBadgeRules, badge, &Profilepage::BadgeRule::badge);
        picture.object().setShown(rule != Profilepage::kBadgeRules.end());
        // For a hidden badge `rule` is the end iterator, which must not be dereferenced; leaving
        // here keeps it from the line below.
        if (!picture.object().isShown()) continue;
        kit::text(picture.object(), "Levels", std::to_string(rule->levels),
                  {.at = {0, -64}, .size = {96, 0}, .style = theme::Strong, .color = theme::Muted});
    }
}

/// A framed tile, as an avatar is framed everywhere else.
void buildPickerCell(Object& cell) {
    kit::panel(cell, "Plate", {.size = kCellSize, .surface = kit::Surface::Inset});
    kit::icon(cell, "warning", {}, 48, theme::Line); // Shows where the file holds no picture.
    // A square of 136, shared by the thumbnail and its rim so that they coincide.
    const kit::Box frame{{}, kCellSize - 24.f};
    Image& thumbnail = kit::picture(cell, "thumbnail", nullptr, frame);
    // Pictures come in any shape; Cover fills the square without distortion and cuts off what
    // sticks out.
    thumbnail.fit = Image::Fit::Cover;
    thumbnail.corners = {12, 0, 12, 0};
    // The fill is fully transparent and the edge alone is visible, which puts an outline over the
    // thumbnail. The corners are copied so that both follow the same curve.
    Image& rim = kit::block(cell, "Rim", frame, Color{0, 0, 0, 0});
    rim.corners = thumbnail.corners;
    rim.edge = {2, theme::Cyan};
    // No handler yet: the cell does not know its picture, so the tap is connected where the cell
    // is filled.
    kit::tappable(cell, kCellSize, {});
}

} // namespace

ProfileParts addProfilePage(AccountPage& account) {
    auto& page = kit::page(addCanvas("ProfileCanvas", kProfileOrder), "Profilepage").add<Profilepage>();
    page.AllCountryFlags = allFlags();
    kit::backdrop(page.object());
    addRobotView(page);
    page._Powerpunch = addRobotStat(page.object(), "power punch", "power", -1);
    page._Damage = addRobotStat(page.object(), "damage", "punch", 0);
    page._Strikerate = addRobotStat(page.object(), "strike rate", "speed", 1);
    const kit::Header header = kit::header(page.object(), "profile", HANDLER(page, Closepage));

    // The whole record hangs under this group, which starts at the closed position. Moving the
    // group slides the card with all its contents, so new record widgets belong on the card and
    // not on the page.
    page.Detailsset = kit::group(page.object(), "Detailsset", {Profilepage::kClosedX, 0});
    Object& card = kit::panel(*page.Detailsset, "Card", {.at = {240, -40}, .size = {736, 560}}).object();
    Image& avatar = kit::framedPicture(card, "Avatar", art::robotPortrait(selectedRobotSlot()),
                                       {{-276, 192}, {120, 120}}, theme::Cyan);
    // framedPicture returns the inner picture, whose parent is the frame. The camera mark and the
    // tap area go on the frame, and at 128 the area also takes in the border around the 120
    // picture.
    Object& frame = *avatar.object().parent();
    kit::icon(kit::disc(frame, "Change", {48, -48}, 40, theme::Cyan).object(), "camera", {}, 24, theme::Night);
    // Created without a handler and returned in ProfileParts, so the caller decides what a tap
    // does.
    Button& changeAvatar = kit::tappable(frame, {128, 128}, {});

    page.Playerflag = kit::picture(card, "Playerflag", nullptr, {{-164, 226}, {52, 36}});
    page._Alltexts[Profilepage::Name] = kit::text(
        card, "Name", "", {.at = {-124, 226}, .size = {330, 0}, .style = theme::Heading, .align = Align::Left});
    page.EMail = kit::text(card, "EMail", "",
                           {.at = {-190, 168}, .size = {396, 0}, .align = Align::Left, .color = theme::Muted});
    // Overlaps the line for the e-mail address, so the two are meant as alternatives: an address
    // for a signed-in player, otherwise this button.
    Button& signIn = kit::button(card, "sign in", {.at = {-70, 162}, .size = {240, 56}, .look = kit::Primary},
                                 HANDLER(account, openAccount));
    page.loginbtn = signIn.object();

    Object& level =
        kit::panel(card, "Level",
                   {.at = {280, 192}, .size = {112, 120}, .surface = kit::Surface::Lit, .accent = theme::Amber})
            .object();
    kit::label(level, "level", {.at = {0, 32}, .size = {104, 0}, .style = theme::Caption, .color = theme::Amber});
    // The number comes with a space before it.
    page._Levenumber = kit::text(level, "Levenumber", "", {.at = {-6, -12}, .size = {104, 0}, .style = theme::Title});

    addRecord(card, page);
    addBadges(card, page);
    // The header's right end is handed out so that the caller can place buttons of its own there.
    return {page.object(), header.right, avatar, changeAvatar, signIn};
}

PicturePicker& addPicturePicker() {
    // Titled like every other popup; the key has no entry, so the title is whatever the request names.
    Object& popup =
        kit::popup(addCanvas("PickerCanvas", kPickerOrder), "PicturePicker", "Picker title", {.size = {960, 620}});
    // Everything the picker works with is assigned to its fields below: the title, the list's
    // content, the cell builder and the empty notice.
    auto& picker = popup.add<PicturePicker>();
    // The title's object is found by the key passed to the popup, so the two strings must stay
    // identical. The result is dereferenced here.
    picker.title = Ref(popup.find("Picker title"))->get<Text>();
    kit::closeButton(popup, HANDLER(picker, Close));
    picker.content = kit::scrollList(popup, "Pictures", {{0, -32}, {880, 512}}, kCellSize + 16.f, 5).content;
    // Kept as a function, since the number of cells depends on the pictures found.
    picker.cell = buildPickerCell;

    // Only a player who has no picture yet needs to know where to put one.
    picker.emptyNotice = kit::group(popup, "Empty", {0, -32});
    kit::icon(*picker.emptyNotice, "picture", {0, 72}, 112, theme::Line);
    kit::label(*picker.emptyNotice, "put a png picture into this folder to use it as your avatar.",
               {.at = {0, -40}, .size = {640, 64}});
    // A plain text and not a label, because a folder's path is no key to translate.
    picker.folderText = kit::text(*picker.emptyNotice, "Folder", "",
                                  {.at = {0, -104}, .size = {800, 0}, .color = theme::Cyan, .fontSize = 16});
    return picker;
}

} // namespace ib
