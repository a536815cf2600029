#pragma once

#include <array>

#include "core/equipment/equipment_piece.h"
#include "platform/scene/node.h"

namespace ostrela {

// The models of "Prefab/Lobby/PiecePreview", by equipment type. They share one material.
using PreviewModels = std::array<Ref<Node>, std::size(kWornEquipmentTypes)>;

// Centred on the turntable's origin, for a piece that floats; on the floor, for one that stands on a pedestal whose top
// is at the origin.
enum class PiecePlace { Centred, OnFloor };

// Shows only the model of the piece's type, with the hero's mesh for it and its texture, placed on their parent.
void ShowPiecePreview(const PreviewModels& models, EquipmentPiece piece, PiecePlace place);

// A frame's share of the slow turn in which a piece is shown off.
void TurnPiecePreview(Node& turntable);

}  // namespace ostrela
