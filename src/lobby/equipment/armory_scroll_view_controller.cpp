/*
 * Keeps one strip of slots and dresses it anew for each equipment type. The slots are made once,
 * in OnCreate; SetScrollEquipmentType then fills them and Sorting gives them their places, so the
 * two are called in that order. A press is passed on to BlacksmithUIController, which keeps the
 * focus.
 */
#include "lobby/equipment/armory_scroll_view_controller.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/constants.h"
#include "core/ui/button_sound.h"
#include "core/ui/sprite_change_controller.h"
#include "core/ui/ui_helper.h"
#include "lobby/equipment/blacksmith_ui_controller.h"
#include "platform/base/enum_names.h"
#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"

namespace ostrela {
namespace {

using SortingType = ArmoryScrollViewController::SortingType;

// Enough for the type with the most pieces, so that a change of type never has to make slots.
constexpr int kSlotCount = std::ranges::max(Constants::_equipmentCount);
constexpr int kNewSprite = 0;
constexpr int kLockedSprite = 1;

// Where the slot in that place begins.
float PlaceX(int place) {
    // Place 0 begins at 7 and place 2 at 7 + 2 * 104 = 215.
    constexpr float kMargin = 7;
    constexpr float kSlotStep = 104;
    return kMargin + kSlotStep * static_cast<float>(place);
}

float SortingKey(EquipmentPiece piece, SortingType sortingType) {
    // Equal keys for all, which the stable sort leaves in the order of their indices.
    if (sortingType == SortingType::Index) return 0;
    if (sortingType == SortingType::Rarity) return static_cast<float>(piece.GetRarity());
    return piece.Stat(sortingType == SortingType::Attack ? StatType::Attack : StatType::Health, piece.Level());
}

}  // namespace

void ShowPieceIcon(Image& frame, Image& icon, EquipmentPiece piece) {
    // The sprite's name is built from the name of the rarity, so the two must be kept in step.
    frame.SetSprite(fmt::format("UI/Kit/Slot{}", EnumName(piece.GetRarity())));
    icon.SetSprite(piece.IconPath());
}

void ArmoryScrollViewController::Describe(Fields& fields) {
    fields.Link(FIELD(_panel));
    fields.Link(FIELD(_equipmentItemImage));
    fields.Link(FIELD(_selectedImage));
    fields.Link(FIELD(_scrollRect));
}

// The layout gives the first slot, and the others are made like it.
void ArmoryScrollViewController::OnCreate() {
    for (int index = 1; index < kSlotCount; ++index) {
        Node& slot = SpawnLike(Slot(0), &_panel->node());
        slot.SetName(fmt::format("EquipmentSlot{}", index));
        // Appended in order after the slot from the layout, so that position n in the vector is
        // the slot of piece n.
        _equipmentItemImage.emplace_back(&slot.Get<Image>());
    }
    for (int index = 0; index < kSlotCount; ++index) {
        BindButton(Slot(index).Get<Button>(), {this, [index] { EquipButtonEvent(index); }});
    }
}

void ArmoryScrollViewController::SetScrollEquipmentType(EquipmentType type) {
    // Set first, because PieceCount below depends on it.
    _equipmentType = type;
    // The place after the last slot marks the panel's end: five pieces give 7 + 5 * 104 = 527.
    _panel->rect().SetSize({PlaceX(PieceCount()), 0});
    for (int index = 0; index < kSlotCount; ++index) Slot(index).SetShown(index < PieceCount());
    for (int index = 0; index < PieceCount(); ++index) FillSlot({type, index});
}

void ArmoryScrollViewController::FillSlot(EquipmentPiece piece) const {
    const Node& slot = Slot(piece.index);
    ShowPieceIcon(slot.Get<Image>(), slot.Get<Image>("Icon"), piece);

    const bool isNew = piece.IsNew();
    // New comes before locked: a new piece at level 0 gets the new sprite, not the lock.
    const bool isLocked = !isNew && piece.Level() == 0;
    slot.Child("LockImage").SetShown(isNew || isLocked);
    slot.Get<SpriteChangeController>("LockImage").SetSprite(isNew ? kNewSprite : kLockedSprite);
    slot.Child("NewNotiImage").SetShown(isNew);
    // A locked piece is not marked as worn, even when its index is the worn one.
    slot.Child("EquippedImage").SetShown(!isLocked && piece == EquipmentPiece::Worn(piece.type));
}

// With attacks of 5, 9 and 9 the order is piece 1, 2, 0, at x 7, 111 and 215. Only positions
// change, so an index still finds its slot.
void ArmoryScrollViewController::Sorting(SortingType sortingType) {
    std::vector<SortingData> list;
    list.reserve(PieceCount());
    for (int index = 0; index < PieceCount(); ++index) {
        list.push_back({SortingKey({_equipmentType, index}, sortingType), index});
    }
    std::ranges::stable_sort(list, ScrollListSorting);
    for (int place = 0; place < PieceCount(); ++place) {
        Slot(list[place]._index).Get<Rect>().SetAnchoredPosition({PlaceX(place), 0});
    }
}

bool ArmoryScrollViewController::ScrollListSorting(const SortingData& a, const SortingData& b) {
    // Must stay strict: with >= equal entries would each come before the other, which the sort
    // does not allow.
    return a._status > b._status;
}

void ArmoryScrollViewController::SetFocus(int index) {
    // Inside the slot, the frame stays with it through every sorting.
    _selectedImage->node().SetParent(&Slot(index).Child("FocusAnchor"));
    // The new parent is the origin now, so the old offset is cleared.
    _selectedImage->rect().SetAnchoredPosition({0, 0});
    // Hides the mark on the slot only; the piece's stored state is not written here.
    Slot(index).Child("NewNotiImage").SetShown(false);
}

void ArmoryScrollViewController::SetEquipIcon(int oldIndex, int newIndex) {
    // Hidden before the other is shown, so that the mark survives when both indices are the same.
    Slot(oldIndex).Child("EquippedImage").SetShown(false);
    Slot(newIndex).Child("EquippedImage").SetShown(true);
}

void ArmoryScrollViewController::EquipButtonEvent(int index) {
    BlacksmithUIController::_sharedInstance->SetFocus(index);
}

Node& ArmoryScrollViewController::Slot(int index) const {
    return _equipmentItemImage.at(index)->node();
}

int ArmoryScrollViewController::PieceCount() const {
    return Constants::_equipmentCount.at(Index(_equipmentType));
}

}  // namespace ostrela
