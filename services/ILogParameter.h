#pragma once

#include <string>

namespace Tessary::Table {
class TableLogParameterData;
}

// One parameter of an analytics event: its LP_ key, and the outgoing name its table row gives.
class ILogParameter {
public:
    virtual ~ILogParameter() = default;
    // The row of the key; none (with the table's warning) when the table lacks it.
    virtual const Tessary::Table::TableLogParameterData* TableLogParameterData() const = 0;
    virtual const std::string& Key() const = 0;
    // The row's name, looked up on every read; empty without a row.
    virtual std::string Name() const = 0;
};
