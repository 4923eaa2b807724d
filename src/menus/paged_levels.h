// Other ways to offer levels, which the campaign map does not use: pages of numbered nodes, a node that goes by its
// object's name, and a spawner for pieces that may arrive late.
#pragma once

#include "platform/core/object.h"

namespace ib {

class Button;
class Image;
class Text;

/// One node of a page.
class Setleveldetails : public Component {
public:
    std::vector<Ref<Image>> Stars;
    std::vector<Ref<Text>> Levelnumbers;
    Ref<Object> Lockobj;
    /// Marks the highest unlocked level.
    Ref<Object> Currenticon;
    Ref<Button> _thisbutton;
    int Starcount = 0;
    int Levelnumber = 0;

    /// The locked look.
    void Resetvalues();
    /// The unlocked look.
    void Setvalues();
    void Checklevelpopupnow();

private:
    void showLook(bool unlocked);
};

/// One page of nodes.
class Assingleveldetails : public Component {
public:
    ObjectRefs Levelobjs;
    Ref<Image> Levelbg;
    /// The next level number to give.
    int Assignlevlnum = 1;
    /// The page's locked nodes.
    int Disablecount = 0;

    void Setleveldetailsnow();
    void Shownow();
    void Hidenow();
    void Instanthide() { setScale(0); }
    void Instantshow() { setScale(1); }
    void Fillcallback(float amount);

private:
    void setScale(float scale);
};

/// Its object is named "Level" and its level's number.
class Clickedlevel : public Component {
public:
    /// Beside a collider, whose release it answers.
    Clickedlevel();
    void OnPointerUp();
};

class Instancelevelobj : public Component {
public:
    Blueprint piece;
    bool Isdelay = false;
    float Delayvalue = 2;

    void Instancenow();

private:
    void created() override;
};

} // namespace ib
