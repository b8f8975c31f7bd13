#include "calendar/ui/cal.h"

namespace vestrino {

void Cal::Label1_DblClick(int) {}
void Cal::Combo1_Click() {}
void Cal::HScroll1_Change() {}
void Cal::HScroll3_Change() {}
void Cal::HScroll4_Change() {}
void Cal::Command4_Click() {}
void Cal::NewReminder() {}

}  // namespace vestrino
