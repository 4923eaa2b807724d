// The campaign's six chapters: what each is called, and how it looks.
#pragma once

#include "menus/level_map.h"

#include <array>

namespace ib {

struct Chapter {
    /// Of its name in the text table.
    const char* key;
    /// The arena that stands for it.
    int arena;
    Color color;
    /// What each of its levels pays.
    int experience;
};

inline const std::array<Chapter, Levelshandler::kChapters>& chapters() {
    static const std::array<Chapter, Levelshandler::kChapters> all{{
        {"boot camp", 0, rgb(0x4be0b0), 20},
        {"rust belt", 2, rgb(0xffa040), 25},
        {"neon heights", 3, rgb(0xff5fd0), 30},
        {"the foundry", 4, rgb(0xff6038), 35},
        {"frozen front", 5, rgb(0x8fdcff), 40},
        {"high orbit", 7, rgb(0xb08cff), 45},
    }};
    return all;
}

} // namespace ib
