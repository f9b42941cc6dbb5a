// Searches in a list by one field of its elements, and walks backwards through one. Both compilers
// of the game have the iterator algorithms, only one has their range forms.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>

namespace engine {

/// The first element of `list` whose `field` (a member, or a function of the element) equals
/// `value`, or the list's end.
template <class List, class Value, class Field>
auto findBy(List& list, const Value& value, Field field) {
    return std::find_if(std::begin(list), std::end(list),
                        [&](const auto& element) { return std::invoke(field, element) == value; });
}

template <class List, class Value>
bool contains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// The elements of `list`, last first, for a range-based for.
template <class List>
class Reversed {
public:
    explicit Reversed(List& list) : list_(list) {}
    auto begin() const { return std::rbegin(list_); }
    auto end() const { return std::rend(list_); }

private:
    List& list_;
};

template <class List>
Reversed<List> reversed(List& list) {
    return Reversed<List>(list);
}

}  // namespace engine
