#pragma once
// Where a sorted list control puts a new entry: after every entry whose text
// sorts before or equal to it (case ignored), so equal texts keep the order
// they were added in.
#include <QString>

template <class TextAt>
int SortedInsertIndex(int count, const QString& text, TextAt textAt) {
  int index = 0;
  while (index < count && QString::compare(textAt(index), text, Qt::CaseInsensitive) <= 0) ++index;
  return index;
}
