// Every player's game decodes the avatars that others have stored, so only plain, small, whole PNGs get in.
#pragma once

#include <string_view>

namespace ib::server {

bool isSoundAvatar(std::string_view base64);

} // namespace ib::server
