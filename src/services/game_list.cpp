/*
 * Turns a web document into rows of games and opens their panel once the pictures are in. The
 * first frame requests the document, buildRows spawns a row per entry and starts two picture
 * downloads for it, and each arrival is counted against nodeCount. Until both counts reach it, the
 * more button opens a link instead of the panel.
 */
#include "services/game_list.h"

#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "platform/core/world.h"
#include "platform/device/links.h"
#include "platform/net/web.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <pugixml.hpp>

namespace ib {

void GameAttributes::showStars(std::string_view rating) {
    const auto stars = parseFloat(trim(rating));
    if (!stars) return;
    log::debug("{}", *stars);
    // One star is a fifth of the image: a rating of 3.5 fills 0.7 of it, and 7 is clamped to 1.
    Stars->fillAmount = std::clamp(*stars * 0.2f, 0.f, 1.f);
}

void GameAttributes::OnGameClick() {
    openLink(GameLink);
}

void XmlLoader::firstFrame() {
    if (documentUrl.empty()) return;
    web().send({.url = documentUrl, .largestAnswer = 128 << 10}, whileAlive([this](const WebResponse& response) {
                   if (!response.ok()) return log::warn("The list of games did not arrive: {}", response.error);
                   buildRows(response.body);
               }));
}

void XmlLoader::buildRows(std::string_view text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) return log::warn("The list of games is not XML");
    pugi::xpath_node_set games = document.select_nodes("//root/game");
    // An XPath result has no guaranteed order. Sorting restores document order, so the cut below
    // keeps the first entries.
    games.sort();
    // Must be set before any download starts, because arrivals are compared with it. A list of 30
    // gives 24.
    nodeCount = int(std::min(games.size(), kMostGames));
    log::debug("Total Games {}", nodeCount);

    for (int game = 0; game < nodeCount; ++game) {
        // The fields go by position, whatever their names.
        pugi::xml_node field = games[game].node().first_child();
        // Returns the current field's text and steps to the next, so the calls below must keep the
        // document's order: name, rating, icon, feature graphic, link. Past the last field pugixml
        // yields empty text.
        const auto next = [&] { return std::string(trim(std::exchange(field, field.next_sibling()).text().get())); };

        GameAttributes& row = *Ref(world().spawn("Game", rowTemplate, MoreGameList).get<GameAttributes>());
        row.GameName->text = next();
        row.showStars(next());
        download(next(), row.Icon, numberOfIconLoaded, "Total Icons loaded ");
        download(next(), row.featureGraphic, numberOfFeatureImagesLoaded, "Total FeatureImages loaded ");
        row.GameLink = next();
        if (row.Opener) row.Opener->setShown(canOpenLink(row.GameLink));
    }
}

void XmlLoader::download(const std::string& url, Ref<Image> target, int& count, const char* logLine) {
    web().getPicture(url, whileAlive([this, target = std::move(target), &count, logLine](PicturePtr picture) {
                         // A picture that fails is not counted, so the button goes on opening the
                         // link.
                         if (!picture || !target) return;
                         target->picture = std::move(picture);
                         log::debug("{}{}", logLine, ++count);
                         CheckForAllElementsLoaded();
                     }));
}

void XmlLoader::CheckForAllElementsLoaded() {
    // Reached only from an arrived picture, so an empty list never sets the flag although 0 equals
    // 0.
    allImagesLoaded = numberOfIconLoaded == nodeCount && numberOfFeatureImagesLoaded == nodeCount;
    if (allImagesLoaded) MoreGameButton->show();
}

void XmlLoader::OnMoreButtonClick() {
    if (!allImagesLoaded) return openLink(moreGamesUrl);
    MoreGamePanel->show();
    MoreGameButton->hide();
    BackButton->show();
}

} // namespace ib
