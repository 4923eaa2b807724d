// Small marks laid on the quads of a mesh in place of textures: panel seams, rivets and chipped paint.
#pragma once

#include "platform/graphics/mesh.h"

namespace ib::art {

/// Indices of vertices. The first two are at the quad's foot.
using Quad = std::array<std::uint32_t, 4>;

/// 0 to 1, and always the same for the same place.
float speckle(Vec3 point);

/// A groove across a long quad, with a rivet beside it where there is room. Those of a band join into a ring.
void addSeam(Mesh& mesh, const Quad& quad);
/// Flakes of bare metal along some edges of a painted quad; `wear` is 0 to 1.
void addChips(Mesh& mesh, const Quad& quad, float wear);

} // namespace ib::art
