#pragma once
// Windows-1252 text: conversion to and from UTF-8, and the character order the sort uses.

#include <array>
#include <string>
#include <string_view>

namespace vestrino {

// The Unicode character of one Windows-1252 byte. The five bytes without a character
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the code point of the same value.
char32_t Cp1252CodePoint(unsigned char byte);

std::string Cp1252ToUtf8(std::string_view cp1252);
// A character without a Windows-1252 form, and a malformed UTF-8 sequence, become '?'.
std::string Utf8ToCp1252(std::string_view utf8);
// The characters of a UTF-8 text that have no Windows-1252 form, each once, in the order
// they first come (a malformed sequence counts as U+FFFD); empty when the whole text fits.
std::string CharactersWithoutCp1252(std::string_view utf8);

// Compares two Windows-1252 texts character by character by Unicode value, a shorter text
// before a longer one it begins; <0, 0 or >0. So 'Z' < 'a' < 'ÿ' < '€'.
int CompareByCodePoint(std::string_view a, std::string_view b);

// The text with every byte replaced by its rank in Unicode order, so that a plain byte
// comparison of two keys gives the order of CompareByCodePoint.
std::string Cp1252SortKey(std::string_view cp1252);
// rank[b] = how many Windows-1252 characters come before byte b's character in Unicode order.
extern const std::array<unsigned char, 256> kCodePointRanks;
// The rank of one character in that order (0..255). Inline: the sort keys call it per byte.
inline unsigned CodePointRank(char byte) {
    return kCodePointRanks[static_cast<unsigned char>(byte)];
}

}  // namespace vestrino
