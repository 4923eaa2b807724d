// The save record as the pages see it. The accounts keep the record, and define these (accounts/save_file.cpp, and
// addToAccountScore in accounts/own_record.cpp).
#pragma once

namespace ib {

/// Saves the save record and reads it back.
void refreshSaveRecord();
/// The account's score, the coins of the save record, read afresh from its file.
int storedAccountScore();
/// Adds `points` to the account's score, and saves and posts the record.
void addToAccountScore(int points);

} // namespace ib
