// Levelshandler: the campaign map, with its column of chapters, the player's icon and the experience bars. Its
// statics name the progress keys and carry the campaign's flags across scenes.
#pragma once

#include "fight/booster_page.h"
#include "match/next_fight.h"
#include "platform/core/per_run.h"
#include "platform/graphics/picture.h"

namespace ib {

class Assingleveldetails;
class Enablebuttonpopup;
class Image;
class Leveldetails;
class Text;

class Levelshandler : public Component {
public:
    static constexpr int kLevelsPerChapter = 15;
    static constexpr int kChapters = 6;
    static constexpr int kCampaignLevels = kLevelsPerChapter * kChapters;
    static constexpr float kChapterHeight = 552;
    /// The length of the star string.
    static constexpr int Totalnooflevels = NextFight::Totalnooflevels;

    /// The highest level that the player may play.
    static constexpr const char* Levelsunlocked = NextFight::Levelsunlocked;
    /// One digit a level: the best number of stars, 0 for not won.
    static constexpr const char* Levelstarcontainer = NextFight::Levelstarcontainer;
    /// One digit a robot slot: 1 for owned.
    static constexpr const char* Charactesunlocked = "Charactesunlocked";
    /// One digit a robot slot: 1 once the wait after buying is over.
    static constexpr const char* Characterwaitstatus = "Characterwaitstatus";
    // Not 0 while that booster is held for the next fight.
    static constexpr const char* Purchaseshield = Powerupadd::Purchaseshield;
    static constexpr const char* Purchasehealth = Powerupadd::Purchasehealth;
    static constexpr const char* Purchasepowerpunch = Powerupadd::Purchasepowerpunch;

    /// Only while the level map is open.
    static inline Ref<Levelshandler> Obj;
    static inline int& Totalunlocked = perRun(1);
    /// The next fight is a campaign level.
    static inline bool& Isnormallevels = NextFight::Isnormallevels;
    /// The experience that the selected level pays.
    static inline int& Assignxpvalue = NextFight::Assignxpvalue;
    // Requests to the menu scene, which serves and clears them.
    static inline bool& Istournamentopen = perRun(false);
    static inline bool& IsMultiplayeropen = perRun(false);
    static inline bool& Isduelwaropen = perRun(false);
    /// The last page of the paged view.
    static inline int& Limitswipe = perRun(0);

    /// The stored `Levelsunlocked`. It is one past the campaign once the last level is won.
    static int highestUnlocked();
    /// From 0.
    static constexpr int chapterOf(int level) { return (level - 1) / kLevelsPerChapter; }
    static constexpr bool isBossLevel(int level) { return level % 5 == 0; }
    /// Where the column stands to show a chapter.
    static constexpr float columnY(int chapter) { return 23 + kChapterHeight * float(chapter); }

    /// The chapters, each with a Levelsdetailscontainer.
    ObjectRefs Newlevelsets;
    /// Holds the chapters, the first on top, and slides up to bring later ones into view.
    Ref<Object> Chapterset;
    /// Below the column.
    Ref<Object> _Roboiconimg;
    Ref<Image> _Charimg;
    /// By robot slot.
    std::vector<PicturePtr> _Allcharimg;
    /// By level - 1.
    std::vector<int> Levelxps;
    std::vector<Ref<Text>> Xpstatustexts;
    /// The bars' fills.
    std::vector<Ref<Image>> GetXpvaluesnow;
    Ref<Enablebuttonpopup> _Enablebuttonpopupref;
    Ref<Object> _Loadingset;
    /// The pages of the paged view.
    std::vector<Ref<Assingleveldetails>> pages;
    Ref<Image> _scrollbarhorizontal;

    void CheckAllLevelsStatus();
    void CheckXpstatus();
    void CheckModes();
    void MoveLevelsetnow(int Value);
    void Tournamentclick();
    void Multiplayerclick();
    void Duelwarclick();
    void Buttonsound();

    void Checknext();
    void Checkprevious();
    void tweenOnUpdateCallBack2(float value);

private:
    void created() override;
    void firstFrame() override;
    void update() override;

    void gatherNodes();
    void scheduleArrival();
    void Movecharnow();
    void MovecharnowImmediate();
    void moveIcon(float seconds, float delay);
    void Makeparenow();
    /// The wheel and the arrow and page keys step from chapter to chapter, as swipes do.
    void followWheelAndKeys();
    void followSwipe();
    void openMenuWith(bool& request);
    void turnPage(int step);
    /// The highest unlocked level that has a node.
    int currentLevel() const;
    /// From 1.
    Object& node(int level) const;

    std::vector<Ref<Leveldetails>> _Alllevels;
    Vec3 Levelsetpos{};
    Vec2 swipepos1{};
    bool isSwipednow = false;
    /// Turned and not yet stepped: less than one notch either way.
    float wheelNotches_ = 0;
    int Presentindex = 0;
};

} // namespace ib
