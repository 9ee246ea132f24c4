#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "services/ILogParameter.h"

namespace Tessary::Table {
class TableLogEventData;
}

// An analytics event: its LOG_ key and its parameters in order. Copies share one parameter list (made when
// first needed); every parameter added is a copy of its own.
class LogData {
public:
    using Parameters = std::vector<std::shared_ptr<const ILogParameter>>;

    static LogData Create(std::string key);

    const std::string& Key() const { return key; }
    // The row of the key; none (with the table's warning) when the table lacks it.
    const Tessary::Table::TableLogEventData* TableLogEventData() const;
    std::string LogName() const;

    void Initialize();
    template <typename P>
    LogData AddParameter(const P& p) {
        List().push_back(Box(p));
        return *this;
    }
    template <typename P>
    LogData SetParameters(const P& p) {
        List().clear();
        List().push_back(Box(p));
        return *this;
    }
    template <typename P>
    LogData SetParameters(const std::vector<P>& ps) {
        List().clear();
        for (const P& p : ps) List().push_back(Box(p));
        return *this;
    }
    template <typename P>
    void InsertParametor(size_t index, const P& p) {
        Parameters& list = List();
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), Box(p));
    }
    // The list, made empty when there is none yet.
    Parameters& GetParametorList() { return List(); }
    bool HasList() const { return parameterList != nullptr; }

private:
    template <typename P>
    static std::shared_ptr<const ILogParameter> Box(const P& p) {
        static_assert(std::is_base_of_v<ILogParameter, P>, "a log parameter");
        return std::make_shared<const P>(p);
    }
    Parameters& List();

    std::string key;
    std::shared_ptr<Parameters> parameterList;
};
