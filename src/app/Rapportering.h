#pragma once
// "Status og rapportering": the installation's records not yet reported go to the centre in a
// TBE file of the folder Rapporter, by FTP or, when the upload fails, by mail; only the rows of
// a file that reached the centre are marked reported.
#include <QString>
#include <functional>
#include <optional>

namespace tj::app {

struct Rapporteringshjelp {
    // The base name of the file ("yyyymmddhhnnss_code"), nothing when no sender was chosen.
    std::function<std::optional<QString>()> velgAvsenderFilnavn;
    // Whether the machine is online (the file is then sent at once).
    std::function<bool()> tilkoblet;
};

// The folder of the reporting files in the program folder.
QString Rapportmappe();

// The whole road, asking the user through the message interface.
void StatusOgRapportering(const Rapporteringshjelp &hjelp);

}  // namespace tj::app
