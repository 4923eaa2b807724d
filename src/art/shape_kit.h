// ShapeKit: builds meshes from lists of parts in asset files.
//
// A part is one shape, centred on its origin and standing along y:
//   "box": [w, h, d]               12 triangles. Options: "taper": [x, z] scales the top, "lean": [x, z] shifts it.
//   "block": [w, h, d]             The same with a "bevel" (44 triangles); "cut": 0 to 0.5 takes the corners off.
//   "hull": [[y, w, d, z, x]...]   Blocks lofted through sections from the bottom up; z and x may be left out.
//   "lathe": [[radius, y]...]      From the bottom up. Options, for all round shapes: "sides", "arc", "twist",
//                                  "flute", "loop" (see Sweep).
//   "cylinder": [radius, h]        Option: "bevel".            "cone": [radius, h]   Stands on its base.
//   "ball", "dome": radius or [x, y, z]                        "ring": [radius, half thickness]
//   "plate": [[x, y]...]           An outline with a "depth" and a "bevel"; "symmetric": true mirrors half of one.
//   "fin": [[z, y]...]             The same, seen from the side.
//   "tube": [[x, y, z, radius]...] Or one "radius" for all; "curve": n rounds it with n pieces a span.
//   "piston": [from, to]           With a "radius"; a second paint is the rod's.
//   "vent": [w, h, slats]          Faces +z; a second paint fills the gaps.
// or a group: "parts": [...], or "use": "assembly". "with": {"paint": "other"} swaps paints within a group.
//
// Any part takes, applied in this order:
//   "scale": n or [x, y, z]; "axis": "x", "z", "-x", "-y" or "-z" points its y that way; "turn": [pitch, yaw, roll];
//   "at": [x, y, z]; "row": [count, dx, dy, dz]; "around": [count, degrees apart] fans copies evenly to both sides
//   "about" the axis "y" (or "x", "z"), and [count] makes a full circle; "mirror": "x" (or "y", "z", "xz") adds images.
//   "paint": "name", or "one two" to take turns along the shape (a plate's second paint is its edge). A group's paint
//   is the default within it. "stripe": "name" paints every second side, or run of "stripeWidth" sides.
//   "from", "until": the first and last variant that has this part. "crease": see Solid.
//   "blend", "seams": see PaintedSolid.
#pragma once

#include "art/asset_file.h"
#include "art/mesh_baker.h"

#include <map>

namespace ib::art {

struct ShapeOptions {
    /// World units to one unit of the file.
    float unit = 1;
    int variant = 0;
    Weathering weathering;
};

/// One matrix for each copy that a part's "scale", "axis", "turn", "at", "row", "around" and "mirror" ask for.
std::vector<Mat4> readPlacements(const AssetField& part);

/// Everything here throws an AssetError at a broken field.
class ShapeKit {
public:
    /// Takes the "paints" and "assemblies" of a file, where it has them. They replace earlier ones of the same name.
    ///   "paints": {"steel": {"color": "#8a929c", "metal": 1, "gloss": 0.6, "glow": 0}, "red": "#c02020", "rim": "red"}
    ///   "assemblies": {"lamp": [parts]}
    void learn(const AssetField& file);

    /// `where` takes the blame for an unknown name.
    const Paint& paint(std::string_view name, const AssetField& where) const;
    /// Each of the two paints takes the other's place; `where` takes the blame for an unknown name.
    void swapPaints(std::string_view one, std::string_view other, const AssetField& where);

    /// Merges a list of parts into one mesh.
    Mesh build(const AssetField& parts, const ShapeOptions& options = {}) const;
    Mesh build(std::span<const AssetField> partLists, const ShapeOptions& options = {}) const;

private:
    class Assembler;

    std::map<std::string, Paint, std::less<>> paints_;
    std::map<std::string, AssetField, std::less<>> assemblies_;
};

} // namespace ib::art
