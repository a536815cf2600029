/*
 * Runs a chooser of two pages that slide sideways. Opening it starts the refresh loop and turns to
 * the first page; the arrows turn pages through SetIndex. The first page's start button begins the
 * lava dungeon, the second's closes the screen.
 */
#include "lobby/dungeon/instant_dungeon_select_ui_controller.h"

#include "core/ui/button_sound.h"
#include "gameplay/run/game_manager.h"
#include "lobby/hub/game_ui_controller.h"
#include "platform/scene/fields.h"
#include "platform/scene/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrela {
namespace {

constexpr std::array<std::string_view, InstantDungeonSelectUIController::kPageCount> kTitles{"RIVER OF FLAME",
                                                                                             "TEST RIVER OF FLAME"};
constexpr float kPageWidth = 640;

}  // namespace

void InstantDungeonSelectUIController::Describe(Fields& fields) {
    fields.Link(FIELD(_backButton));
    fields.Link(FIELD(_titleText));
    fields.Link(FIELD(_tapToStartButtonText));
    fields.Link(FIELD(_tapToStartButton));
    fields.Link(FIELD(_instantDungeonUI));
    fields.Link(FIELD(_leftButton));
    fields.Link(FIELD(_rightButton));
}

void InstantDungeonSelectUIController::OnCreate() {
    BindButton(*_backButton, {this, &InstantDungeonSelectUIController::Close});
    BindButton(*_tapToStartButton[0], {this, &InstantDungeonSelectUIController::EnterLavaDungeon});
    BindButton(*_tapToStartButton[1], {this, &InstantDungeonSelectUIController::Close});
    BindButton(*_leftButton, {this, [this] { SetIndex(0); }});
    BindButton(*_rightButton, {this, [this] { SetIndex(1); }});
}

void InstantDungeonSelectUIController::SetOnOffInstantDungeonUI(bool isOn) {
    SetShown(isOn);
    if (!isOn) return;
    // Restarted by name, so that opening the screen again does not leave two loops running.
    Restart("KeepRefreshed", KeepRefreshed());
    // Closing it in the middle of a turn has left both arrows hidden.
    SetIndex(0);
}

void InstantDungeonSelectUIController::Close() {
    SetOnOffInstantDungeonUI(false);
}

void InstantDungeonSelectUIController::EnterLavaDungeon() {
    CurrentRun().InstantDungeonStart(BackgroundTheme::InstantDungeonLava);
    Close();
    // The run has been started by now, so the lobby's menu gives way to it.
    Lobby()._menuUIPanel->SetShown(false);
}

// A new turn replaces one still under way, so that the older one cannot bring back its arrow
// later.
void InstantDungeonSelectUIController::SetIndex(int index) {
    Restart("TurnToPage", TurnToPage(index));
}

// The arrow that leads to the chosen page goes at once, and the opposite one comes when the turn
// is over. From page 0 to 1 both are hidden meanwhile, as the left one was already hidden on page
// 0.
Sequence InstantDungeonSelectUIController::TurnToPage(int index) {
    (index == 0 ? _leftButton : _rightButton)->SetShown(false);
    _titleText->SetText(kTitles.at(index));
    for (int page = 0; page < kPageCount; ++page) {
        Node& picture = _instantDungeonUI[page]->node();
        // The chosen page comes to 0 and the other stands one width away: for index 1, page 0 goes
        // to -640 and page 1 to 0.
        const float x = static_cast<float>(page - index) * kPageWidth;
        Tween(picture).MoveLocal({x, picture.localPosition().y, 0}, 0.3f, Ease::InOutQuad);
    }
    // Longer than the 0.3 seconds of the slide, so the arrow returns only when the pictures are at
    // rest.
    co_await Seconds(0.5f);
    (index == 0 ? _rightButton : _leftButton)->SetShown(true);
}

Sequence InstantDungeonSelectUIController::KeepRefreshed() {
    for (;;) {
        RefreshInstantDungeonTime();
        // The loop has no end of its own; this wait is what gives control back between rounds.
        co_await Seconds(0.2f);
    }
}

void InstantDungeonSelectUIController::RefreshInstantDungeonTime() {
    _tapToStartButton[0]->SetInteractable(true);
    _tapToStartButtonText->SetText("TAP TO ENTER");
}

}  // namespace ostrela
