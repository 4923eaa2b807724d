// leaderbordScript: the page with the best players, the player's own rank, and the weekly winners.
#pragma once

#include "accounts/ranking.h"
#include "platform/core/random.h"
#include "platform/graphics/picture.h"
#include "shell/page_stack.h"

namespace ib {

class Image;
class Text;

class leaderbordScript : public Page {
public:
    // The top rows, row by row. A row shows once there is a user for it.
    ObjectRefs topRows;
    std::vector<Ref<Text>> Currentusernames, currentCandies;
    std::vector<Ref<Image>> AllRanksAvatars;
    /// For users without an avatar.
    std::vector<PicturePtr> randomAvatars;

    // The player's own row, and what takes its place for a guest.
    Ref<Object> ownRow, loginbutton;
    Ref<Text> currentposforUser, usernameforCurrentUSer, Infoname, CandiesForCurrentUser;
    Ref<Image> myPic;

    Ref<Object> Loadingimage;
    /// Shown when a load has brought nothing.
    Ref<Object> noUsersNotice, noWinnersNotice;

    /// Has the children "avatar" (an Image), "name", "score", "prize" and "date" (Texts).
    Blueprint WinnerRow;
    Ref<Object> WinnerParent;
    ObjectRefs WinnerRows;

    void openLeaderboard();
    void RefereshAllData();
    /// Publishes the week's winners; the server takes them only on a Sunday.
    void setWinners();
    void gotomain();
    void backClose() override;

private:
    void created() override;
    void shown() override;

    void loadAll();
    void ArrangeData(std::function<void()> then = {});
    void SetupOWnData();
    void showOwnRecord(const User& record);
    void LoadMyAvatar();
    void insertDataIntoLeaderBoard();
    void LoadIconFromLink(const std::string& text, std::size_t slot);
    void GetWinners();
    void GenerateWinner();
    void clearWinnerRows();
    PicturePtr newLoadImageFromURl(const std::string& text);

    Ranking ranking_;
    DatabaseHandler::Collection<winner> winners_;
    /// Only decorates, and when it is drawn from depends on the network.
    Random avatarDraw_{1};
};

} // namespace ib
