#include "server/web/table.h"

#include "core/text/number_text.h"

namespace ostrela::WebProtocol {

TableValue::TableValue(float number) : _text(NumberText(number)) {}

TableValue::TableValue(Table table) : _table(std::make_shared<Table>(std::move(table))) {}

}  // namespace ostrela::WebProtocol
