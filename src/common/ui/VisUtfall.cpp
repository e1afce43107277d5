/*
 * Shows a failed outcome in a message box and returns whether it succeeded.
 */
#include "common/ui/VisUtfall.h"

#include "platform/msg/Dialogs.h"

namespace tj {

bool VisUtfall(const Utfall &u)
{
    if (u.erFeil())
        msg::MsgBox(u.tekst, u.knapper);
    return static_cast<bool>(u);
}

}  // namespace tj
