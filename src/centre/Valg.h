#pragma once
// The wrappers that show a finder modally, read its choice and unload it.
#include <QString>

namespace tj {

// The licence code chosen in the ringer finder ("1080" for "Uten lisens"); "" when cancelled.
// A caller may change the finder (its caption, the "Uten lisens" button) before the call.
QString VelgRingmerker();

// The institution line chosen in the institution finder ("ID - name - country"); "" when cancelled.
QString VelgInstitusjon();

}  // namespace tj
