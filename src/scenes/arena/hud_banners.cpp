/*
 * Builds the large words that appear over a fight: round number, call to fight, knock-out and
 * fatal move. The pieces are created once and stored in the HUD's fields. They wait in different
 * states: the round words are shown but transparent, the knock-out set is hidden, and the fatal
 * move is both, so each has to be revealed in its own way.
 */
#include "match/hud.h"
#include "platform/core/strings.h"
#include "scenes/arena/arena_parts.h"
#include "shell/localisation.h"

namespace ib {

namespace {

// Shared by the flames and the words, so that they sit on one line.
constexpr float kBannerY = 40;

Object& addFlames(Object& canvas, const char* name, float sign) {
    Object& flames = kit::group(canvas, name, {0, kBannerY});
    kit::glow(flames, {{sign * 200, 0}, {900, 260}}, rgb(0xff6a1a, 0.55f));
    // With sign -1 this lies at y -80 and with 1 at y 80, which are the lower and upper edges of
    // the 160 high band.
    kit::divider(flames, {sign * 120, sign * 80}, 1000, theme::Amber);
    flames.tint.a = 0;
    return flames;
}

void addRoundWords(Object& canvas, UIcontrol& hud) {
    hud._Firepatch1 = addFlames(canvas, "Firepatch1", -1);
    hud._Firepatch2 = addFlames(canvas, "Firepatch2", 1);
    // The band belongs to the first flames alone, so it moves and fades with them.
    kit::banner(*hud._Firepatch1, "Band", {{}, {1280, 160}}, withAlpha(theme::Night, 0.7f));

    hud.Roundimage = kit::group(canvas, "Roundimage", {0, kBannerY});
    hud.Roundnumberobj =
        kit::text(*hud.Roundimage, "Roundnumber", "1",
                  {.at = {196, 0}, .size = {120, 0}, .style = theme::Display, .color = theme::Amber, .fontSize = 128});
    // Right-aligned text ends at its x, here 128, while the number's box begins at 196 - 60 = 136.
    // A longer translation grows to the left and leaves the number in place.
    kit::label(*hud.Roundimage, "round",
               {.at = {128, 0}, .size = {520, 0}, .style = theme::Display, .align = Align::Right, .fontSize = 104})
        .upperCase = true;
    hud.Roundimage->tint.a = 0;

    hud.Fight = kit::group(canvas, "Fight", {0, kBannerY});
    kit::label(*hud.Fight, "fight!",
               {.size = {1000, 0}, .style = theme::Display, .color = theme::Amber, .fontSize = 140})
        .upperCase = true;
    hud.Fight->tint.a = 0;
}

void addKnockOutTitle(Object& canvas, UIcontrol& hud) {
    Object& set = kit::group(canvas, "KOset", {0, -168});
    kit::glow(set, {{0, 70}, {900, 480}}, withAlpha(theme::Red, 0.55f));
    kit::banner(set, "Band", {{0, -84}, {1100, 96}}, withAlpha(theme::Night, 0.85f));
    const auto letter = [&](const char* name, const char* text, float x) -> Object& {
        return kit::text(
                   set, name, text,
                   {.at = {x, 80}, .size = {320, 0}, .style = theme::Display, .color = theme::Amber, .fontSize = 220})
            .object();
    };
    hud.Letter_k = letter("Letter_k", "K", -130);
    hud.Letter_dot = letter("Letter_dot", ".", -20);
    hud.Letter_O = letter("Letter_O", "O.", 130);
    // The two words meet at their group's origin, and differ in length by language.
    constexpr float kLetterWidth = 44;
    // An estimate from the number of characters. Decoding first makes an accented letter count
    // once, where its UTF-8 bytes would count twice.
    const auto width = [](const char* key) { return kLetterWidth * float(decodeUtf8(localised(key)).size()); };
    // Shifts the meeting point so that the pair as a whole is centred. With words of 3 and 5
    // letters the widths are 132 and 220, so the group moves by (132 - 220) / 2 = -44, and the
    // longer right word no longer pulls the title off centre.
    Object& words = kit::group(set, "Words", {(width("knock-out you") - width("knock-out win")) / 2, -84});
    const auto word = [&](const char* key, float x, Align align) -> Text& {
        Text& text = kit::label(
            words, key, {.at = {x, 0}, .size = {440, 0}, .style = theme::Display, .align = align, .fontSize = 64});
        text.upperCase = true;
        return text;
    };
    hud.Letter_you = word("knock-out you", -12, Align::Right).object();
    hud.Letter_win = word("knock-out win", 12, Align::Left).object();
    hud.KOset = set;
    set.hide();
}

/// The fight's climax: wider and taller than any other word of the fight.
void addFatalMoveTitle(Object& canvas, UIcontrol& hud) {
    Object& set = kit::group(canvas, "Fatalmoveset", {0, kBannerY});
    hud.Fatalmoveglow = kit::glow(set, {{}, {1400, 420}}, withAlpha(theme::Amber, 0.8f));
    kit::banner(set, "Band", {{}, {1600, 200}}, withAlpha(theme::Night, 0.7f));
    Text& title = kit::label(set, "fatal move",
                             {.size = {1200, 0}, .style = theme::Display, .color = theme::Amber, .fontSize = 176});
    title.upperCase = true;
    title.outlineWidth = 4;
    title.outlineColor = withAlpha(theme::Night, 1);
    // Showing the set is not enough to make it visible; its alpha must be raised as well.
    set.tint.a = 0;
    set.hide();
    hud.Fatalmoveset = set;
}

} // namespace

void addBanners(Object& canvas, UIcontrol& hud) {
    addRoundWords(canvas, hud);
    addKnockOutTitle(canvas, hud);
    addFatalMoveTitle(canvas, hud);
}

} // namespace ib
