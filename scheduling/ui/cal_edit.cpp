/*
 * Five Cal handlers with empty bodies, so calling any of them does nothing.
 */
#include "calendar/ui/cal.h"

namespace vestrino {

void Cal::Command3_Click() {}
void Cal::Command5_Click() {}
void Cal::mnupurgsort_Click() {}
void Cal::SaveEdit() {}
void Cal::DeleteRecord() {}

}  // namespace vestrino
