/*
 * Measures the number at the start of the text with its own grammar, then hands just those
 * characters to strtod_l under the "C" locale. The split keeps strtod's wider syntax out: "0x1F"
 * measures one character and gives 0.
 */
#include "core/LeadingNumber.h"

#include <locale.h>

#include <cctype>
#include <cstdlib>
#include <string>

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::size_t SkipDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

// The length of the number at the start of text, 0 when there is none. Only
// this grammar counts: no hexadecimal, infinity or not-a-number forms.
std::size_t NumberLength(std::string_view text) {
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  const std::size_t wholeStart = at;
  at = SkipDigits(text, at);
  bool anyDigit = at > wholeStart;
  if (at < text.size() && text[at] == '.') {
    const std::size_t fractionStart = at + 1;
    const std::size_t fractionEnd = SkipDigits(text, fractionStart);
    anyDigit = anyDigit || fractionEnd > fractionStart;
    at = fractionEnd;
  }
  // A sign or point alone, as in "-.", is no number, while "5." and ".5" both pass.
  if (!anyDigit) return 0;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const std::size_t exponentEnd = SkipDigits(text, exponent);
    // An exponent without digits is left out: "2e+" has length 1 and reads as 2.
    if (exponentEnd > exponent) at = exponentEnd;
  }
  return at;
}

}  // namespace

double LeadingDecimalNumber(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  text.remove_prefix(start);
  const std::size_t length = NumberLength(text);
  if (length == 0) return 0.0;
  // Created on the first call that finds a number and kept for the life of the process.
  static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
  // The copy supplies the terminating null that a string_view lacks, and cuts off text the grammar
  // refused.
  const std::string number(text.substr(0, length));
  return strtod_l(number.c_str(), nullptr, cLocale);
}
