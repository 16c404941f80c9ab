/*
 * Sorts indices instead of the texts, and decodes each text once beforehand because the comparison
 * runs many times. For "b", "a", "A" the result is 2, 1, 0: the last two tie without case, and
 * byte 65 precedes 97.
 */
#include "platform/TextOrder.h"

#include <QString>
#include <algorithm>
#include <numeric>

std::vector<std::size_t> TreeSortOrder(const std::vector<std::string>& texts) {
  std::vector<QString> shown;
  shown.reserve(texts.size());
  for (const std::string& text : texts)
    shown.push_back(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  std::vector<std::size_t> order(texts.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const int folded = shown[a].compare(shown[b], Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : texts[a] < texts[b];
  });
  return order;
}
