// countrySelection: the first-run page on which the player picks a flag.
#pragma once

#include "platform/graphics/picture.h"

namespace ib {

class Image;
class Text;

/// On each row.
class countryDetails : public Component {
public:
    int countryIndex = 0;
    std::string countryName;
};

class countrySelection : public Component {
public:
    static inline Ref<countrySelection> mee;

    std::vector<PicturePtr> countryImgs;
    std::vector<std::string> countryNames;
    /// A row: a Button with the children "country" (an Image), "txt" (a Text) and "Selectedimg".
    Blueprint countryObj;
    /// The content of a ScrollView, with a GridLayout.
    Ref<Object> contentOfView;
    ObjectRefs Allobjs;
    /// The card that shows the present choice, and the list that takes its place.
    Ref<Object> Charset, Countryset;
    Ref<Image> chosenFlag;
    Ref<Text> chosenName;

    void openPage();
    void closePage();
    void nextBtnClick();
    void Showcountryselectionnow();
    void countryBtnClick(int index);
    /// Leaves the rows whose name holds the text, in any case.
    void search(const std::string& text);

private:
    void created() override { mee = this; }
    void firstFrame() override;

    void addRow(int index);
    void markStoredChoice();
    void showChoiceInList();
};

} // namespace ib
