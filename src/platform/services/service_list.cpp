/*
 * Fills the list screen of the game services from rows that the caller prepares. ShowServiceList
 * opens the prefab as a ServiceScreen, which then handles its own closing, and sets the font with
 * each text it writes.
 */
#include "platform/services/service_list.h"

#include "platform/services/service_screen.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ostrela {
namespace {

constexpr Color kUnearnedIcon{0.3f, 0.33f, 0.45f, 1};

void Write(Text& label, std::string_view text, std::string_view font) {
    label.SetText(text);
    label.SetFont(font);
}

void Fill(Node& line, const ServiceRow& row, std::string_view font) {
    line.SetShown(true);
    Image& icon = line.Get<Image>("Icon");
    icon.SetSprite(row.iconPath);
    icon.SetColor(row.isEarned ? kWhite : kUnearnedIcon);
    line.Child("Highlight").SetShown(row.isEarned);
    Write(line.Get<Text>("Title"), row.title, font);
    Write(line.Get<Text>("Detail"), row.detail, font);
}

}  // namespace

void ShowServiceList(std::string_view title, std::string_view font, std::span<const ServiceRow> rows) {
    const Node& panel = ServiceScreen::Open("Prefab/Services/List").node().Child("Window/Panel");
    Write(panel.Get<Text>("Ribbon/Title"), title, font);
    const auto& lines = panel.Child("Rows").children();
    // Rows go to lines by their index, so the order of the prefab's children is the order on
    // screen. Lines beyond the last row stay as the prefab has them.
    for (size_t index = 0; index < rows.size(); ++index) Fill(*lines.at(index), rows[index], font);
}

}  // namespace ostrela
