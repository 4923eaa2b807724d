// The menu scene's account, profile, leaderboard and gallery pages.
#pragma once

#include "platform/core/object.h"

namespace ib {

class AccountPage;
class Button;
class Image;
class PicturePicker;
class gameSelection;

/// Where the menu page has room for this: each group gets one round button with a caption.
struct AccountSpots {
    Object& account;
    Object& leaderboard;
    Object& gallery;
    Image& avatar;
};

/// Adds the pages, each on a canvas of its own, and their buttons.
void addAccountPages(gameSelection& menu, const AccountSpots& spots);

// The pages one by one.

inline constexpr int kProfileOrder = 20, kPickerOrder = 24, kAccountOrder = 26;

/// The kept page, which the first menu scene of a run builds.
AccountPage& accountPage();

struct ProfileParts {
    Object& page;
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
