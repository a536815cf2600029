#include "server/web/table.h"

#include <fmt/core.h>

namespace ostrela::WebProtocol {

TableValue::TableValue(float number) : _text(fmt::format("{:.7G}", number)) {}

TableValue::TableValue(Table table) : _table(std::make_shared<Table>(std::move(table))) {}

}  // namespace ostrela::WebProtocol
