#include "server/web/table.h"

#include <fmt/core.h>

namespace ostrela::WebProtocol {

// Seven significant digits, as the server has always read them.
TableValue::TableValue(float number) : _text(fmt::format("{:.7g}", number)) {}

TableValue::TableValue(Table table) : _table(std::make_shared<Table>(std::move(table))) {}

}  // namespace ostrela::WebProtocol
