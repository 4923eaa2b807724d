// The dialogs that confirm leaving a page, a fight or the game.
#pragma once

#include "platform/core/signal.h"
#include "shell/page_stack.h"

namespace ib {

/// An exit confirmation. Whoever calls Yesbtnclicked does the leaving.
class Exitset : public Page {
public:
    /// Raised as a question opens; as the play behind it may go on, after either answer; and as the back action
    /// closes it.
    static inline Signal<>& askedEvent = perRun<Signal<>>();
    static inline Signal<>& resumeEvent = perRun<Signal<>>();
    static inline Signal<>& closedEvent = perRun<Signal<>>();

    void Yesbtnclicked();
    void backClose() override;

private:
    void shown() override;
};

/// Another way to leave the game, with one of the maker's games beside the question. While it is offered, the
/// menu's back action takes it in place of the menu's own exit question.
class ExitPromotion : public Component {
public:
    static inline Ref<ExitPromotion> current;

    virtual bool offered() const = 0;
    virtual void Show() = 0;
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

/// Beside the collider of a quit dialog's answer, which acts by its object's name.
class onMousePress : public Component {
    void created() override;
    void OnMouseDown();
};

class QuitOnEscapeOrBack : public Component {
    void update() override;
};

} // namespace ib
