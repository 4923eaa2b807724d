// Playing the game for a measurement: from a fresh start to the title, into an arena, and blows traded by touch.
#pragma once

#include "app/driver/driver.h"
#include "bench/bench.h"

namespace ib::tools {

DriverOptions optionsFor(const Bench& bench);
void passStartUp(Driver& driver);
/// Loads the arena of the campaign's first level there, counting from 0, with the level's data.
void loadArena(Driver& driver, int arena);
/// Times each frame of one in which the player walks in and trades blows, `draw` included.
std::vector<Timing> timeExchange(Driver& driver, int frames, const std::function<void()>& draw);

} // namespace ib::tools
