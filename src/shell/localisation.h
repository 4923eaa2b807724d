// The localisation table, and the component that keeps one text in the chosen language.
//
// assets/text/MultiLanguage.tsv has a header of language names and then one row a key. Keys are lower case; '_' in a
// text is a line break. English is shown in upper case.
#pragma once

#include "platform/core/per_run.h"
#include "platform/core/signal.h"

#include <fmt/format.h>

#include <map>
#include <optional>

namespace ib {

enum class Font;

class languageSetup : public Component {
public:
    static constexpr const char* kLanguageKey = "selectedLanguage";

    static inline Ref<languageSetup> langObj;
    /// The chosen language's texts by key.
    static inline auto& AllAttributes = perRun<std::map<std::string, std::string, std::less<>>>();
    /// Raised after the texts have changed.
    static inline Signal<>& languageSetupEvent = perRun<Signal<>>();
    /// Raised by the configuration service once it has read its document, which may bring a newer table.
    static inline Signal<>& configurationReadEvent = perRun<Signal<>>();

    /// The header's names in lower case.
    std::vector<std::string> languagesList;
    /// The chosen language's column, from 1; -1 when the table lacks it.
    int index = -1;
    /// The chosen language in upper case.
    std::string localLanguage;
    /// Read the table again when the configuration service asks.
    bool isXMLFromResource = false;
    /// By column, and for buttons in the first ten columns. Where there is none, a text keeps its own font.
    std::vector<Font> LanguageFonts;
    std::optional<Font> buttonsFont;

    /// Empty when the key has no entry.
    static std::string getTxtFromXml(std::string_view key);
    void setLanguage(std::string_view name);
    /// The stored language, which starts as the device's.
    std::string SelectedLanguage();

private:
    void created() override;
    void loadXmlData();

    std::vector<std::vector<std::string>> AllDataInRows; ///< The sound entries, split into cells.
};

/// Sits beside a Text or a Text3D. A key without an entry leaves the text as it is.
class setLanguageText : public Component {
public:
    explicit setLanguageText(std::string key = {}) : txtAttribute(std::move(key)) {}

    /// The key; empty for the object's name.
    std::string txtAttribute;
    /// The key is whatever code last wrote into the text.
    bool isFB_Txt = false;
    bool isButton = false;

    void setText();

private:
    void shown() override;
    void firstFrame() override;
    void hidden() override;

    std::string textFrmXml; ///< The last text produced.
};

/// For a text that code writes: its entry (the key is the text in lower case), or the text itself when it has none.
std::string localised(std::string_view text);
/// The same, but with the entry's letters as the table writes them, in English too.
std::string asWritten(std::string_view text);
/// Puts the values in place of each "{}" in turn.
std::string fillBlanks(std::string text, std::initializer_list<std::string> values);

/// localised("Level {}", 7), with the row "level {}".
template <class First, class... Rest>
std::string localised(std::string_view text, const First& first, const Rest&... rest) {
    return fillBlanks(localised(text), {fmt::to_string(first), fmt::to_string(rest)...});
}

} // namespace ib
