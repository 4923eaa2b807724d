// The stack of open pages, and the back action that the back key and every close button share.
#pragma once

#include "platform/core/object.h"
#include "platform/core/per_run.h"

#include <functional>

namespace ib {

/// One in each scene that has pages.
class BackNavController : public Component {
public:
    /// "_" and the name of each open page, in opening order.
    static inline std::string& pageNavigationStr = perRun<std::string>();
    static inline ObjectRefs& Totalobjs = perRun<ObjectRefs>();

    /// Optional: the dimming that the scene's pages share.
    Ref<Object> tintImage;

    /// Makes a controller without a tint when the scene has none.
    static BackNavController& Instance();
    /// Closes the topmost page; with none open, takes the scene's own way back.
    static void BackNavigationCheck();
    /// Takes one page off the stack and sends it "backClose".
    static void Trimstring(std::string pageName);
    static void showTint();
    static void hideTint();
    /// The open pages' names, the topmost last.
    static std::vector<std::string> openPages();
    /// The scene's own way back, which the back action takes with no page open. It lasts as long as `owner`, and
    /// a later one replaces it.
    static void setSceneBack(Component& owner, std::function<void()> back);

    void Checklist(Object& page);

private:
    static inline Ref<BackNavController> _instance;
    static inline Ref<Object> tintImageStatic;
    static inline Ref<Component> sceneBackOwner_;
    static inline std::function<void()>& sceneBack_ = perRun<std::function<void()>>();

    void created() override;
    void sceneLoaded() override;
    void update() override;
    Routine leaveResultPage(std::string pageName);
};

/// A page of the stack. It goes by its object's name, which holds no '_' and is no part of another page's name.
class Page : public Component {
public:
    /// "Close" is the message that a control sends when it is no button of its own.
    Page() {
        onMessage("backClose", &Page::leave);
        onMessage("Close", &Page::Close);
    }

    /// Puts the page on the stack, unless it is there.
    void UpdatePageStatus();
    /// For the page's close button: the back action, so that the stack stays in step. A page that is already on
    /// its way out ignores it: a second tap would close whatever lies beneath, or ask to quit.
    void Close() {
        if (!leaving_) BackNavController::BackNavigationCheck();
    }
    /// For a page that closes by a way of its own: takes it off the stack without a "backClose".
    void leaveStack() {
        leaving_ = true;
        std::erase(BackNavController::Totalobjs, &object());
        BackNavController::Trimstring(object().name);
    }
    /// The back action has reached this page.
    virtual void backClose() { object().hide(); }

protected:
    /// An override calls UpdatePageStatus itself.
    void shown() override { UpdatePageStatus(); }

private:
    void leave() {
        leaving_ = true;
        backClose();
    }

    /// Taken off the stack, and not opened since.
    bool leaving_ = false;
};

} // namespace ib
