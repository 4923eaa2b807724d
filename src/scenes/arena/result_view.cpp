/*
 * Builds the screen that follows a fight: a fighter on each side, a win and a loss panel over one
 * shared statistics board, a heading, and the share and rate offers. The add functions create
 * objects and store them in Result, the component on the screen, or in the UIcontrol, so that
 * values can be filled in later. Result therefore has to exist before the parts that write to it,
 * and hud._loadingset is read while building, so it must be set beforehand. The screen, its canvas
 * and the two offers end up hidden.
 */
#include "art/robots.h"
#include "match/fight_button.h"
#include "match/hud.h"
#include "match/result_popups.h"
#include "match/result_screen.h"
#include "scenes/arena/arena_parts.h"
#include "scenes/live_text.h"
#include "scenes/online/online_pages.h"

namespace ib {

namespace {

using Result = Checklevelstatus;

// Used by the board of either verdict and by the statistics group, so the rows fit both boards.
// The board reaches from y 168 down to -224; the buttons, 72 high and centred at -284, start at
// -248 and leave a gap of 24.
constexpr Vec2 kBoardAt{0, -28};
constexpr Vec2 kBoardSize{480, 392};
constexpr float kButtonsY = -284;

/// Hides another object for as long as its own is shown.
class Replaces : public Component {
public:
    explicit Replaces(Object& other) : other_(other) {}

private:
    void shown() override { other_->hide(); }
    void hidden() override {
        if (other_) other_->show();
    }

    Ref<Object> other_;
};

struct Fighter {
    Image *figure, *flag;
    Text* name;
    Object* stamp;
};

// Positions are multiplied by corner.sign, so one function lays out both sides as mirror images.
// With a sign of -1 the side stands at x -440, and on its plate the flag sits at -104, outside the
// name that ends at -72. Figure and name start empty.
Fighter addFighter(Object& screen, const Corner& corner) {
    Object& side = kit::group(screen, corner.sign < 0 ? "Player" : "Opponent", {corner.sign * 440, 0});
    kit::slideIn(side, {corner.sign * 300, 0});
    kit::glow(side, {{0, 0}, {520, 620}}, withAlpha(corner.color, 0.35f));
    Image& figure = kit::picture(side, "Robot", nullptr, {{0, 24}, {360, 480}});
    figure.mirrored = corner.sign > 0;

    Object& plate = kit::panel(side, "Plate", {.at = {0, -236}, .size = {288, 56}, .accent = corner.color}).object();
    Image& flag = addFlag(plate, {corner.sign * 104, 0}, 28);
    Text& name =
        kit::text(plate, "Name", "",
                  {.at = {corner.sign * 72, 0}, .size = {200, 0}, .style = theme::Heading, .align = corner.outward});

    Image& stamp = kit::panel(side, "Knockout", {.at = {0, -40}, .size = {380, 168}, .surface = kit::Surface::Glass});
    stamp.edge = {10, theme::Red};
    kit::text(stamp.object(), "KO", "K.O.",
              {.size = {340, 0}, .style = theme::Display, .color = theme::Red, .fontSize = 132});
    stamp.object().localRotation = fromEuler({0, 0, 12});
    // At this scale the 380 by 168 panel covers 760 by 336 before the tilt, until the scale is
    // changed.
    stamp.object().localScale = {2, 2, 1};
    stamp.object().add<UI_Control>();
    return {&figure, &flag, &name, &stamp.object()};
}

void addFighters(Object& screen, Result& result) {
    const Fighter player = addFighter(screen, kPlayerCorner);
    result.Playercharimg = player.figure;
    result.Playerflag = player.flag;
    result.Playername = player.name;
    result.Playerknockoutimg = player.stamp;

    const Fighter opponent = addFighter(screen, kOpponentCorner);
    result.AIplayercharimg = opponent.figure;
    result.AIplayerflag = opponent.flag;
    result.AIplayername = opponent.name;
    result.AIplayerknockoutimg = opponent.stamp;
    // Appended in slot order, so an index into Allchars equals the slot of its figure as long as
    // the list starts empty.
    for (int slot = 0; slot < art::kSlotCount; ++slot) result.Allchars.push_back(art::robotFigure(slot));
}

Object& addRow(Object& board, Result& result, const char* key, const char* icon, float y) {
    Object& row = kit::panel(board, key, {.at = {0, y}, .size = {432, 42}, .surface = kit::Surface::Inset}).object();
    kit::icon(row, icon, {-190, 0}, 26, theme::Muted);
    kit::label(row, key,
               {.at = {-164, 0}, .size = {248, 0}, .style = theme::Strong, .align = Align::Left, .fontSize = 20});
    // Rows join Animobjs from top to bottom, and addStatistics appends the total panel last, so
    // the build order is also the order of this list.
    result.Animobjs.push_back(row);
    return row;
}

// The text is right-aligned, so x is its right edge: x 200 with width 112 takes 88 to 200, clear
// of the row's label, which ends at 84.
Text& addValue(Object& row, float x, float width, Color color = theme::Bright) {
    return kit::text(row, "Value", "0",
                     {.at = {x, 0}, .size = {width, 0}, .style = theme::Number, .align = Align::Right, .color = color});
}

/// The win and the loss panel show the same numbers, so they share the rows.
void addStatistics(Object& screen, Result& result) {
    // The position in kLines sets the height on the board, while row picks the slot in Leveltexts,
    // so lines can be reordered without sending a value to the wrong text.
    struct Line {
        Result::Row row;
        const char* key;
        const char* icon;
    };
    constexpr Line kLines[]{{Result::kPrize, "prize", "gift"},
                            {Result::kPerfect, "perfect hits", "target"},
                            {Result::kFirstStrike, "first strikes", "bolt"},
                            {Result::kCombos, "combos", "fire"},
                            {Result::kKnockDowns, "knock-downs", "skull"}};
    Object& board = kit::group(screen, "Statistics", kBoardAt);
    auto& values = result.Leveltexts;
    values.resize(Result::kRowCount);
    float y = 152;
    for (const Line& line : kLines) {
        values[line.row] = addValue(addRow(board, result, line.key, line.icon, y), 200, 112);
        y -= 48;
    }
    // After a loss the prize is what was on offer, not what was paid: it stays quiet beside the total.
    Text& prize = *values[Result::kPrize];
    // The callback outlives this function; its captures refer to the Text and Result objects, not
    // to locals. Failset is read at each run, and while it is unset the prize is bright.
    prize.object().add<WhileShown>([&prize, &result] {
        prize.color = result.Failset && result.Failset->isShown() ? theme::Muted : theme::Bright;
    });

    // Five steps of 48 down from 152 leave y at -88, one step below the last count. Minutes end at
    // 156 and seconds at 200, with the colon centred at 161 between the digits.
    Object& time = addRow(board, result, "battle time", "clock", y);
    values[Result::kMinutes] = addValue(time, 156, 56);
    kit::text(time, "Colon", ":", {.at = {161, 2}, .size = {16, 0}, .style = theme::Number});
    values[Result::kSeconds] = addValue(time, 200, 40);

    Object& total =
        kit::panel(board, "Total",
                   {.at = {0, -148}, .size = {432, 56}, .surface = kit::Surface::Lit, .accent = theme::Amber})
            .object();
    kit::label(total, "total gold", {.at = {-200, 0}, .size = {232, 0}, .style = theme::Strong, .align = Align::Left});
    result.Cashicon = kit::icon(total, "coin", {186, 0}, 36).object();
    values[Result::kTotalCoins] = addValue(total, 160, 112, theme::Amber);
    result.Animobjs.push_back(total);
    // Has to follow the last slot written above: taken earlier, the loss list would lack the time
    // or the total.
    result.Levelfailtext = values;
}

struct Verdict {
    Object *canvas, *set, *next, *home, *gems;
    Text *caption, *gemCount;
};

// Builds one panel, for a win or a loss, and returns its parts because the two go to different
// fields. The buttons line up with the board, 480 wide: home takes x -240 to -168, next takes -152
// to 240.
Verdict addVerdict(Object& screen, Result& result, const std::string& name, Color color, const char* icon) {
    Object& canvas = kit::group(screen, name + "canvas");
    kit::glow(canvas, {{0, 280}, {900, 300}}, withAlpha(color, 0.45f));
    Object& set = kit::group(canvas, name + "set");
    kit::panel(set, "Board", {.at = kBoardAt, .size = kBoardSize, .accent = color});
    Text& gemCount = kit::chip(set, "Gems", "diamond", {0, 204}, 144);

    Button& home = kit::iconButton(set, "home", {.at = {-204, kButtonsY}, .size = 72, .name = "Homebtn"},
                                   withClick(HANDLER(result, Homebtnclicked)));
    Button& next =
        kit::button(set, "", {.at = {44, kButtonsY}, .size = {392, 72}, .look = kit::Primary, .name = "Continuebtn"},
                    withClick(HANDLER(result, GotoHome)));
    kit::icon(next.object(), icon, {-148, 0}, 32, theme::Night);
    Text& caption =
        kit::text(next.object(), "Buttontext", "",
                  {.at = {8, 0}, .size = {256, 0}, .style = theme::Strong, .color = theme::Night, .fontSize = 28});
    caption.upperCase = true;
    // kit::chip hands back the text, so the gem counter as a whole is reached through the text's
    // parent.
    return {&canvas, &set, &next.object(), &home.object(), gemCount.object().parent(), &caption, &gemCount};
}

void addVerdicts(Object& screen, UIcontrol& hud, Result& result) {
    const Verdict win = addVerdict(screen, result, "Levelcomplete", theme::Amber, "play");
    hud.Levelcompletecanvas = win.canvas;
    result.Completset = win.set;
    result.Buttontext1 = win.caption;
    result._diamondsetcomplete = win.gems;
    result._diamondcompletetext = win.gemCount;

    const Verdict loss = addVerdict(screen, result, "Levelfail", theme::Red, "restart");
    hud.Levelfailcanvas = loss.canvas;
    result.Failset = loss.set;
    result.Buttontext2 = loss.caption;
    result._diamondfail = loss.gems;
    result._diamondfailtext = loss.gemCount;
    result.Continuebtn = loss.next;
    result.Homebtn = loss.home;
}

void addHeading(Object& screen, Result& result) {
    result.Leveltext =
        kit::text(screen, "Leveltext", "", {.at = {0, 292}, .size = {720, 0}, .style = theme::Display, .fontSize = 80});
    result.Leveltext->upperCase = true;
    result._Starset = kit::group(screen, "Starset", {0, 208});
    result._Totalstars = kit::stars(*result._Starset, {}, 3, 64);
    // The delay grows before it is passed on, so the three stars get 0.85, 1.1 and 1.35.
    float delay = 0.6f;
    for (Object* star : result._Totalstars) kit::slideIn(*star, {0, 64}, delay += 0.25f);

    result._Trophiestext = kit::chip(kit::anchor(screen, kit::TopLeft), "Trophies", "trophy", {116, -56});
    result._Goldcounttext = kit::chip(kit::anchor(screen, kit::TopRight), "Gold", "coin", {-116, -56});
}

// Popup must be a component with a _Loadingset field and a Closebtnclicked method. The popup is
// hidden here and its canvas by the caller, so opening an offer means showing both.
template <class Popup>
Popup& addOffer(Object& canvas, UIcontrol& hud, const char* name, const char* title) {
    Object& popup = kit::popup(canvas, name, title, {.size = {640, 440}, .accent = theme::Amber});
    auto& offer = popup.add<Popup>();
    offer._Loadingset = hud._loadingset;
    kit::closeButton(popup, withClick(HANDLER(offer, Closebtnclicked)));
    popup.hide();
    return offer;
}

void addShareOffer(Object& parent, UIcontrol& hud, Result& result) {
    hud.Sharecanvas = addCanvas("Sharecanvas", kOfferCanvas, &parent);
    auto& share = addOffer<Sharepopup>(*hud.Sharecanvas, hud, "Sharepopup", "tell your friends");
    Object& popup = share.object();
    Object& set = kit::group(popup, "Set1");
    share.Set1 = set;
    kit::glow(set, {{0, 72}, {240, 180}}, withAlpha(theme::Amber, 0.35f));
    kit::icon(set, "friends", {0, 72}, 104, theme::Amber);
    share._Assigntext = kit::text(set, "Assigntext", "", {.at = {0, -20}, .size = {560, 56}});
    share._Rewardtext = kit::text(set, "Sharereward", "",
                                  {.at = {0, -72}, .size = {560, 0}, .style = theme::Strong, .color = theme::Amber});
    kit::button(set, "share", {.at = {0, -148}, .size = {320, 72}, .look = kit::Primary, .icon = "share"},
                withClick(HANDLER(share, Shareclicked)));
    result._Sharepopupobj = popup;
    hud.Sharecanvas->hide();
}

void addRateOffer(Object& parent, UIcontrol& hud, Result& result) {
    constexpr int kStarCount = 5;
    constexpr float kStarPitch = 96;
    hud.Ratecanvas = addCanvas("Ratecanvas", kOfferCanvas + 1, &parent);
    auto& rate = addOffer<Ratepopup>(*hud.Ratecanvas, hud, "Ratepopup", "enjoying the game?");
    Object& set = kit::group(rate.object(), "Set");
    rate.Set = set;
    rate._Assigntext = kit::text(set, "Assigntext", "", {.at = {0, 84}, .size = {560, 80}});
    for (int number = 1; number <= kStarCount; ++number) {
        // The 3 is the middle of kStarCount and must change with it: star 1 sits at -192, star 5
        // at 192.
        Object& place = kit::group(set, "Star" + std::to_string(number), {kStarPitch * float(number - 3), -20});
        // The tap area of 88 stays within the pitch of 96, so neighbouring stars do not overlap.
        // The handler receives 1 to 5, while the filled star lands in _Allstars at number - 1.
        kit::tappable(place, {88, 88}, withClick(HANDLER_WITH(rate, Checkstarcount, number)));
        kit::icon(place, "star_plain", {}, 76, theme::Line);
        rate._Allstars.push_back(kit::icon(place, "star", {}, 76).object());
    }
    // Both buttons take these options and so the same place; the layout counts on one of them
    // being hidden while the other is shown.
    const kit::ButtonOptions options{.at = {0, -148}, .size = {320, 72}, .look = kit::Primary};
    rate.Thankyoubtn = kit::button(set, "thank you", options, withClick(HANDLER(rate, Closebtnclicked))).object();
    rate.Ratebtn = kit::button(set, "rate", options, withClick(HANDLER(rate, Rateclicked))).object();
    result._Ratepopupobj = rate.object();
    hud.Ratecanvas->hide();
}

} // namespace

void addResultScreen(Object& parent, UIcontrol& hud, Object& fightView) {
    hud.Checklevelcanvas = addCanvas("Checklevelcanvas", kResultCanvas, &parent);
    Object& screen = kit::group(*hud.Checklevelcanvas, "Checklevelset");
    hud.Checklevelset = screen;
    screen.add<Replaces>(fightView);
    auto& result = screen.add<Result>();
    result._Loadingset = hud._loadingset;

    kit::dim(screen, 0.9f);
    addFighters(screen, result);
    addVerdicts(screen, hud, result);
    // The statistics belong to the screen, not to a verdict, so they stay visible whichever panel
    // is shown. Built after the verdicts, they are later children than the boards they lie on.
    addStatistics(screen, result);
    addHeading(screen, result);
    addRematch(screen, result);
    addOnlineNotice(parent, hud, result);
    addShareOffer(parent, hud, result);
    addRateOffer(parent, hud, result);
    // A result appears once the canvas and the set inside it are both shown. The offers hang under
    // parent instead, which is why they hide their own canvases.
    hideAll({screen, hud.Checklevelcanvas});
}

} // namespace ib
