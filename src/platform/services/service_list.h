#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ostrela {

// A line of a list screen. The texts arrive in the player's language.
struct ServiceRow {
    std::string iconPath;
    std::string title;
    std::string detail;
    // Otherwise it is drawn dimmed.
    bool isEarned = false;
};

// Opens the screen on which the game services list achievements or scores. It has room for five rows.
void ShowServiceList(std::string_view title, std::string_view font, std::span<const ServiceRow> rows);

}  // namespace ostrela
