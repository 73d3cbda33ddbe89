#include "BusCallLimit.h"

void limitSessionBusCalls() {}
