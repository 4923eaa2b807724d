/*
 * Loads translation tables, either written by the test or the packaged one, and checks what labels
 * and direct lookups make of them. Labels find their row by object name or by their first text and
 * are redrawn when the language changes.
 */
#include "shell/localisation.h"

#include "platform/core/strings.h"
#include "platform/ui/text.h"
#include "support/engine_test.h"

namespace ib::test {
namespace {

class Localisation : public EngineTest {
protected:
    // The table is replaced before the restart, and the component is added after it, so that it
    // reads the new text.
    languageSetup& load(std::string table) {
        options.replacedAssets["text/MultiLanguage.tsv"] = std::move(table);
        restart();
        return world().add("Table").add<languageSetup>();
    }
    static Text& addLabel(std::string name, bool keyedByText = false) {
        Object& object = world().add(std::move(name));
        Text& label = object.add<Text>();
        // All labels begin with this text, so one keyed by text looks up "full" whatever its
        // object is called.
        label.text = "Full";
        object.add<setLanguageText>().isFB_Txt = keyedByText;
        return label;
    }
};

TEST_F(Localisation, AChangeOfLanguageRedrawsShownTextsAndHiddenOnesWhenTheyReturn) {
    auto& table = load("key\tEnglish\tFrench\nplay\tPlay_now\tJouer\nfull\tFull\tPlein\n");
    Text &shown = addLabel("Play"), &hidden = addLabel("play"), &written = addLabel("Energy", true),
         &unknown = addLabel("nothing");
    frames();
    // The underscore becomes a line break and English is put in capitals; the French below is
    // shown as written.
    EXPECT_EQ(shown.text, "PLAY\nNOW");
    hidden.object().hide();

    table.setLanguage("FRENCH");
    EXPECT_EQ(shown.text, "Jouer");
    EXPECT_EQ(written.text, "Plein");
    EXPECT_EQ(unknown.text, "Full");
    hidden.object().show();
    EXPECT_EQ(hidden.text, "Jouer");

    // An unknown language changes nothing. Known ones are found in any case of letters.
    table.setLanguage("Klingon");
    EXPECT_EQ(shown.text, "Jouer");
    table.setLanguage("english");
    // The label read "Plein" by now, so its key must have been kept from its first text.
    EXPECT_EQ(written.text, "FULL");
}

TEST_F(Localisation, ALanguageThatTheTableLacksIsReadAsItsFirst) {
    load("key\tGerman\tFrench\nplay\tSpielen\tJouer\n");
    // English is not among the columns here, so the first one, German, is used.
    EXPECT_EQ(logged.count("Language not found"), 1);
    EXPECT_EQ(localised("play"), "Spielen");
}

TEST_F(Localisation, BrokenRowsAreSkippedWithALogLine) {
    load("key\tEnglish\tFrench\nshort\tShort\n\nwin {}\tWin {} gold\tGagnez {} or\nwin {}\tAgain\tEncore\n");
    EXPECT_EQ(localised("Win {}", 7), "WIN 7 GOLD");
    // The row was skipped for want of a column, and a missing key returns as it was asked for.
    EXPECT_EQ(localised("Short"), "Short");
    // The short row, the empty one and the second "win {}", whose first row stays in force.
    EXPECT_EQ(logged.count("is skipped"), 3);
}

TEST_F(Localisation, ThePackagedTableIsWholeInEveryLanguage) {
    auto& table = world().add("Table").add<languageSetup>();
    EXPECT_EQ(logged.count("is skipped"), 0);
    ASSERT_EQ(table.languagesList.size(), 6u);

    // A copy, since setLanguage refills the table; a reference would compare each language with
    // itself.
    const auto english = languageSetup::AllAttributes;
    for (const std::string& language : table.languagesList) {
        table.setLanguage(language);
        for (const auto& [key, text] : languageSetup::AllAttributes) {
            EXPECT_EQ(key, toLower(key));
            EXPECT_FALSE(text.empty()) << key << " in " << language;
            // Each translation must take as many values as the English text; at() also throws on a
            // key that English lacks.
            EXPECT_EQ(std::ranges::count(text, '{'), std::ranges::count(english.at(key), '{'))
                << key << " in " << language;
        }
    }
}

// The shield turns every punch and kick, but a special move goes through it: its card must not promise more.
TEST_F(Localisation, TheShieldCardNamesTheMoveThatGoesThroughInEveryLanguage) {
    auto& table = world().add("Table").add<languageSetup>();
    for (const std::string& language : table.languagesList) {
        table.setLanguage(language);
        // Both texts are lowered first, as capitals may differ within a sentence.
        EXPECT_THAT(toLower(localised("shield effect")), testing::HasSubstr(toLower(localised("special move"))))
            << language;
    }
}

} // namespace
} // namespace ib::test
