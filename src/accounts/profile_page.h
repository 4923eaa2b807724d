// Profilepage: the player's record, robot and campaign badges.
#pragma once

#include "platform/graphics/picture.h"
#include "shell/page_stack.h"
#include "shell/robot_slot.h"

namespace ib {

class Camera;
class Enablecharacters;
class Image;
class Text;

class Profilepage : public Page {
public:
    static inline Ref<Profilepage> Obj;
    static constexpr float kClosedX = 1500;

    enum Figure { OnlinePlayed, OnlineWon, TournamentPlayed, TournamentWon, Trophies, Stars, Name, kFigureCount };
    struct BadgeRule {
        int badge;
        int levels; ///< Unlocked levels from which it is lit.
    };
    /// Badge 5 has no rule.
    static constexpr std::array<BadgeRule, 6> kBadgeRules{{{0, 15}, {1, 30}, {2, 45}, {3, 60}, {4, 75}, {6, 90}}};

    std::array<Ref<Text>, kFigureCount> _Alltexts;
    Ref<Text> _Levenumber, _Powerpunch, _Damage, _Strikerate;
    Ref<Text> EMail;
    Ref<Object> loginbtn;
    Ref<Object> Detailsset;
    Ref<Image> Playerflag;
    std::vector<PicturePtr> AllCountryFlags;
    std::vector<Ref<Image>> _Allbadges;
    /// One by each badge, shown while it is not earned: dimming alone reads as lit on a dark page.
    std::vector<Ref<Object>> badgeLocks;

    /// The 3D view, with the display below it.
    Ref<Object> Charset;
    Ref<Enablecharacters> _Enablecharref;
    Ref<Camera> _camobj;
    // By robot.
    std::array<int, kRobotCount> _Camfieldofviews{40, 50, 45, 45, 40, 48, 42, 40, 40, 40, 50, 38, 35, 42, 35};
    std::array<Vec3, kRobotCount> _Allcharpos{};

    void Closepage() { Close(); }
    void backClose() override;

private:
    void created() override;
    void shown() override;

    void showAccount();
    void showRecord();
    void showRobot();
    void showBadges();
};

} // namespace ib
