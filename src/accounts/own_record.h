// The player's own online record, and how it and the save record follow each other.
#pragma once

#include "platform/core/per_run.h"
#include "platform/core/signal.h"

#include <optional>
#include <string>

namespace ib {

/// Raised after a sign-in or sign-out, and when the save record has taken over from the online record.
inline Signal<>& accountChanged = perRun<Signal<>>();

/// The key of the player's record; none unless an account is signed in.
std::optional<std::string> signedInUid();

/// Makes the save record that account's: it goes on from its own coins, name and avatar, and a guest's become its
/// own, but another account's never do. `name` stands in until the online record has been read.
void claimSaveRecord(const std::string& uid, const std::string& name);

/// Posts the save record's name, e-mail, coins and avatar. Does nothing unless an account is signed in.
void postOwnRecord();

/// Whose avatar stays when both records have one.
enum class KeepAvatar { Online, Local };

/// Copies the online name, avatar and, if higher, score into the save record, so that the next post loses nothing
/// that was won on another device. `then` runs once that is done, or when there is no online record.
void takeOverOwnRecord(KeepAvatar keep, std::function<void()> then = {});

} // namespace ib
