// Components with which pages and menu scenes animate themselves, and a count of the gold.
#pragma once

#include "platform/core/object.h"
#include "platform/motion/tween.h"

namespace ib {

class Text;

/// Lets objects spring into their places from one side.
class Pageanimnew : public Component {
public:
    enum class Direction { Left, Right, Up, Down, None };

    ObjectRefs Allobjs;
    Direction _Direction = Direction::Left;
    // The local distance from which they start.
    float XVal = 10;
    float YVal = 0;

    Pageanimnew();

    void Initialzepage();
    /// After Initialzepage.
    void Open();
    void DisableIt();
    virtual void backClose();

private:
    tween::Axes hashTab;
};

/// Scrolls the texture of one of its object's meshes with the game clock.
class ArrowPanelAnimation : public Component {
public:
    float AnimationSpeed = 1; ///< Textures a second.
    bool front = false;       ///< Vertically.
    bool backward = false;
    bool ToLeft = false;
    int indexValue = 0;

private:
    void update() override;
    void hidden() override;
};

/// Switches its object's canvas with the object.
class Canvashandler : public Component {
    void shown() override { enableCanvas(true); }
    void hidden() override { enableCanvas(false); }
    void enableCanvas(bool enabled);
};

/// Fires the trigger "Animset" and a number each time it is shown.
class Menuanimplay : public Component {
public:
    int _Animcount = 0;

private:
    void shown() override;
};

/// The first scene's loading wheel, which the configuration service hides.
class AsyncLevelLoadingAnim : public Component {
public:
    Ref<Object> wheel;

    void hidemeNow() { wheel->hide(); }

private:
    void created() override;
};

/// Two words that slide in from the sides and then go.
class Introwordanim : public Component {
public:
    std::array<Ref<Object>, 2> Objs;
    float Timedisable = 0.35f;

private:
    void shown() override;
    void hidden() override;
    void Disableit();
};

/// Counts a label from the number that it shows to the wallet's gold.
void countToGold(Object& owner, Text& label, float seconds, float delay = 0);

} // namespace ib
