/*
 * Matches calls to pooled nodes by their order: the third call in a frame gets the third node. A
 * click is remembered in _clicked until OnAfterFrame, which also restarts the count.
 */
#include "platform/ui/immediate_gui.h"

#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace ostrela {

bool ImmediateGui::Button(Vec2 corner, Vec2 size, std::string_view caption) {
    const size_t knownCount = _buttons.nodes.size();
    Node& button = Place(_buttons, "Prefab/UI/DeveloperButton", corner, size, caption);
    if (_buttons.nodes.size() > knownCount) {
        // Added only when the node is new, as a reused one already has its listener.
        button.Get<ostrela::Button>().clicked.Add({this, [this, &button] { _clicked = &button; }});
    }
    return _clicked == &button;
}

Node& ImmediateGui::Place(Pool& pool, std::string_view prefab, Vec2 corner, Vec2 size, std::string_view text) {
    if (pool.usedCount == pool.nodes.size()) pool.nodes.emplace_back(&Spawn(prefab, &node()));
    Node& item = *pool.nodes[pool.usedCount++];
    item.SetName(std::string(text));
    item.SetShown(true);
    item.Get<Rect>().SetSize(size);
    // From the top left corner, counted downwards, to the centre, counted upwards: corner (10, 20)
    // and size (100, 40) give (60, -40).
    item.Get<Rect>().SetAnchoredPosition((corner + size * 0.5f) * Vec2(1, -1));
    item.Get<Text>("Text").SetText(text);
    return item;
}

void ImmediateGui::OnAfterFrame() {
    _clicked = nullptr;
    const size_t usedCount = std::exchange(_buttons.usedCount, 0);
    // With 5 nodes made and 3 used, the last two are hidden but kept for later frames.
    for (const Ref<Node>& unused : std::span(_buttons.nodes).subspan(usedCount)) unused->SetShown(false);
}

}  // namespace ostrela
