/*
 * Shows an equipment piece by giving its mesh and texture to the model of its type, and turns the
 * table it stands on.
 */
#include "lobby/equipment/piece_preview.h"

#include "gameplay/hero/player_controller.h"
#include "gameplay/hero/player_costume_controller.h"
#include "platform/base/enum_names.h"
#include "platform/render/mesh_view.h"
#include "platform/render/texture.h"
#include "platform/scene/resources.h"
#include "platform/scene/time.h"

namespace ostrela {
namespace {

// The longest side by equipment type, in canvas units: a slender weapon needs more to look as large as a helm.
constexpr std::array kSizes{400.0f, 360.0f, 380.0f, 310.0f};
constexpr float kDegreesPerSecond = 30;

}  // namespace

void ShowPiecePreview(const PreviewModels& models, EquipmentPiece piece, PiecePlace place) {
    const Ref<Node>& shown = models.at(Index(piece.type));
    for (const Ref<Node>& model : models) model->SetShown(model == shown);

    const auto& costume = Hero().node().Get<PlayerCostumeController>();
    auto& view = shown->Get<MeshView>();
    // The mesh comes from the hero's own renderer for this piece. The order matters: the fit needs
    // the new mesh, and setting it down needs the fitted size.
    view.SetMesh(costume.renderers(piece.type)[piece.RendererIndex()]->mesh());
    view.FitInto(kSizes[Index(piece.type)]);
    if (place == PiecePlace::OnFloor) view.SetDownOnOrigin();

    // A reference into the shared material, so the assignment below changes what is drawn. Showing
    // the same piece again unloads its texture and loads it anew.
    std::shared_ptr<Texture>& texture = view.sharedMaterial().texture;
    if (texture) Resources::Unload(texture.get());
    texture = Resources::Load<Texture>(piece.TexturePath());
}

void TurnPiecePreview(Node& turntable) {
    // Scaling by the frame's time gives a full turn every 12 seconds at any frame rate.
    turntable.Turn(kUp, Time::Delta() * kDegreesPerSecond);
}

}  // namespace ostrela
