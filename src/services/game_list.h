// The list of the maker's other games, read from a document on the web.
#pragma once

#include "platform/graphics/picture.h"

namespace ib {

class Image;
class Text;

/// One game's row.
class GameAttributes : public Component {
public:
    Ref<Text> GameName;
    Ref<Image> Stars, Icon, featureGraphic;
    std::string GameLink;
    /// Hidden while the link leads nowhere the game may open.
    Ref<Object> Opener;

    /// 0 to 5; anything but a number changes nothing.
    void showStars(std::string_view rating);
    void OnGameClick();
};

class XmlLoader : public Component {
public:
    /// A longer list is cut, so that no document can flood the game with downloads.
    static constexpr std::size_t kMostGames = 24;

    /// Nothing is fetched while this is empty.
    std::string documentUrl;
    /// Opened in place of the panel until every picture has arrived; without it, the button starts hidden.
    std::string moreGamesUrl;
    Ref<Object> MoreGamePanel, MoreGameList, MoreGameButton, BackButton;
    /// Builds a row that carries GameAttributes.
    Blueprint rowTemplate;
    bool allImagesLoaded = false;

    void OnMoreButtonClick();

private:
    void firstFrame() override;
    void buildRows(std::string_view document);
    void download(const std::string& url, Ref<Image> target, int& count, const char* logLine);
    void CheckForAllElementsLoaded();

    int nodeCount = 0;
    int numberOfIconLoaded = 0;
    int numberOfFeatureImagesLoaded = 0;
};

} // namespace ib
