#pragma once

#include <string_view>

#include "platform/base/math.h"

namespace ostrela {

class Node;

// A target names a node: `Class`, `Class._field`, `Class._field[2]` or `#id`, each with an optional `/child/path`. Of
// several objects of a class, a shown one is meant. Null while there is no such node; a class without that field is a
// Fault.
Node* FindTarget(std::string_view target);

// The pixel at the middle of an interface node, or of a 3D object as the camera that draws it sees it.
Vec2 CentrePixelOf(const Node& node);

}  // namespace ostrela
