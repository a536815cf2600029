#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace ostrela::WebProtocol {

class TableValue;

// The content of a request.
using Table = std::map<std::string, TableValue>;

// A nested table, or a scalar. Every scalar travels as a text, so a number is turned into one on its way in.
class TableValue {
public:
    TableValue(std::string text = {}) : _text(std::move(text)) {}
    TableValue(const char* text) : _text(text) {}
    TableValue(int number) : _text(std::to_string(number)) {}
    TableValue(int64_t number) : _text(std::to_string(number)) {}
    TableValue(float number);
    TableValue(Table table);

    const std::string& text() const { return _text; }
    // Null for a scalar.
    const Table* table() const { return _table.get(); }

private:
    std::string _text;
    std::shared_ptr<const Table> _table;
};

}  // namespace ostrela::WebProtocol
