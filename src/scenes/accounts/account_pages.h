// The menu scene's account, profile, leaderboard and gallery pages.
#pragma once

#include "platform/core/object.h"

namespace ib {

class AccountPage;
class Button;
class Image;
class PicturePicker;
struct MenuScene;

/// Adds the pages, each on a canvas of its own, and their buttons on the main page.
void addAccountPages(MenuScene& scene);

// The pages one by one.

inline constexpr int kProfileOrder = 20, kPickerOrder = 24, kAccountOrder = 26;

/// The kept page, which the first menu scene of a run builds.
AccountPage& accountPage();

struct ProfileParts {
    Object& page;
    Object& corner; ///< The right end of its header.
    Image& avatar;
    Button& changeAvatar;
    Button& signIn;
};
ProfileParts addProfilePage(AccountPage& account);
PicturePicker& addPicturePicker();

struct LeaderboardParts {
    Button& open;
    Button& signUp;
    Image& ownAvatar;
};
LeaderboardParts addLeaderboard(Object& spot, AccountPage& account);

void addGallery(Object& spot);

} // namespace ib
