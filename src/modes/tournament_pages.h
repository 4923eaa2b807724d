// The pages around a tournament: the list of the five, the frame of the bracket, and the cup after the final.
#pragma once

#include "platform/graphics/picture.h"
#include "shell/page_stack.h"
#include "shell/wallet.h"

namespace ib {

class Image;
class Text;

/// What the two pages share: wallet labels, an entrance shortly after opening, and a moment's stay after closing.
class TournamentScreen : public Page {
public:
    Ref<Text> goldCount, diamondsCount;

    void setGoldNDiamondCount();

protected:
    void open();
    void closeSoon();
    void shown() override;
    virtual void Shownow() = 0;

private:
    void Hidenow() { object().hide(); }
};

class championshipPage : public TournamentScreen {
public:
    static inline Ref<championshipPage> mee;

    // All by tournament.
    std::array<int, kTournamentCount> ChampionGoldPrice{1000, 5000, 10000, 15000, 50000};
    std::array<int, kTournamentCount> Championdiamondprice{0, 0, 0, 0, 1000};
    std::vector<Ref<Text>> ChampionPriceTxt, Championdiamondtext;
    ObjectRefs _Allbuybtns, _Playbtns;
    /// The panels; each rests at a local y of 0.
    ObjectRefs Allobjs;

    void openPage();
    void closePage();
    void backBtnClick();
    void backClose() override { backBtnClick(); }

    void roboticClick() { choose(0, "roboticClick"); }
    void challengerClick() { choose(1, "challengerClick"); }
    void grandBotClick() { choose(2, "grandBotClick"); }
    void smackDownClick() { choose(3, "smackDownClick"); }
    void worldChampClick();

private:
    void created() override;
    void shown() override;
    void Shownow() override;

    void Checkallbuttonstatus();
    void choose(int tournament, std::string_view logLine);
};

class tournmentPage : public TournamentScreen {
public:
    static inline Ref<tournmentPage> mee;

    /// The bracket.
    Ref<Object> _Set1;
    std::vector<PicturePtr> _Allcups;
    Ref<Image> Cupimg, CupImage1;
    /// The exit confirmation, a page of its own.
    Ref<Object> Exitset;

    void openPage() { open(); }
    void closePage() { closeSoon(); }
    void backBtnClick() { Close(); }
    /// Asks before it leaves.
    void backClose() override;
    void Hideexitpage();
    /// The stored run stays as it is.
    void Gotochampionpage();

private:
    void created() override;
    void shown() override;
    void Shownow() override;
};

/// In the arena, after the won final.
class Checktournamentcup : public Component {
public:
    /// By tournament.
    ObjectRefs _Allcups;
    Ref<Object> Textobj;

private:
    void shown() override;
    void Enablenow() { Textobj->show(); }
};

} // namespace ib
