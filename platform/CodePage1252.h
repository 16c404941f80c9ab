#pragma once
// The ANSI code page of Western fonts (Windows-1252): the program keeps text
// as one byte per character and draws each byte as the character it means
// there. It differs from Latin-1 in 0x80..0x9F, where Latin-1 has control
// codes and this page has typographic characters (euro sign, quotes, dashes).
#include <string>

class QString;

// The character a byte stands for; the five bytes the page leaves undefined
// map to the control code of the same value, which no font draws.
char16_t CharacterOfCodePage1252(unsigned char byte);
// The text as bytes of the page; a character the page has no byte for becomes
// '?', so nothing typed is silently dropped.
std::string ToCodePage1252(const QString& text);
QString FromCodePage1252(const std::string& bytes);
// Text from outside (archive entry names) as UTF-8 where it is valid UTF-8,
// else as bytes of the page, which is what older tools wrote.
QString FromUtf8OrCodePage1252(const std::string& bytes);
