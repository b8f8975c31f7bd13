#include "calendar/ui/cal.h"

namespace vestrino {

void Cal::Command2_Click() {}
void Cal::Text2_MouseDown() {}

}  // namespace vestrino
