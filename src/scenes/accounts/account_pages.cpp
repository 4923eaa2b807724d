/*
 * Puts the account, profile, leaderboard and gallery pages into a menu scene and connects them.
 * The account page is kept between scenes, so its controller is pointed at the new scene's label
 * each time. The other pages are built first, because the helpers added at the end work on the
 * images and buttons that those return.
 */
#include "scenes/accounts/account_pages.h"

#include "accounts/account_widgets.h"
#include "accounts/auth_controller.h"
#include "accounts/avatar.h"
#include "accounts/own_record.h"
#include "accounts/picture_picker.h"
#include "menus/main_menu.h"
#include "platform/core/world.h"
#include "platform/device/links.h"
#include "scenes/menu/menu_scene.h"
#include "services/game_configs.h"

namespace ib {
namespace {

// Both buttons open the same page and are made at the same place in the group: one to sign in, one
// with a green tick for an account.
Object& addAccountLabel(Object& spot, AccountPage& page) {
    auto& label = kit::group(spot, "AccountLabel").add<Timer>();
    label.Loginbutton =
        kit::iconButton(label.object(), "user", {.caption = "sign in", .name = "Login"}, HANDLER(page, openAccount))
            .object();
    label.theTime =
        kit::iconButton(label.object(), "user", {.caption = "account", .name = "Account"}, HANDLER(page, openAccount))
            .object();
    kit::icon(kit::disc(*label.theTime, "SignedIn", {22, 22}, 22, theme::Green).object(), "check", {}, 14,
              theme::Night);
    return label.object();
}

} // namespace

void addAccountPages(MenuScene& scene) {
    gameSelection& menu = scene.menu;
    AccountPage& account = accountPage();
    // The account page must lie below an AuthController, since the result is used without a check.
    account.object().getAbove<AuthController>()->TimerUi = addAccountLabel(addShortcutSpot(scene), account);
    const ProfileParts profile = addProfilePage(account);
    const LeaderboardParts leaderboard = addLeaderboard(addShortcutSpot(scene), account);
    addGallery(addShortcutSpot(scene));
    menu.ProfilepageView = profile.page;
    // The handler refers to menu itself and so must not be called once menu is gone.
    accountChanged.subscribe(menu, [&menu] { menu.setGoldNDiamondCount(); });

    Object& helpers = world().add("AccountHelpers");
    auto& upload = helpers.add<UploadAvatar>();
    auto& shower = helpers.add<LoadUrlImage>();
    // Both helpers get the same two images, so a picture shows in the same places whether uploaded
    // or loaded. The leaderboard's own avatar goes to upload alone.
    upload.profileAvatar = shower.profileAvatar = profile.avatar;
    upload.mainAvatar = shower.mainAvatar = scene.avatar;
    upload.mypic = leaderboard.ownAvatar;
    upload.picker = addPicturePicker();
    profile.changeAvatar.onClick = HANDLER(upload, SavePic);
    // Where the link cannot be opened, the header has no share button at all.
    if (canOpenLink(gameConfigs::shareDynamicLink)) {
        kit::iconButton(profile.corner, "share", {.at = {-28, 0}, .size = 56},
                        HANDLER_WITH(shower, FBShare, gameConfigs::shareDynamicLink));
    }

    auto& enabler = helpers.add<checkInternet>();
    enabler.signin = profile.signIn;
    enabler.signup = leaderboard.signUp;
    enabler.leaderboard = leaderboard.open;
}

} // namespace ib
