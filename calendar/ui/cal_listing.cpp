#include "calendar/ui/cal.h"

namespace vestrino {

void Cal::Label1_Click(int) {}
void Cal::VScroll2_Change() {}
void Cal::VScroll2_Scroll() {}
void Cal::Text5_Change() {}
void Cal::ApplyEditMode() {}
void Cal::ClearRecordView() {}
void Cal::ResetRecordBrowser() {}
void Cal::ResetReminderEntry() {}

}  // namespace vestrino
