#pragma once
#include <string_view>

// The longest decimal number at the start of text, after optional blanks: a
// sign, digits with an optional decimal point, an optional exponent. Text that
// starts with none gives 0; a number too large for a double gives +-HUGE_VAL.
// The decimal point is always '.', whatever the process locale says.
double LeadingDecimalNumber(std::string_view text);
