#pragma once
// The order in which tree items are sorted by their text: without regard to
// case first, then byte for byte. Stable: equal texts keep their order.
#include <cstddef>
#include <string>
#include <vector>

// The indices of texts in that order.
std::vector<std::size_t> TreeSortOrder(const std::vector<std::string>& texts);
