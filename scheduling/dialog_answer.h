#pragma once

namespace vestrino {

// Answer codes of the edit and delete questions.
enum class DialogAnswer { None = 0, OK = 1, Cancel = 2, All = 6, One = 7, CurrentSet = 8 };

}  // namespace vestrino
