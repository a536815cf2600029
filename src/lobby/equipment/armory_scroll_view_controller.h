#pragma once

#include <vector>

#include "core/equipment/equipment_piece.h"
#include "platform/scene/component.h"

namespace ostrela {

class Image;
class ScrollView;
struct SortingData;

// The equipment screen's strip: a slot for each piece of one type, marked new, locked or worn. A slot always stands for
// the piece of its own index; sorting only moves the slots about.
class ArmoryScrollViewController final : public Component {
public:
    // All but the first put the largest first.
    enum class SortingType { Index, Attack, Health, Rarity };

    void Describe(Fields& fields) override;

    // The slots get their places from the Sorting that follows.
    void SetScrollEquipmentType(EquipmentType type);
    // Pieces that are equal stay in the order of their indices.
    void Sorting(SortingType sortingType);
    void SetFocus(int index);
    void SetEquipIcon(int oldIndex, int newIndex);

private:
    void OnCreate() override;

    static bool ScrollListSorting(const SortingData& a, const SortingData& b);
    static void EquipButtonEvent(int index);
    Node& Slot(int index) const;
    int PieceCount() const;
    void FillSlot(EquipmentPiece piece) const;

    Ref<Image> _panel;
    std::vector<Ref<Image>> _equipmentItemImage;
    Ref<Image> _selectedImage;
    Ref<ScrollView> _scrollRect;
    EquipmentType _equipmentType = EquipmentType::Weapon;
};

// The frame, in the colour of the piece's rarity, on which its icon is shown.
void ShowPieceIcon(Image& frame, Image& icon, EquipmentPiece piece);

}  // namespace ostrela
