// Components for trying things out. No shipped scene carries them.
#pragma once

#include "platform/core/object.h"

namespace ib {

class Text;

/// The space key switches a model between plain and ghostly.
class Changetext : public Component {
public:
    Ref<Object> Obj;
    int count = 0; ///< 1 while the model is plain.

private:
    void update() override;
};

/// Logs how many clicks came in quick succession.
class Tripleclick : public Component {
public:
    float ClickDelay = 0.2f;

private:
    void update() override;
    void report();

    int clicks_ = 0;
};

class AnimationEventTestScript : public Component {
public:
    Ref<Text> footstepText;

    void OnFootStep(const std::string& side);

private:
    void created() override { onMessage("OnFootStep", &AnimationEventTestScript::OnFootStep); }
};

/// Shows the last change of pause or focus.
class Demo : public Component {
public:
    Ref<Text> _Text;

private:
    void applicationPaused(bool) override { note("Paused"); }
    void focusChanged(bool) override { note("Focus"); }
    void note(const char* change);
};

} // namespace ib
