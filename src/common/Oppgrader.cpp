#include "common/Oppgrader.h"

#include "common/Feilmelding.h"
#include "common/Globals.h"

namespace tj {

void OppgraderDatabaser()
{
    int steg = 50;
    try {
        // The version this folder was last opened with.
        cnProfil.Execute(QStringLiteral("Update Profiltabell Set SisteVersjon = ? where ID_Nummer = "
                                        "(Select min(ID_Nummer) from Profiltabell)"),
                         {Versjon});
    } catch (const std::exception &e) {
        VisStandardFeil(e, steg);
    }
}

}  // namespace tj
