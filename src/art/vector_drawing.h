// Paints small vector drawings with smooth edges. A drawing is steps separated by ';', on a 24 by 24 grid with y down.
//
// A step is shapes and options in any order. Its shapes are filled unless it has a `line` width.
//     M x y ...           starts a path through the points      L x y ...         goes on through more points
//     C x y x y x y ...   cubic curves                          A x y r from to   an arc, in degrees from the top
//     Z                   closes the path                       O x y r           a circle
//     R x y w h r         a rounded rectangle                   S x y r inner n   a star with n points
//     line W    strokes the shapes       grow R     widens and rounds a fill     cut        erases
//     mirror    adds the mirror image    repeat N   N copies round the centre    turn D     about the centre
//     #rrggbb[aa] is the colour; a second one makes a gradient from top to bottom. Without one it is white.
#pragma once

#include "platform/graphics/picture.h"

namespace ib::art {

/// Throws an AssetError that starts with `name`.
PicturePtr paintDrawing(const std::string& name, std::string_view drawing, int pixels);

} // namespace ib::art
