// For the parts of a page that follow the game's state, and the language, by themselves.
#pragma once

#include "platform/ui/text.h"

namespace ib {

/// Runs an action when its object is shown, and late in each frame while it stays so.
class WhileShown : public Component {
public:
    explicit WhileShown(std::function<void()> action) : action_(std::move(action)) {}

private:
    void shown() override { action_(); }
    void lateUpdate() override { action_(); }

    std::function<void()> action_;
};

/// Keeps the text at whatever `content` answers.
inline Text& live(Text& text, std::function<std::string()> content) {
    text.object().add<WhileShown>([&text, content = std::move(content)] { text.text = content(); });
    return text;
}

} // namespace ib
