// The level map's nodes, and the popup that a tap on one opens.
#pragma once

#include "platform/graphics/picture.h"
#include "shell/page_stack.h"

namespace ib {

class Image;
class Text;

/// Makes the level the fight selection, through the Selectlevel at or above `node`.
void selectLevelFrom(Object& node, int level);
/// Reports a tap on a node, under the selected level's number.
void trackLevelTap();

/// One chapter.
class Levelsdetailscontainer : public Component {
public:
    /// Its nodes, in level order.
    ObjectRefs AllLevelobjs;
};

class Leveldetails : public Component {
public:
    /// Levels count from 0 here.
    static int Getstarconunt(int levlnumber);

    Ref<Object> Lockedobj, Unlockedobj;
    /// Within the unlocked look.
    Ref<Object> Notplayerobj, Playedobj;
    ObjectRefs Stars;
    bool isBosslevel = false;
    // The boss, in the locked look and in the unlocked.
    std::vector<Ref<Image>> Robotimg;
    std::vector<Ref<Text>> Powervaluetxt;
    /// Given by the map.
    int CurrentLevelnumber = 0;

    /// The locked look.
    void Resetdetails();
    /// The unlocked look, with the stars won.
    void Checkleveldetails();
    void ClickedonThislevel();

private:
    void Checklevelpopupnow();
};

/// Shows the selected level. Its own object slides in and out.
class Levelpopupscript : public Page {
public:
    static constexpr float kOutsideX = 1000;

    static inline Ref<Levelpopupscript> Obj;

    Ref<Image> Blackbg;
    Ref<Image> Themeimg;
    /// By arena.
    std::vector<PicturePtr> _Allthemes;

    void Closepage() { Close(); }
    void backClose() override;

private:
    void created() override;
    void shown() override;

    void fadeBackdrop(float from, float to, float seconds, float delay);
};

} // namespace ib
