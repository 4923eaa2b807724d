// The main menu's two notices: diamonds turned into gold, and a mode that is still locked.
#pragma once

#include "shell/page_stack.h"

namespace ib {

class Autogemsconversion : public Page {
public:
    static inline Ref<Autogemsconversion> Obj;

    void Yesbtnclicked() { BackNavController::Trimstring(object().name); }

private:
    void created() override;
};

/// Closes by itself.
class Lockedpopup : public Page {
public:
    /// One for each Mode.
    ObjectRefs _Unlockedbuttontypetext;

    void Showtextnow(int indexvalue) { showOnly(_Unlockedbuttontypetext, indexvalue); }
    /// Closes this page, also when another has opened over it.
    void Yesbtnclicked() { BackNavController::Trimstring(object().name); }

private:
    void shown() override;
    void hidden() override { cancelTimer("Yesbtnclicked"); }
};

} // namespace ib
