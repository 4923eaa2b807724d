// What the game learns from, and asks of, the computer it runs on.
#pragma once

#include <string>

namespace ib {

/// The English name of the player's first language that the game speaks; otherwise English.
std::string machineLanguage();
/// Whether a network is connected, or the game's server is on this machine.
bool isNetworkReachable();
/// Gives the game's links to the browser, and what it shares to the clipboard.
void connectLinks();

} // namespace ib
