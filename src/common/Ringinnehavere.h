#pragma once
// The holders of the ring stock, as the ring-holder picker lists them.
#include <QStringList>

namespace tj {

// "Alle registrerte [%]" first, then "name [code]" once for each licence code that holds rings
// in the stock, in Norwegian name order (a code without a name in the register sorts as its
// blank name). Rows without a code are left out.
QStringList Ringinnehavere();

}  // namespace tj
