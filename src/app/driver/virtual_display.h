// VirtualDisplay: an X display of its own for the windows of a test or a measurement, which ends with the object.
// The server picks a free number itself, so that those running side by side never meet on one display.
#pragma once

#include "platform/core/math.h"

#include <sys/types.h>

namespace ib {

class VirtualDisplay {
public:
    /// Points DISPLAY at it. Throws when it does not start.
    explicit VirtualDisplay(glm::ivec2 size);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

private:
    pid_t server_ = 0;
};

} // namespace ib
