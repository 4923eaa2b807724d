// The leaderboard page: the best players on the left, the week's countdown and its winners on the right.
#include "accounts/account_widgets.h"
#include "accounts/leaderboard.h"
#include "accounts/weekly_winners.h"
#include "art/robots.h"
#include "online/friends.h"
#include "platform/core/world.h"
#include "scenes/accounts/account_pages.h"
#include "scenes/kit/kit.h"
#include "services/ad_facade.h"
#include "shell/robot_slot.h"

namespace ib {
namespace {

// Eight rows 52 apart run from y 208 down to -156, so the last one ends at -180, just above the
// player's own row, whose top edge is at -200. A ninth would sit at -208 and overlap it.
constexpr int kTopRows = 8;
constexpr Vec2 kRankRow{640, 48};
constexpr Vec2 kWinnerRow{448, 72};
// Indexed by place counted from 0; the array's size also decides how many rows get a medal and a
// coloured plate.
const std::array<Color, 3> kMedalColors{theme::Amber, rgb(0xc9d6e6), rgb(0xd98a4e)};

// References into widgets that belong to the card's object tree, so a RankRow is a short-lived
// handle and must not outlive the row.
struct RankRow {
    Object& object;
    Text &rank, &name, &score;
    Image& avatar;
};

/// Gold, silver and bronze go to the first three; the others and the player's own row have none.
RankRow addRankRow(Object& card, const kit::PanelOptions& plate, std::optional<Color> medal = {}) {
    Object& row = kit::panel(card, "Row", plate).object();
    // The avatar keeps 4 units free above and below: 40 in a 48-high ranking row, 56 in the
    // 64-high own row.
    const float avatarSide = plate.size.y - 8;
    if (medal) kit::icon(row, "medal", {292, 0}, 28, *medal).object().name = "Medal";
    // The order must follow the members of RankRow. Rank, name and score are all Text references,
    // so a swapped pair would compile and put values in the wrong column.
    return {
        row, kit::text(row, "Rank", "-", {.at = {-278, 0}, .size = {72, 0}, .style = theme::Strong}),
        kit::text(row, "Name", "", {.at = {-168, 0}, .size = {300, 0}, .style = theme::Strong, .align = Align::Left}),
        kit::text(row, "Score", "-", {.at = {268, 0}, .size = {128, 0}, .style = theme::Strong, .align = Align::Right}),
        kit::framedPicture(row, "Avatar", art::robotPortrait(kFirstSelectedSlot), {{-210, 0}, Vec2(avatarSide)})};
}

// The icon sits 48 above `y` and the text 48 below it, so `y` is the middle of the notice. The
// caller keeps the returned object in order to show or hide it.
Object& addNotice(Object& card, std::string_view icon, std::string key, float y) {
    Object& notice = kit::group(card, "Notice", {0, y});
    kit::icon(notice, icon, {0, 48}, 88, theme::Line);
    kit::label(notice, std::move(key), {.at = {0, -48}, .size = {420, 64}, .color = theme::Muted});
    return notice;
}

// Fills four parallel lists of the page in one pass: index i in topRows, Currentusernames,
// currentCandies and AllRanksAvatars is the same row. Anything that adds or skips a row must do so
// in all four.
void addTopRows(Object& card, leaderbordScript& page) {
    kit::section(card, "best fighters", {0, 256}, kRankRow.x);
    for (int i = 0; i < kTopRows; ++i) {
        kit::PanelOptions plate{.at = {0, 208 - 52 * i}, .size = kRankRow, .surface = kit::Surface::Inset};
        std::optional<Color> medal;
        // Sets the plate's accent and the medal together for i = 0, 1 and 2. From i = 3 both stay
        // empty, which leaves out the medal and lets the rank number below fall back to the muted
        // colour.
        if (i < std::ssize(kMedalColors)) plate.accent = medal = kMedalColors[i];
        const RankRow row = addRankRow(card, plate, medal);
        row.rank.text = std::to_string(i + 1);
        row.rank.color = plate.accent.value_or(theme::Muted);
        kit::slideIn(row.object, {-32, 0}, 0.04f * i);
        // Rows start hidden, so that placeholders are not taken for ranked players before there is
        // data to show.
        row.object.hide();
        page.topRows.push_back(row.object);
        page.Currentusernames.push_back(row.name);
        page.currentCandies.push_back(row.score);
        page.AllRanksAvatars.push_back(row.avatar);
        // The filler points at the same name, score and picture as the page's lists. A write
        // through either route shows in the same widgets.
        auto& filler = row.object.add<LBFriendPrefab>();
        filler.playerName = row.name;
        filler.playerStatTxt = row.score;
        filler.pic = row.avatar;
        // The page's avatar list has to be filled before this point, which is why addLeaderboard
        // loads the portraits before it calls addTopRows.
        filler.profilePics = page.randomAvatars;
    }
    page.noUsersNotice = addNotice(card, "leaderboard", "nobody is ranked yet.", 24);
}

// Builds the inside of one winner row and returns nothing, so the object names are what identifies
// its parts afterwards. Renaming "avatar", "name", "score", "date" or "prize" affects whoever
// looks them up.
void buildWinnerRow(Object& row) {
    kit::panel(row, "Plate", {.size = kWinnerRow, .surface = kit::Surface::Inset});
    // framedPicture returns the picture inside the frame, so "avatar" names the picture's object
    // while "Frame" goes to the call itself.
    kit::framedPicture(row, "Frame", nullptr, {{-186, 0}, {56, 56}}, theme::Amber).object().name = "avatar";
    kit::text(row, "name", "", {.at = {-146, 14}, .size = {270, 0}, .style = theme::Strong, .align = Align::Left});
    kit::icon(row, "medal", {-136, -16}, 20, theme::Amber);
    kit::text(row, "score", "", {.at = {-120, -16}, .size = {110, 0}, .align = Align::Left, .fontSize = 18});
    kit::text(row, "date", "", {.at = {110, -16}, .size = {112, 0}, .style = theme::Caption, .align = Align::Right});
    kit::text(row, "prize", "-",
              {.at = {208, 0}, .size = {80, 0}, .style = theme::Number, .align = Align::Right, .color = theme::Amber});
}

void addWinners(leaderbordScript& page) {
    // Level with the ranking at the top, and ending clear of the house banner in the corner below it.
    Object& card = kit::panel(page.object(), "Winners", {.at = {356, -14}, .size = {504, 516}}).object();
    kit::section(card, "weekly winners", {0, 228}, kWinnerRow.x);
    Object& clock =
        kit::panel(card, "Countdown",
                   {.at = {0, 162}, .size = {kWinnerRow.x, 84}, .surface = kit::Surface::Lit, .accent = theme::Amber})
            .object();
    kit::icon(clock, "clock", {-186, 0}, 40, theme::Amber);
    kit::label(
        clock, "the week ends in",
        {.at = {-150, 18}, .size = {360, 0}, .style = theme::Caption, .align = Align::Left, .color = theme::Amber});
    // It runs while the page is closed too, so that opening the menu on a Sunday is enough to crown the winners.
    world().add("WeeklyWinners").add<DailyReward>().TimeLeft = kit::text(
        clock, "TimeLeft", "", {.at = {-150, -12}, .size = {364, 0}, .style = theme::Strong, .align = Align::Left});

    // Keeps the scrolling content and not the list around it, as rows have to be added inside the
    // content. A cell is 464 by 80, the row plus a margin, so the 344-high view holds four rows
    // and part of a fifth.
    page.WinnerParent =
        kit::scrollList(card, "WinnerList", {{0, -64}, {kWinnerRow.x + 16, 344}}, {kWinnerRow.x + 16, kWinnerRow.y + 8})
            .content;
    // Stores the function itself; no winner row is built here.
    page.WinnerRow = buildWinnerRow;
    page.noWinnersNotice = addNotice(card, "crown", "the best three are crowned every sunday.", -84);
}

} // namespace

LeaderboardParts addLeaderboard(Object& spot, AccountPage& account) {
    auto& page = kit::page(addCanvas("LeaderboardCanvas", kProfileOrder), "Leaderboard").add<leaderbordScript>();
    // One portrait per robot, loaded ahead of the rows because they receive this list.
    for (int robot = 0; robot < kRobotCount; ++robot)
        page.randomAvatars.push_back(art::robotPortrait(slotOf(robot, 1)));
    kit::backdrop(page.object(), theme::Amber);
    // A house banner of the game's own while the page shows.
    page.object().add<NewBannerHandler>().bannerBottomRight = true;
    const kit::Header header = kit::header(page.object(), "leaderboard", HANDLER(page, Close));
    kit::iconButton(header.right, "home", {.at = {-28, 0}, .size = 56}, HANDLER(page, gotomain));
    kit::iconButton(header.right, "refresh", {.at = {-100, 0}, .size = 56}, HANDLER(page, RefereshAllData));
    page.Infoname = kit::text(header.right, "Infoname", "",
                              {.at = {-148, 0}, .size = {320, 0}, .style = theme::Strong, .align = Align::Right});

    Object& card = kit::panel(page.object(), "Ranking", {.at = {-260, -42}, .size = {696, 572}}).object();
    addTopRows(card, page);
    // Centred at y 26, halfway between the first row at 208 and the last at -156.
    page.Loadingimage = kit::disc(card, "Loadingimage", {0, 26}, 96, withAlpha(theme::Night, 0.85f)).object();
    kit::spinner(*page.Loadingimage, {}, 64);

    const RankRow own = addRankRow(
        card, {.at = {0, -232}, .size = {kRankRow.x, 64}, .surface = kit::Surface::Lit, .accent = theme::Cyan});
    page.ownRow = own.object;
    page.currentposforUser = own.rank;
    page.usernameforCurrentUSer = own.name;
    page.CandiesForCurrentUser = own.score;
    page.myPic = own.avatar;
    // Has the same place and size as the player's own row, so the two are alternatives. The page
    // holds both, as loginbutton and ownRow, and they would cover each other if shown together.
    Button& signUp =
        kit::button(card, "sign in to be ranked", {.at = {0, -232}, .size = {kRankRow.x, 64}, .look = kit::Primary},
                    HANDLER(account, openAccount));
    page.loginbutton = signUp.object();

    addWinners(page);
    // The opening button goes into the caller's `spot`, outside this page. The sign-up button and
    // the own avatar are handed back so that the caller can reach them too.
    return {kit::iconButton(spot, "leaderboard", {.caption = "ranking"}, HANDLER(page, openLeaderboard)), signUp,
            own.avatar};
}

} // namespace ib
