/*
 * Builds the list of countries, stores the player's choice and leads on to name entry. Rows are
 * made once from countryNames and countryImgs, which run in parallel, and a row's index is its
 * country's index throughout. A click writes the choice to the preferences, and the card and the
 * marks are then redrawn from the stored index. Whether the page has been passed is a separate
 * matter: firstFrame tests only that the key written by nextBtnClick exists.
 */
#include "accounts/country_page.h"

#include "accounts/name_entry.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "shell/menu_audio.h"
#include "shell/stored_values.h"
#include "shell/wallet.h"

namespace ib {

void countrySelection::firstFrame() {
    openPage();
    // On a later run the page moves straight on. openPage comes first, so the rows and the card
    // are filled even then.
    if (prefs().has(storeManager::country)) nextBtnClick();
}

void countrySelection::openPage() {
    log::debug("openPage");
    object().show();
    while (Allobjs.size() < countryNames.size()) addRow(int(Allobjs.size()));
    // This call and the next index Allobjs, so the rows must exist by now; a second opening adds
    // none.
    markStoredChoice();
    showChoiceInList();
}

/// Moves the rows' container so that the list, once shown, opens on the stored choice.
void countrySelection::showChoiceInList() {
    contentOfView->getAbove<ScrollView>()->centreOn(*Allobjs.at(storedFlagIndex(int(Allobjs.size()))));
}

void countrySelection::closePage() {
    log::debug("closePage");
}

void countrySelection::addRow(int index) {
    Object& row = world().spawn("Country" + std::to_string(index), countryObj, contentOfView);
    auto& details = row.add<countryDetails>();
    details.countryIndex = index;
    details.countryName = countryNames.at(index);
    row.find("country")->getBelow<Image>()->picture = countryImgs.at(index);
    row.find("txt")->get<Text>()->text = details.countryName;
    row.get<Button>()->onClick = HANDLER_WITH(*this, countryBtnClick, index);
    Allobjs.push_back(row);
}

void countrySelection::markStoredChoice() {
    const int chosen = storedFlagIndex(int(Allobjs.size()));
    for (int i = 0; i < std::ssize(Allobjs); ++i) Allobjs[i]->find("Selectedimg")->setShown(i == chosen);
    chosenFlag->picture = countryImgs.at(chosen);
    chosenName->text = countryNames.at(chosen);
}

void countrySelection::countryBtnClick(int index) {
    const auto& details = *Allobjs.at(index)->get<countryDetails>();
    log::debug("--- countryBtn clicked index n name={}:::{}", details.countryIndex, details.countryName);
    prefs().setInt(storeManager::countryIndex, details.countryIndex);
    prefs().setText(storeManager::countryName, details.countryName);
    // Gets the choice back through storedFlagIndex, so the preferences must be written first.
    markStoredChoice();
    playClick();
}

void countrySelection::search(const std::string& text) {
    const std::string wanted = toLower(trim(text));
    // Both sides are in lower case, so " IND " leaves "India" shown.
    for (Object* row : Allobjs) row->setShown(contains(toLower(row->get<countryDetails>()->countryName), wanted));
    contentOfView->getAbove<ScrollView>()->scrollTo({});
}

void countrySelection::Showcountryselectionnow() {
    Charset->hide();
    Countryset->show();
    showChoiceInList();
    playClick();
}

void countrySelection::nextBtnClick() {
    log::debug("nextBtnClick");
    prefs().setText(storeManager::country, "");
    object().hide();
    nameEntryScreen::mee->openPage();
    playClick();
}

} // namespace ib
