/*
 * Gives Ref's null checks one shared throw outside the template.
 */
#include "platform/core/ref.h"

#include <stdexcept>
#include <string>

namespace ib {

void detail::throwNullRef(const char* where) {
    throw std::logic_error(std::string("null handle used in ") + where);
}

} // namespace ib
