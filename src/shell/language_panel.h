// languagePanel: a button that shows the language and unfolds into one button for each language.
#pragma once

#include "platform/core/object.h"

namespace ib {

class languagePanel : public Component {
public:
    static inline Ref<languagePanel> Obj;
    /// Which child of a language button marks it as the chosen one.
    static constexpr int kMarkChild = 2;

    Ref<Object> mainLanguage;
    /// Builds one language button: a text, the mark, and a press that calls selectLang.
    Blueprint languageObj;
    Ref<Object> langParentObj;
    /// The buttons' parent slides aside as the list unfolds.
    bool Ismenustart = false;
    bool langListOpen = false;

    /// Folds or unfolds the list.
    void langSelectionScreen();
    void selectLang(Object* pressed);

private:
    void created() override;
    void firstFrame() override;

    ObjectRefs languageList;
    Vec3 markScale_{1}; ///< The mark's own size, to which it grows.
};

} // namespace ib
