/*
 * Checks which leading part of a text LeadingDecimalNumber reads as a number, and that it gives 0
 * when there is none.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/LeadingNumber.h"

namespace {

TEST(LeadingNumberTest, TakesTheLongestLeadingDecimalNumber) {
  struct Case {
    const char* text;
    double value;
  };
  // An exponent without digits is dropped, so "4e+" gives 4. Hexadecimal, "inf" and "nan", which
  // strtod would accept, give 0.
  const Case cases[] = {
      {"0.5", 0.5},     {"  -1.25", -1.25}, {"+3", 3.0},   {".75", 0.75}, {"2.", 2.0},
      {"1.5e2", 150.0}, {"1.5E-1", 0.15},   {"4e", 4.0},   {"4e+", 4.0},  {"7.5cm", 7.5},
      {"1.2.3", 1.2},   {"12 34", 12.0},    {"", 0.0},     {"abc", 0.0},  {"-", 0.0},
      {".", 0.0},       {"-.e5", 0.0},      {"0x10", 0.0}, {"inf", 0.0},  {"nan", 0.0},
      {"\t\n 9", 9.0},  {"- 5", 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(LeadingDecimalNumber(c.text), c.value);
  }
  EXPECT_EQ(LeadingDecimalNumber("1e999"), HUGE_VAL);
  EXPECT_EQ(LeadingDecimalNumber("-1e999"), -HUGE_VAL);
}

}  // namespace
