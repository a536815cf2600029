/*
 * Lets a test open chests on the overlay by tapping a landed chest, reading the card it gives and
 * closing that card. ReadCard turns the shown name back into a piece, and CloseCard has to follow
 * before play can go on. Gold and TotalLevels are read before and after, so that their difference
 * tells what was won.
 */
#pragma once

#include <string>

#include "core/equipment/equipment_piece.h"
#include "lobby/lobby_test.h"

namespace ostrela {

// A test in which chests are opened.
class ChestTest : public LobbyTest {
protected:
    static constexpr std::string_view kOverlay = "OpenChestUIController";
    static constexpr std::string_view kCard = "OpenChestUIController._gachaEquipmentInfoUI";

    static int Gold() { return GameDataManager::GetInt(GameDataID::Gold); }
    // Each chest of equipment adds one.
    static int TotalLevels() {
        int total = 0;
        for (const EquipmentPiece piece : EquipmentPiece::All()) total += piece.Level();
        return total;
    }

    void TapOverlayChest() {
        const std::string_view chest = "OpenChestUIController._getChestButton";
        WaitFor("a chest to land", [&] { return IsShown(chest) && IsInteractable(chest); });
        Tap(chest);
    }

    // The piece that the card names.
    EquipmentPiece ReadCard() {
        Until(kCard);
        const std::string name = TextOf("OpenChestUIController._gachaNameText");
        for (const EquipmentPiece piece : EquipmentPiece::All()) {
            if (piece.DisplayName() == name) return piece;
        }
        ADD_FAILURE() << "no piece is called " << name;
        // ADD_FAILURE does not stop the test, so a default piece goes back to the caller.
        return {};
    }

    void CloseCard() {
        Until(kCard);
        Tap("OpenChestUIController._gachaEquipmentInfoUI/OKButton");
    }
};

}  // namespace ostrela
