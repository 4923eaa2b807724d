// UI_Control: one on-screen fight button. Each follows its own finger, so several can be held at once.
#pragma once

#include "platform/core/object.h"
#include "shell/object_helpers.h"

namespace ib {

class Camera;
class UIcontrol;

/// A fight button; pictures of other screens carry it to fade, as a TintFader.
class UI_Control : public TintFader {
public:
    // clang-format off
    enum class Buttonenum {
        None, Left, Right, Block, Heavy, Light, Powerpunch, Shield, Specialmove, Up, Down,
        Helathkit, Powerpunchnew, Shieldnew,
    };
    // clang-format on

    /// "Heavy"
    static std::string_view kindName(Buttonenum kind);

    Buttonenum _Btnenums = Buttonenum::None;
    bool Isblock = false;       ///< Holds the block while pressed.
    bool Iscountinuous = false; ///< Walks while pressed.
    /// The attack variant that a direction selects while it is held.
    int Setplayerattackcount = 1;
    Ref<UIcontrol> _UIcontrol;
    Ref<Camera> _Cam;       ///< Without one the button is inert.
    Ref<Object> Gloweffect; ///< Shown while held.
    bool Isbuttonclicked = false;

    /// An untouchable button stays on screen; touches pass through it.
    void setTouchable(bool touchable);

    void OnMouseEnterFunc();
    void OnMouseExitFunc();

private:
    void firstFrame() override;
    void hidden() override;
    void lateUpdate() override { Checkplayerinput(); }

    void Checkplayerinput();
    void Checkfunction();
    void Checkblockfunction();
    void Clickfunctions();
    void selectAttack(int number);
    void useBooster(const char* key);
    bool isDirection() const;

    bool Isblocking = false;
    int fingerid = -1;
};

} // namespace ib
