#pragma once

#include <vector>

namespace Tessary {

// An ordered list that can be stored in an asset; an ordinary list in every other way (stored as a JSON array).
template <typename T>
class SerializeList : public std::vector<T> {
public:
    using std::vector<T>::vector;
};

}  // namespace Tessary
