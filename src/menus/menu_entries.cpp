#include "menus/menu_entries.h"

namespace ib {

void MenuEntries::set(Entry entry, Component& owner, std::function<void()> open) {
    entries_.at(entry) = {owner, std::move(open)};
}

bool MenuEntries::open(Entry entry) {
    const Registered& registered = entries_.at(entry);
    if (!registered.owner || !registered.open) return false;
    registered.open();
    return true;
}

} // namespace ib
