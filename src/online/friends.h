// The player's friends in the online lobby: who is online, in which room, and the way to join them.
#pragma once

#include "platform/core/object.h"
#include "platform/core/per_run.h"
#include "platform/graphics/picture.h"

namespace ib {

class Button;
class Image;
class Text;
class TextField;
struct FriendInfo;

/// One friend's row.
class FriendDetails : public Component {
public:
    Ref<Text> NameTxt, StatTxt;
    Ref<Image> statusImg, myPic;
    Ref<Button> ButJoin;
    std::vector<PicturePtr> profilePics; ///< One of them stands in for the friend's own picture.

    std::string FBID;
    std::string puid; ///< The friend's backend id.

    /// Its first toggle is on.
    bool isSelected() const;
    void setFriendStatus(const FriendInfo& entry);
    void JoinFriend();
    void RemoveFriend();

private:
    std::string _roomName;
    int _roomTable = 0; ///< From 1; 0 when unknown.
};

/// The list of the friends that were added by id.
class FriendListGUI : public Component {
public:
    static constexpr std::size_t kAvatarCount = 4;

    static inline Ref<FriendListGUI> Instance, mee;
    /// Their backend ids.
    static inline auto& Friends = perRun<std::vector<std::string>>();
    /// The room that the next table pick joins, or empty for a random one. Kept until the service has answered.
    static inline std::string& JoiningFrndRoomID = perRun<std::string>();
    /// The table of that room, from 1; 0 when unknown.
    static inline int& JoiningFrndTable = perRun(0);

    Ref<Object> GUIBox;
    Ref<Object> ListBox; ///< The parent of the plates.
    Blueprint FriendPlate;
    Ref<Text> FriendCount, ViewPanelFriendCount, PlayerNameTop;
    Ref<TextField> FriendInputField;
    Ref<Object> AvatarMenu;
    Ref<Image> AvatarSlot;
    std::array<PicturePtr, kAvatarCount> Avatar;

    bool isListShown() const { return GUIBox->isShown(); }
    void HideShowList() { GUIBox->setShown(!isListShown()); }
    void AvatarMenuToggle() { AvatarMenu->setShown(!AvatarMenu->isShown()); }
    void AvatarSelect(int avatar);

    /// An empty id stands for the input field's text.
    void AddNewFriend(std::string id = {});
    void AddNewFriend_NoUI(const std::string& id);
    void RemoveFriend(const std::string& id);
    void OnUpdatedFriendList();

private:
    void created() override;
    void firstFrame() override;

    void GetSavedList();
    void UpdateFriends(bool rebuild);
    void ClearStore();
    void UpdateCount(const std::vector<FriendInfo>& entries);

    std::vector<Ref<FriendDetails>> _storedFriends;
};

/// The popup of the friends from a social network who also play.
class friendsList : public Component {
public:
    static inline Ref<friendsList> mee;

    Blueprint friendRow;
    Ref<Object> content; ///< The parent of the rows.
    Ref<Object> popUpBG;

    void openPage();
    void hidePage();
    void inviteClick();

private:
    void created() override;
    void disablePage();
    /// One row for each friend of the friend list, made anew.
    void addRows();
    FriendDetails& addFriendToContent();

    std::vector<Ref<FriendDetails>> allfriends;
    /// Until its close begins: an invite pressed again while it slides away must not pick a second table.
    bool isOpen_ = false;
};

/// A panel that asks for a name and an avatar before it gives way to the friends list.
class FriendListJoinServer : public Component {
public:
    Ref<TextField> LoginInputField;
    Ref<Text> LoginPlaceholder;
    Ref<Object> NotChosenText;
    std::array<PicturePtr, FriendListGUI::kAvatarCount> Avatars;

    void PickAvatar(int avatar);

private:
    void firstFrame() override;
    /// Whether the panel has closed.
    bool sendLogin(const std::string& name);

    bool _hasChosenAvatar = false;
};

/// A row with a name, a number and a random picture.
class LBFriendPrefab : public Component {
public:
    Ref<Text> playerName, playerStatTxt;
    Ref<Image> pic;
    std::vector<PicturePtr> profilePics;

    void setPlayerData(const std::string& name, int number);
};

} // namespace ib
