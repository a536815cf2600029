#pragma once

#include <array>

#include "platform/scene/component.h"

namespace ostrela {

class Button;
class Image;
class Text;

// A chooser of dungeons with a page for each. While the lava dungeon is the only one, the lobby's button starts it
// directly and nothing opens this screen; its second page leads back to the lobby. Its texts are the same English in
// every language, and it leaves the back key to the screen beneath it.
class InstantDungeonSelectUIController final : public Component {
public:
    static constexpr int kPageCount = 2;

    void Describe(Fields& fields) override;

    void SetOnOffInstantDungeonUI(bool isOn);
    void SetIndex(int index);

private:
    void OnCreate() override;

    void Close();
    void EnterLavaDungeon();
    Sequence TurnToPage(int index);
    Sequence KeepRefreshed();
    void RefreshInstantDungeonTime();

    Ref<Button> _backButton;
    Ref<Text> _titleText;
    Ref<Text> _tapToStartButtonText;
    std::array<Ref<Button>, kPageCount> _tapToStartButton;
    std::array<Ref<Image>, kPageCount> _instantDungeonUI;
    Ref<Button> _leftButton;
    Ref<Button> _rightButton;
};

}  // namespace ostrela
