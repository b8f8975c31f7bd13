#pragma once
// The answer codes shared by the edit and delete questions and the scope dialog.

namespace vestrino {

enum class DialogAnswer {
    None = 0,  // the dialog was closed without one of its buttons
    OK = 1,
    Cancel = 2,
    All = 6,
    One = 7,
    CurrentSet = 8,
};

}  // namespace vestrino
