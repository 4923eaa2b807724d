// The dialogs that confirm leaving a page, a fight or the game.
#pragma once

#include "shell/page_stack.h"

namespace ib {

/// An exit confirmation. Whoever calls Yesbtnclicked does the leaving.
class Exitset : public Page {
public:
    void Yesbtnclicked();
    void backClose() override;

private:
    void shown() override;
};

/// The quit dialog that is kept across scenes.
class QuitPage : public Component {
public:
    static inline Ref<QuitPage> obj;

    Ref<Object> Quit_Page;
    Ref<Object> Tint;

    void ShowQuitPage();
    void HideQuitPage();
    void QuitGame();

private:
    void created() override;
    void firstFrame() override { object().keepAcrossScenes(); }
    /// The question belongs to the scene it was asked on: the next one starts without it.
    void sceneLoaded() override;

    Vec3 TintScaleVal{1};
};

/// Beside the collider of a quit dialog's button, which acts by its object's name.
class onMousePress : public Component {
    void created() override;
    void OnMouseDown();
};

class QuitOnEscapeOrBack : public Component {
    void update() override;
};

} // namespace ib
