#pragma once
// How the calendar reads the text fields of a reminder row as numbers and kinds.

#include <string>

namespace vestrino {

// A field read as a number: the digits after any leading blanks, 0 when there are none.
// Well-formed rows hold plain digits; a malformed row still gets a value and never fails.
int LeadingNumber(const std::string& field);

// The listing's preview test: the code is a five-digit day number, whatever its first
// digit (previews of days after 20 November 2036 start with 5).
bool IsPreviewCode(const std::string& code);

// The preview test of the record browser and the pop-up: the code's first character read
// as a number is neither 0 nor 1 (a blank code reads as 0).
bool IsPreviewByFirstDigit(const std::string& code);

}  // namespace vestrino
