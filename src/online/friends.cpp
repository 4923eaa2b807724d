#include "online/friends.h"

#include "match/versus_page.h"
#include "online/account_link.h"
#include "online/connection.h"
#include "online/game_client.h"
#include "online/lobby.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "platform/core/world.h"
#include "platform/motion/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text_field.h"
#include "shell/localisation.h"
#include "shell/scene_loader.h"
#include "shell/social_util.h"
#include "shell/wallet.h"

#include <algorithm>

namespace ib {
namespace {

/// The name of an entry that stands for nobody.
constexpr std::string_view kEmptyEntry = "Null";
/// A friend waits only ten seconds in a room, so the list must notice quickly.
constexpr float kRefreshSeconds = 1;
constexpr Vec3 kClosedPopupAt{0, 1000, 0};

bool holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

void showRandomPicture(Image& image, const std::vector<PicturePtr>& pictures) {
    if (pictures.empty()) return;
    if (const PicturePtr& picture = rng().pick(pictures)) image.picture = picture;
}

} // namespace

bool FriendDetails::isSelected() const {
    const Toggle* toggle = object().getBelow<Toggle>();
    return toggle && toggle->isOn();
}

void FriendDetails::setFriendStatus(const FriendInfo& entry) {
    NameTxt->text = entry.nametoShow.empty() ? entry.Name : entry.nametoShow;
    if (StatTxt) {
        StatTxt->text = localised(entry.IsOnline ? "Online" : "Offline");
        StatTxt->color = statusImg->color = rgb(entry.IsOnline ? 0x00ff00 : 0xff0000);
        ButJoin->object().setShown(entry.IsOnline);
        // A room that is full, or fighting, takes nobody.
        ButJoin->interactable = !entry.Room.empty() && entry.CanJoinRoom;
    }
    _roomName = entry.CanJoinRoom ? entry.Room : "";
    const int* table = entry.RoomListed ? std::get_if<int>(&*entry.RoomListed) : nullptr;
    _roomTable = table ? *table : 0;
    FBID = entry.FBID;
    const bool isNewFriend = std::exchange(puid, entry.Name) != entry.Name;

    if (!myPic) return;
    if (isNewFriend) showRandomPicture(*myPic, profilePics);
    const auto& pictures = kestro::Util::friendImages;
    if (const auto own = pictures.find(FBID); !FBID.empty() && own != pictures.end()) myPic->picture = own->second;
}

void FriendDetails::JoinFriend() {
    if (_roomName.empty()) return;
    FriendListGUI::JoiningFrndRoomID = _roomName;
    FriendListGUI::JoiningFrndTable = _roomTable;
    scenes().load(Scenenames::FriendArena);
}

void FriendDetails::RemoveFriend() {
    // A copy, for this row goes with the friend.
    if (FriendListGUI::mee) FriendListGUI::mee->RemoveFriend(std::string(puid));
}

void FriendListGUI::created() {
    mee = Instance = this;
    hideAll({GUIBox, AvatarMenu});
    FriendInputField->onSubmit = whileAlive([this](const std::string& id) { AddNewFriend(id); });
}

void FriendListGUI::firstFrame() {
    PlayerNameTop->text = MemoryGui::nickNameText;
    object().name = MemoryGui::nickNameText + "FriendList";
    UpdateCount({});
    repeatTimer("GetSavedList", 0, kRefreshSeconds, &FriendListGUI::GetSavedList);
}

void FriendListGUI::GetSavedList() {
    if (isLive() && !Friends.empty()) TGameClient::mee->findFriends(Friends);
}

void FriendListGUI::AvatarSelect(int avatar) {
    AvatarSlot->picture = Avatar.at(avatar);
    AvatarMenu->hide();
}

void FriendListGUI::AddNewFriend(std::string id) {
    id = trim(id.empty() ? FriendInputField->text() : id);
    FriendInputField->setText("");
    if (id.empty() || id == AccountLink::PlayFabId) return;
    if (holds(Friends, id)) return log::debug("already added..");
    Friends.push_back(id);
    AddNewFriend_NoUI(id);
    GetSavedList();
}

void FriendListGUI::AddNewFriend_NoUI(const std::string& id) {
    AccountLink::current->addToMyFriends(id);
}

void FriendListGUI::RemoveFriend(const std::string& id) {
    if (std::erase(Friends, id) == 0) return;
    // Or the backend's list brings the friend back at the next login.
    AccountLink::current->removeFromMyFriends(id);
    if (Friends.size() > 1) std::erase(Friends, kEmptyEntry);
    GetSavedList();
    UpdateFriends(true);
}

void FriendListGUI::OnUpdatedFriendList() {
    UpdateFriends(false);
}

void FriendListGUI::UpdateFriends(bool rebuild) {
    // The plates still follow the ids, so that a friend removed while offline goes at once; their statuses stay those
    // of the last answer.
    if (!TGameClient::mee->isConnected()) log::debug("Friends are shown as last heard: not connected");
    // An answer may still name a friend who has been removed since it was asked for.
    std::vector<FriendInfo> entries = TGameClient::mee->friendList;
    std::erase_if(entries,
                  [](const FriendInfo& entry) { return entry.Name == kEmptyEntry || !holds(Friends, entry.Name); });

    if (rebuild || entries.size() != _storedFriends.size()) {
        ClearStore();
        while (_storedFriends.size() < entries.size()) {
            _storedFriends.push_back(world().spawn("FriendPlate", FriendPlate, ListBox).get<FriendDetails>());
        }
    }
    for (std::size_t i = 0; i < entries.size(); ++i) _storedFriends[i]->setFriendStatus(entries[i]);
    UpdateCount(entries);
}

void FriendListGUI::ClearStore() {
    for (const auto& plate : std::exchange(_storedFriends, {})) plate->object().destroy();
}

void FriendListGUI::UpdateCount(const std::vector<FriendInfo>& entries) {
    if (!FriendCount) return;
    const auto onlineCount = std::ranges::count_if(entries, &FriendInfo::IsOnline);
    FriendCount->text = ViewPanelFriendCount->text = localised("{} ONLINE", onlineCount);
}

void friendsList::created() {
    mee = this;
    disablePage();
    addRows();
}

void friendsList::addRows() {
    for (const auto& row : allfriends) {
        if (row) row->object().destroy();
    }
    allfriends.clear();
    if (!TGameClient::mee) return;
    // No social network is attached, so the friends who play are the player's own friends at the backend; social
    // ids, where some are known, still narrow them down.
    const auto& social = kestro::Util::PlayingFriendsIds;
    for (const FriendInfo& entry : TGameClient::mee->friendList) {
        if (entry.Name == kEmptyEntry || (!social.empty() && !holds(social, entry.FBID))) continue;
        allfriends.push_back(addFriendToContent());
        allfriends.back()->setFriendStatus(entry);
    }
}

FriendDetails& friendsList::addFriendToContent() {
    return *world().spawn("Friend", friendRow, content).get<FriendDetails>();
}

void friendsList::openPage() {
    log::debug("frineds list opnePage");
    // The friends' states change while the lobby is open.
    addRows();
    isOpen_ = true;
    object().show();
    object().localPosition = {};
    tween::stop(*popUpBG);
    popUpBG->localPosition = {};
}

void friendsList::hidePage() {
    isOpen_ = false;
    tween::stop(*popUpBG);
    tween::moveTo(
        *popUpBG, {.x = 1300},
        {.time = 0.4f, .ease = Ease::Linear, .local = true, .onComplete = whileAlive(&friendsList::disablePage)});
}

void friendsList::disablePage() {
    object().localPosition = kClosedPopupAt;
    object().hide();
}

void friendsList::inviteClick() {
    if (!isOpen_) return;
    log::debug("inviteClick allFriendsCount={}", allfriends.size());
    int invited = 0;
    for (std::size_t i = 0; i < allfriends.size(); ++i) {
        const FriendDetails& row = *allfriends[i];
        log::debug("allfriends[{}] puid={}:::isselected={}", i, row.puid, row.isSelected() ? "True" : "False");
        log::debug("allfriends[{0}] puid={1}:::allfriends[{0}] fbid={2}", i, row.puid, row.FBID);
        // A friend goes by the backend id; without a social network there is no social id to require.
        invited += row.isSelected() && !row.puid.empty() && row.puid != "0";
    }
    log::debug("inviteClick onlySelected count={}", invited);
    if (invited == 0) return;
    log::debug("send push at invite click count={}", invited);
    hidePage();
    // The invited friends find the player in a room of the first table, which their friends lists show them to join.
    Object* lobby = Versuspage::mee->multiPlayerType;
    if (auto* tables = lobby ? lobby->get<Multiplayerlist>() : nullptr) {
        const int gold = storeManager::getGold();
        tables->Hidelist(1);
        // Without the gold for the table the toast has said so, and the lobby stays.
        if (storeManager::getGold() == gold) return;
    }
    Versuspage::mee->showWaitingSet();
}

void FriendListJoinServer::firstFrame() {
    NotChosenText->hide();
    LoginInputField->onSubmit = whileAlive([this](const std::string& name) {
        if (name.empty()) return;
        // A name sent without an avatar stays, so that picking one and sending again is enough.
        if (sendLogin(name)) LoginInputField->setText("");
    });
}

bool FriendListJoinServer::sendLogin(const std::string& name) {
    if (_hasChosenAvatar && name == LoginPlaceholder->text) return false;
    _hasChosenAvatar ? object().hide() : NotChosenText->show();
    FriendListGUI::Instance->Avatar = Avatars;
    return _hasChosenAvatar;
}

void FriendListJoinServer::PickAvatar(int avatar) {
    Image& slot = *FriendListGUI::Instance->AvatarSlot;
    slot.picture = Avatars.at(avatar);
    slot.color = kWhite;
    _hasChosenAvatar = true;
    NotChosenText->hide();
}

void LBFriendPrefab::setPlayerData(const std::string& name, int number) {
    playerName->text = name;
    playerStatTxt->text = std::to_string(number);
    showRandomPicture(*pic, profilePics);
}

} // namespace ib
