// Selectplayerforduelwar: the duel war's fight zone, where the player backs a robot and buys points with punches.
#pragma once

#include "shell/page_stack.h"

#include <array>

namespace ib {

class AIplayerwarcontroller;
class Duelwarcontent;
class Image;
class Playerwarcontroller;
class Text;

class Selectplayerforduelwar : public Page {
public:
    // The points of each punch. Only gold is staked, so the video's punch is worth less than the dearest gold one.
    static constexpr int Addpunchvalue = 10;
    static constexpr int Addsuperpunchvalue = 100;
    static constexpr int Addultrapunchvalue = 500;
    static constexpr int Addsuperultrapunch = 1000;

    static inline Ref<Selectplayerforduelwar> Obj;

    /// The card being played; set before the page opens.
    Ref<Duelwarcontent> Contentobj;

    // The side choice.
    Ref<Object> Selectplayerset;
    Ref<Image> SelectPlayer1, SelectPlayer2;
    Ref<Text> _SelectwinrewardText, _SelectTeamText;

    // The fight zone. The backed robot is always the first.
    Ref<Object> Fightzoneset;
    Ref<Image> Fightzoneplayer1, Fightzoneplayer2, Playerhealthbar, AIplayerhealthbar;
    Ref<Text> _Contentext, _FightzoneRewardText, _FightzoneTeamText, _Teamonetext, _Teamtwotext;
    /// Shown by a punch that costs gold.
    Ref<Object> Cashobj;
    /// By punch. The first and third cost no gold.
    std::array<Ref<Text>, 4> _Allpricetexts;
    std::array<int, 4> Pricevalues{};
    /// The chat's cheers.
    std::vector<std::string> _Playertexts;

    // Handed over by the preview.
    Ref<Object> Menucharcam;
    Ref<Playerwarcontroller> _Playerwarcontrollerref;
    Ref<AIplayerwarcontroller> _AIplayerwarcontrollerref;

    void Openpage();
    /// 1 or 2.
    void Playerselected(int index);
    void Showfightzone();
    void closePage();
    void backBtnClick() { closePage(); }
    void backClose() override { closePage(); }
    /// Switches the preview off (0) and on again, for a page that opens over this one.
    void Showcharset(int status);

    void Punch();
    void Superpunch();
    void Ultrapunch();
    void SuperUltrapunch();
    /// The video of `Ultrapunch` was watched.
    void Entervideoinput();

private:
    void created() override;

    bool takesPunches() const;
    void buyPunch(int price, int points, int attack, float cashTilt);
    void land(int points, int price, int attack);
    void Enterplayertext();
    void Enterpublictext();
    void SetCashobj(float rotvalue);
    void showPayout();

    /// The chat of the card being played.
    std::string Assigntext;
};

} // namespace ib
