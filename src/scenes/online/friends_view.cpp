/*
 * Builds the friends side of online play: the list in the lobby, with the player's own plate and
 * avatar menu, and the popup that invites friends to a table. Both lists share one row builder and
 * hand it to their component as a function, so rows can be made later, when friends are known.
 * What depends on changing data, such as the empty notes and the marked avatar, is worked out
 * again by WhileShown callbacks instead of being pushed by events. Those callbacks keep references
 * to objects built here, so the objects must live as long as the callbacks do.
 */
#include "scenes/online/online_pages.h"

#include "accounts/backend_connection.h"
#include "art/robots.h"
#include "online/connection.h"
#include "online/friends.h"
#include "platform/device/links.h"
#include "scenes/arena/arena_parts.h"
#include "scenes/live_text.h"
#include "services/toast.h"
#include "shell/robot_slot.h"

namespace ib {
namespace {

constexpr float kInnerWidth = kLobbyWidth - 40;
constexpr Vec2 kRowSize{kInnerWidth - 8, 72};
// A cell is 552 by 80 and a row 544 by 72, so 8 stays free between rows.
constexpr Vec2 kRowCell{kInnerWidth, 80};
// The position is the avatar's number and the value the robot's: avatar 2 wears the face of robot
// 9. If kAvatarCount grew beyond these four, the new entries would silently be robot 0, so extend
// both together.
constexpr std::array<int, FriendListGUI::kAvatarCount> kAvatarRobots{0, 4, 9, 11};

/// Runs each time its object shows.
class WhenShown : public Component {
public:
    explicit WhenShown(std::function<void()> action) : action_(std::move(action)) {}

private:
    void shown() override { action_(); }

    std::function<void()> action_;
};

// An avatar number outside the table throws here, through at(), rather than reading past the end.
PicturePtr avatarPicture(std::size_t avatar) {
    return art::robotPortrait(slotOf(kAvatarRobots.at(avatar), 1));
}

// The row is 544 wide and its join button ends at 124 + 76 = 200, which leaves the last stretch
// free for one more control. Both callers put theirs at 236: a trash button in the lobby, a tick
// box in the popup.
FriendDetails& addFriendRow(Object& row) {
    auto& details = row.add<FriendDetails>();
    kit::panel(row, "Plate", {.size = kRowSize, .surface = kit::Surface::Inset});
    details.myPic = kit::framedPicture(row, "Picture", nullptr, {{-234, 0}, {56, 56}});
    // The portraits go in by avatar number, so the index into profilePics is the same number that
    // kAvatarRobots takes.
    for (std::size_t avatar = 0; avatar < kAvatarRobots.size(); ++avatar) {
        details.profilePics.push_back(avatarPicture(avatar));
    }
    details.NameTxt = kit::text(row, "NameTxt", "",
                                {.at = {-194, 13}, .size = {232, 0}, .style = theme::Strong, .align = Align::Left});
    details.statusImg = kit::disc(row, "Status", {-188, -15}, 12, kWhite);
    details.StatTxt = kit::text(row, "StatTxt", "",
                                {.at = {-174, -15}, .size = {200, 0}, .style = theme::Caption, .align = Align::Left});
    details.ButJoin = kit::button(row, "join", {.at = {124, 0}, .size = {152, 56}, .look = kit::Positive},
                                  withClick(HANDLER(details, JoinFriend)));
    return details;
}

void copyOwnId() {
    if (Links::current().copy) Links::current().copy(playfab_obj::PlayFabId);
    showToast("copied to the clipboard");
}

void addOwnPlate(Object& box, FriendListGUI& list) {
    constexpr Vec2 kAvatarSize{64, 64};
    list.AvatarSlot = kit::framedPicture(box, "AvatarSlot", avatarPicture(0), {{-244, 204}, kAvatarSize}, theme::Cyan);
    // The picture lies inside a frame; its parent, the frame, takes the tap.
    kit::tappable(*list.AvatarSlot->object().parent(), kAvatarSize, withClick(HANDLER(list, AvatarMenuToggle)));
    list.PlayerNameTop = kit::text(box, "PlayerNameTop", "",
                                   {.at = {-200, 218}, .size = {176, 0}, .style = theme::Strong, .align = Align::Left});
    list.ViewPanelFriendCount = kit::text(
        box, "ViewPanelFriendCount", "",
        {.at = {-200, 190}, .size = {176, 0}, .style = theme::Caption, .align = Align::Left, .color = theme::Green});

    Object& own = kit::group(box, "Own id");
    kit::label(own, "your id", {.at = {208, 218}, .size = {224, 0}, .style = theme::Caption, .align = Align::Right});
    // The id is read through a function instead of being copied, so one that arrives after the
    // page is built still appears.
    live(kit::text(
             own, "PlayerId", "",
             {.at = {208, 192}, .size = {224, 0}, .style = theme::Strong, .align = Align::Right, .color = theme::Cyan}),
         [] { return playfab_obj::PlayFabId; });
    kit::iconButton(own, "copy", {.at = {248, 204}, .size = 56}, withClick({"copyOwnId", copyOwnId}));
    // The check sits on the box and not on the group it hides: once hidden, the group could not
    // run the callback that brings it back.
    box.add<WhileShown>([&own] { own.setShown(!playfab_obj::PlayFabId.empty()); });
}

/// Under the player's avatar, over the row that adds friends: a face to pick and a name to go by in the lobby, which
/// the field's Return or the check confirms.
void addAvatarMenu(Object& box, FriendListGUI& list) {
    constexpr Vec2 kSize{64, 64}, kPanel{kInnerWidth, 208};
    Object& menu = kit::panel(box, "AvatarMenu", {.at = {0, 60}, .size = kPanel, .accent = theme::Cyan}).object();
    menu.add<Control>().size = kPanel;
    auto& login = menu.add<FriendListJoinServer>();
    kit::section(menu, "your avatar", {0, 76}, kPanel.x - 40);
    // The callback below takes this vector by copy, since the local one is gone when the function
    // returns.
    std::vector<Ref<Object>> rings;
    for (int avatar = 0; avatar < std::ssize(kAvatarRobots); ++avatar) {
        // The list and the login get the very same picture. The mark below depends on that,
        // because it finds the chosen avatar by comparing pictures, not numbers.
        list.Avatar.at(avatar) = login.Avatars.at(avatar) = avatarPicture(avatar);
        const Vec2 at{84 * float(avatar) - 214, 20};
        // The ring is 12 larger than the face, so 6 shows on every side. It is made before the
        // face to lie behind it. With faces 84 apart and rings 76 wide, 8 stays between
        // neighbours.
        Image& ring = kit::block(menu, "Chosen", {at, kSize + 12.f}, withAlpha(theme::Cyan, 0.2f));
        ring.edge = {3, theme::Cyan};
        rings.push_back(ring.object());
        Image& face = kit::framedPicture(menu, "Avatar", list.Avatar[avatar], {at, kSize});
        kit::tappable(*face.object().parent(), kSize, withClick(HANDLER_WITH(login, PickAvatar, avatar)));
    }
    // The face that the player's plate shows is the chosen one.
    menu.add<WhileShown>([rings, &list] {
        for (std::size_t avatar = 0; avatar < rings.size(); ++avatar) {
            // At first the plate holds the result of a separate avatarPicture(0) call, so the
            // first face is marked only if two portraits of one robot compare equal.
            rings[avatar]->setShown(list.AvatarSlot->picture == list.Avatar.at(avatar));
        }
    });
    TextField& name =
        kit::field(menu, "LoginInputField", "your name", {.at = {-36, -56}, .size = {440, 56}, .limit = 16});
    // Each time the panel opens, the name that the player goes by.
    menu.add<WhenShown>([&name] {
        // Text that is already in the field is kept; just an empty field is filled.
        if (name.text().empty()) name.setText(MemoryGui::nickNameText);
    });
    login.LoginInputField = name;
    login.LoginPlaceholder = name.placeholder->getBelow<Text>();
    // Return in the field, or this.
    kit::iconButton(menu, "check", {.at = {220, -56}, .size = 56, .look = kit::Primary},
                    withClick({"sendLogin", [&name] {
                                   // The check goes through the field's own submit handler, so
                                   // both ways of confirming run the same code. While no handler
                                   // is set, nothing happens.
                                   if (name.onSubmit) name.onSubmit(name.text());
                               }}));
    login.NotChosenText =
        kit::label(menu, "choose an avatar",
                   {.at = {184, 20}, .size = {160, 56}, .style = theme::Caption, .color = theme::Amber})
            .object();
    list.AvatarMenu = menu;
}

} // namespace

// The count is made by the caller, because it sits on the friends tab and not inside this list.
// The root is returned so that the page can hold on to it.
Object& addFriendsList(Object& lobby, Text& count) {
    Object& root = kit::group(lobby, "FriendList");
    auto& list = root.add<FriendListGUI>();
    list.FriendCount = count;
    Object& box =
        kit::panel(root, "GUIBox", {.at = {0, -68}, .size = {kLobbyWidth, 520}, .accent = theme::Cyan}).object();
    kit::slideIn(box, {120, 0});
    list.GUIBox = box;

    addOwnPlate(box, list);
    list.FriendInputField = kit::field(box, "FriendInputField", "a friend's id",
                                       {.at = {-84, 128}, .size = {384, 56}, .icon = "add_friend", .limit = 32});
    kit::button(box, "add", {.at = {198, 128}, .size = {156, 56}, .look = kit::Primary},
                withClick(HANDLER(list, AddNewFriend)));
    kit::divider(box, {0, 84}, kInnerWidth);

    Object& empty = kit::group(box, "No friends", {0, -56});
    kit::icon(empty, "friends", {0, 56}, 88, theme::Line);
    kit::label(empty, "friends explained", {.at = {0, -48}, .size = {480, 96}, .color = theme::Muted});
    list.ListBox = kit::scrollList(box, "Friends", {{0, -52}, {kInnerWidth, 256}}, kRowCell).content;
    // The rows themselves are counted, so adding or removing a friend needs no extra call to
    // update the note.
    box.add<WhileShown>([&empty, &list] { empty.setShown(list.ListBox->children().empty()); });
    kit::button(box, "invite friends", {.at = {0, -220}, .size = {320, 56}, .icon = "friends"},
                withClick({"openFriendsPopup", [] {
                               // mee is null while no popup exists, and the button then does
                               // nothing.
                               if (friendsList::mee) friendsList::mee->openPage();
                           }}));
    // This captures nothing from the function around it, so it can be kept and called long after
    // the page is built.
    list.FriendPlate = [](Object& row) {
        FriendDetails& details = addFriendRow(row);
        kit::iconButton(row, "trash", {.at = {236, 0}, .size = 56}, withClick(HANDLER(details, RemoveFriend)));
    };
    // Added after the field and the list so that it lies over them. It is 208 high around y 60 and
    // so covers from -44 to 164, which takes in the field and the top of the list.
    addAvatarMenu(box, list);
    return root;
}

void addSocialFriendsPopup(Object& canvas) {
    Object& root = kit::group(canvas, "friendsList");
    auto& popup = root.add<friendsList>();
    Object& frame = kit::popup(root, "Socialfriends", "friends", {.size = {640, 560}});
    kit::closeButton(frame, withClick(HANDLER(popup, hidePage)));
    popup.popUpBG = frame;
    Object& empty = kit::group(frame, "No friends", {0, 56});
    kit::icon(empty, "friends", {0, 48}, 88, theme::Line);
    kit::label(empty, "friends explained", {.at = {0, -52}, .size = {480, 96}, .color = theme::Muted});
    popup.content = kit::scrollList(frame, "Friends", {{0, 40}, {kInnerWidth, 304}}, kRowCell).content;
    popup.friendRow = [](Object& row) {
        addFriendRow(row);
        kit::checkBox(row, "Invited", {236, 0});
    };
    Object& invites = kit::group(frame, "Invites");
    kit::label(invites, "invite explained", {.at = {0, -144}, .size = {560, 44}, .style = theme::Caption});
    // The invited friends are waited for at the first table, at its price.
    const kit::PriceButton invite =
        kit::priceButton(invites, "invite", {.at = {0, -212}, .size = {300, 64}, .look = kit::Primary, .icon = "coin"},
                         withClick(HANDLER(popup, inviteClick)));
    // The first table's fee, 50, is written once. A change in the order of kOnlineTables changes
    // this price too.
    invite.price.text = std::to_string(kOnlineTables.front().fee);
    // Without friends there is nobody to invite; with them, the invite waits for one to be ticked.
    frame.add<WhileShown>([&empty, &invites, &popup, &button = invite.button] {
        // Rows are looked up afresh on every run, so the callback never holds on to a row that has
        // been removed.
        const auto rows = popup.content->allBelow<FriendDetails>();
        empty.setShown(rows.empty());
        invites.setShown(!rows.empty());
        // With no rows any_of gives false, so the button stays off then as well. The capture
        // refers to the button itself, not to the local PriceButton, which is gone by now.
        button.interactable = std::ranges::any_of(rows, &FriendDetails::isSelected);
    });
}

} // namespace ib
