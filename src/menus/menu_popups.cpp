#include "menus/menu_popups.h"

namespace ib {

void Autogemsconversion::created() {
    Obj = this;
    object().hide();
}

void Lockedpopup::shown() {
    UpdatePageStatus();
    restartTimer("Yesbtnclicked", 2, &Lockedpopup::Yesbtnclicked);
}

} // namespace ib
