// KeptPage: lets the back key close a dialog that outlives scenes.
#pragma once

#include "shell/page_stack.h"

namespace ib {

/// It is on the page stack exactly while it is shown, whichever scene that is.
class KeptPage : public Page {
public:
    /// Without a way to dismiss it, the back action hides it.
    explicit KeptPage(std::function<void()> dismiss = {}) : dismiss_(std::move(dismiss)) {}

    void backClose() override { dismiss_ ? dismiss_() : Page::backClose(); }

private:
    void hidden() override { leaveStack(); }
    /// A new scene starts by emptying the stack.
    void sceneLoaded() override {
        startTimer("UpdatePageStatus", 0, [this] {
            if (isLive()) UpdatePageStatus();
        });
    }

    std::function<void()> dismiss_;
};

} // namespace ib
