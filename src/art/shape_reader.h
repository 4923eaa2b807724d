// Turns the shape fields of one part into a solid. shape_kit.h lists them.
#pragma once

#include "art/asset_file.h"
#include "art/solids.h"

namespace ib::art {

/// Throws an AssetError when the part names no shape.
Solid readSolid(const AssetField& part);
/// Whether `key` names a shape or one of the shapes' options.
bool isShapeField(std::string_view key);

/// Moves every point, and keeps the faces turned outwards when `matrix` mirrors.
void transform(Solid& solid, const Mat4& matrix);

} // namespace ib::art
