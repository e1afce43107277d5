#pragma once
// How a window shows what a job handed back: a failure's message, nothing else.
#include "common/Utfall.h"

namespace tj {

// Shows the message of a failed outcome through the message interface; true when the job was
// done.
bool VisUtfall(const Utfall &u);

}  // namespace tj
