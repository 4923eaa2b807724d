/*
 * Reads a tab-separated table whose header names the languages and whose first column holds the
 * keys, then serves texts from the chosen column. loadXmlData fills the rows, setLanguage copies
 * one column into AllAttributes and raises languageSetupEvent, and each visible setLanguageText
 * looks its key up again. Code that builds its own texts goes through localised or asWritten. All
 * of these share the static table, so a language must be set before lookups find anything.
 */
#include "shell/localisation.h"

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/storage/assets.h"
#include "platform/ui/text.h"
#include "shell/stored_values.h"

#include <set>

namespace ib {
namespace {

// Counted as languageSetup::index is, with 1 for the first language.
constexpr int kLastColumnWithButtonsFont = 10;

/// The entry with its line breaks; empty when there is none.
std::string writtenEntry(std::string_view key) {
    // Keys are looked up in lower case, so a table key with capitals is not found from here. An
    // underscore in a cell stands for a line break.
    std::string text = languageSetup::getTxtFromXml(toLower(key));
    std::ranges::replace(text, '_', '\n');
    return text;
}

/// The entry as the player sees it; empty when there is none.
std::string displayedEntry(std::string_view key) {
    const std::string text = writtenEntry(key);
    const languageSetup* table = languageSetup::langObj;
    // The column index counts from 1 and the list from 0, hence the minus 1; the test for > 0
    // keeps at() from throwing while no language is set.
    const bool english = table && table->index > 0 && contains(table->languagesList.at(table->index - 1), "english");
    return english ? toUpper(text) : text;
}

void chooseFont(Text& label, bool isButton) {
    const languageSetup* table = languageSetup::langObj;
    if (!table) return;
    if (isButton && table->index <= kLastColumnWithButtonsFont) {
        // Without a buttonsFont the label keeps its own font.
        label.font = table->buttonsFont.value_or(label.font);
    } else if (const auto& fonts = table->LanguageFonts; !fonts.empty()) {
        // Languages past the end share the last font: index 12 with 3 fonts takes fonts[2]. An
        // index of -1 takes the first.
        label.font = fonts[std::clamp(table->index, 1, int(fonts.size())) - 1];
    }
}

} // namespace

void languageSetup::created() {
    object().keepAcrossScenes();
    // Must be set before loadXmlData: the event raised there makes labels choose fonts and
    // capitals through langObj.
    langObj = this;
    configurationReadEvent.subscribe(*this, [this] {
        log::warn("Updating language XML.. Version number changed");
        if (isXMLFromResource) loadXmlData();
    });
    loadXmlData();
}

void languageSetup::loadXmlData() {
    log::warn("loadXmlData");
    log::warn("language setup Reading xml from resources..");
    auto rows = split(assets().read("text/MultiLanguage.tsv").value_or(""), '\n');
    // A newline at the end of the file leaves an empty last row. The size test keeps at least one
    // row for the at(0) calls below.
    if (rows.size() > 1 && rows.back().empty()) rows.pop_back();
    log::debug("----- AllDataInRows count:::{}:::data:::{}", rows.size(), rows.at(0));
    const auto header = split(rows.at(0), '\t');

    AllDataInRows.clear();
    std::set<std::string> keys;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        auto cells = split(rows[row], '\t');
        // setLanguage reads cells[index] unchecked, so each kept row needs a cell for every header
        // column.
        if (cells.size() < header.size()) {
            log::warn("MultiLanguage line {} is skipped: it has {} of {} cells", row + 1, cells.size(), header.size());
        } else if (!keys.insert(cells[0]).second) {
            log::warn("MultiLanguage line {} is skipped: the key \"{}\" is already taken", row + 1, cells[0]);
        } else {
            AllDataInRows.push_back(std::move(cells));
        }
    }

    const std::string language = SelectedLanguage();
    log::debug("---- languages length::{}", header.size());
    languagesList.clear();
    for (std::size_t column = 1; column < header.size(); ++column) languagesList.push_back(toLower(header[column]));
    log::error("--- languagesList::{}", languagesList.size());
    setLanguage(language);
    // Scenes hold keys, not texts: without a language of its own the player reads the table's first.
    // The language page then names and marks the language that is shown.
    if (AllAttributes.empty() && !languagesList.empty()) {
        // The stored choice is left alone, so a later table that has that language will use it.
        setLanguage(languagesList.front());
        localLanguage = toUpper(languagesList.front());
    }
}

std::string languageSetup::SelectedLanguage() {
    // The device's language is the default until the player picks one; upper case matches the
    // language page's buttons.
    storeIfAbsent(kLanguageKey, toUpper(application().language));
    localLanguage = prefs().getText(kLanguageKey);
    log::error("----- saved language:::{}", localLanguage);
    return localLanguage;
}

void languageSetup::setLanguage(std::string_view name) {
    const auto found = std::ranges::find(languagesList, toLower(name));
    // With english and french listed, "FRENCH" is found at position 1 and gives index 2, its
    // column in the rows, where column 0 is the key.
    index = found == languagesList.end() ? -1 : int(found - languagesList.begin()) + 1;
    // Returns before the clear, so an unknown name leaves the previous texts in place, though
    // index is now -1.
    if (index < 0) return log::error("Language not found");

    AllAttributes.clear();
    for (const auto& cells : AllDataInRows) AllAttributes.emplace(cells[0], cells[index]);
    // Raised last, because listeners read AllAttributes straight away.
    languageSetupEvent.raise();
}

std::string languageSetup::getTxtFromXml(std::string_view key) {
    const auto entry = AllAttributes.find(key);
    return entry == AllAttributes.end() ? std::string() : entry->second;
}

void setLanguageText::shown() {
    languageSetup::languageSetupEvent.subscribe(*this, [this] { setText(); });
    // A hidden label is unsubscribed and misses language changes, so it catches up here.
    setText();
}

void setLanguageText::firstFrame() {
    // A label with no key of its own uses its object's name; the text is then set again, as shown
    // may have run without a key.
    if (txtAttribute.empty()) txtAttribute = object().name;
    setText();
}

void setLanguageText::hidden() {
    languageSetup::languageSetupEvent.unsubscribe(*this);
}

void setLanguageText::setText() {
    Text* label = object().get<Text>();
    // A translation is no key: until code writes another text, the one that it came from stays the key.
    if (isFB_Txt && label && label->text != textFrmXml) txtAttribute = label->text;
    std::string entry = displayedEntry(txtAttribute);
    // With no entry the label keeps whatever it shows.
    if (entry.empty()) return;

    textFrmXml = std::move(entry);
    if (label) {
        chooseFont(*label, isButton);
        label->text = textFrmXml;
    }
    if (auto* sign = object().get<Text3D>()) sign->text = textFrmXml;
}

std::string localised(std::string_view text) {
    std::string entry = displayedEntry(text);
    // An unknown text comes back unchanged, so callers can pass plain wording as well as keys.
    return entry.empty() ? std::string(text) : entry;
}

// Like localised, but English keeps the table's capitals.
std::string asWritten(std::string_view text) {
    std::string entry = writtenEntry(text);
    return entry.empty() ? std::string(text) : entry;
}

std::string fillBlanks(std::string text, std::initializer_list<std::string> values) {
    constexpr std::string_view kBlank = "{}";
    std::size_t at = 0;
    for (const std::string& value : values) {
        at = text.find(kBlank, at);
        if (at == text.npos) break;
        text.replace(at, kBlank.size(), value);
        // Skips past the inserted value, so a "{}" inside it is not filled by the next one. "{} of
        // {}" with 3 and 10 gives "3 of 10"; spare values are dropped and spare blanks stay.
        at += value.size();
    }
    return text;
}

} // namespace ib
