#pragma once
// The centre's letters as the case work asks for them: who gets a letter about an encounter, the
// recipient choice of a link run and the senders. The letters themselves lie in a later folder,
// which installs its service here; without one the case work leaves its letter steps out.
#include "common/Ringingrad.h"

#include <QString>
#include <memory>
#include <optional>

namespace tj {

// The six recipient boxes of a link run, in the dialog's order.
struct Mottakervalg {
    bool ringmerkerMerking = true;   // "RR"
    bool gruppeMerking = true;       // "RG"
    bool ringmerkerGjenfunn = true;  // "GR"
    bool gruppeGjenfunn = true;      // "GG"
    bool finner = true;
    bool utenlandskSentral = true;

    bool noen() const
    {
        return ringmerkerMerking || gruppeMerking || ringmerkerGjenfunn || gruppeGjenfunn || finner ||
               utenlandskSentral;
    }
    static Mottakervalg ingen() { return {false, false, false, false, false, false}; }
};

class Brevtjeneste {
public:
    virtual ~Brevtjeneste() = default;

    // Prepares the letter window for the encounter that carries `referanse` (not blank) or has
    // `id`, and shows it; true when a letter was made.
    virtual bool SettOppBrevmottakere(const QString &referanse, qint64 id) = 0;
    // The recipient choice of one link run, all boxes ticked to start; none when cancelled.
    virtual std::optional<Mottakervalg> VelgMottagere() = 0;
    // The letter about the encounter to a licence holder: `modus` "RR", "RG", "GR" or "GG".
    virtual bool DistribuerTilLisenser(const Ringingrad &gjenfunn, const QString &modus, const QString &vedlegg,
                                       const QString &tekst) = 0;
    virtual bool SendBrevTilFinner(const Ringingrad &gjenfunn, const QString &vedlegg) = 0;
    virtual bool SendGjenfunnsrapportTilUtenlandskSentral(const Ringingrad &gjenfunn, const QString &skjema,
                                                          const QString &land, const QString &tekst,
                                                          const QString &vedlegg) = 0;
    // The overview of the ring's controls and recoveries as a PDF file (recipient type 1-6); its
    // path, "" when none was made.
    virtual QString LagKontrolloversiktPdf(const Ringingrad &post, int mottakertype) = 0;
};

// The service the program or a test installs; none (null) leaves the letters out. Returns the
// service installed before.
std::shared_ptr<Brevtjeneste> InstallerBrevtjeneste(std::shared_ptr<Brevtjeneste> tjeneste);
// The installed service; null when none is.
Brevtjeneste *AktivBrevtjeneste();

}  // namespace tj
