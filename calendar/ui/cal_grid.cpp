#include "calendar/ui/cal.h"

namespace vestrino {

void Cal::Fill_Box(int, int, int) {}
void Cal::Command1_Click(int) {}
void Cal::Command6_Click() {}
void Cal::Command7_Click() {}

}  // namespace vestrino
