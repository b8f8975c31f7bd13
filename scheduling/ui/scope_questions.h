#pragma once
// The scope questions of edit and delete ("All", "One", "Current Set"), asked by the main
// window's record browser and by the pop-up.

#include "platform/services.h"
#include "scheduling/dialog_answer.h"

namespace vestrino {

// "Current Set" is offered only when the reminder has several sets.
DialogAnswer AskEditScope(Services& services, QWidget* parent, bool severalSets);
DialogAnswer AskDeleteScope(Services& services, QWidget* parent, bool severalSets);

// True for All, One and Current Set; Cancel and a closed dialog are no scope.
bool IsScope(DialogAnswer answer);

}  // namespace vestrino
