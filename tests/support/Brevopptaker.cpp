/*
 * Each service call appends one line to `kall` and then returns the answer preset in `laget`,
 * `valg` or `oversikt`, so a test sets the outcome first and reads the calls afterwards. These
 * methods make no letter or PDF. Brevvakt puts a recorder in place on construction and hands the
 * former service back on destruction, so nested guards must end in reverse order.
 */
#include "Brevopptaker.h"

namespace tj::test {

namespace {

QString idAv(const Ringingrad &r) { return r.id().toString(); }

}  // namespace

bool Brevopptaker::SettOppBrevmottakere(const QString &referanse, qint64 id)
{
    kall << QStringLiteral("SettOppBrevmottakere|%1|%2").arg(referanse).arg(id);
    return laget;
}

std::optional<Mottakervalg> Brevopptaker::VelgMottagere()
{
    kall << QStringLiteral("VelgMottagere");
    return valg;
}

bool Brevopptaker::DistribuerTilLisenser(const Ringingrad &gjenfunn, const QString &modus, const QString &vedlegg,
                                         const QString &tekst)
{
    // An empty argument keeps its place between the separators: without an attachment the line
    // reads DistribuerTilLisenser|id|modus||tekst.
    kall << QStringList{QStringLiteral("DistribuerTilLisenser"), idAv(gjenfunn), modus, vedlegg, tekst}.join(
        QLatin1Char('|'));
    return laget;
}

bool Brevopptaker::SendBrevTilFinner(const Ringingrad &gjenfunn, const QString &vedlegg)
{
    kall << QStringList{QStringLiteral("SendBrevTilFinner"), idAv(gjenfunn), vedlegg}.join(QLatin1Char('|'));
    return laget;
}

bool Brevopptaker::SendGjenfunnsrapportTilUtenlandskSentral(const Ringingrad &gjenfunn, const QString &skjema,
                                                            const QString &land, const QString &tekst,
                                                            const QString &vedlegg)
{
    kall << QStringList{QStringLiteral("SendGjenfunnsrapportTilUtenlandskSentral"),
                        idAv(gjenfunn),
                        skjema,
                        land,
                        tekst,
                        vedlegg}
                .join(QLatin1Char('|'));
    return laget;
}

QString Brevopptaker::LagKontrolloversiktPdf(const Ringingrad &post, int mottakertype)
{
    kall << QStringLiteral("LagKontrolloversiktPdf|%1|%2").arg(idAv(post)).arg(mottakertype);
    return oversikt;
}

// Members initialise in declaration order, so the recorder exists before InstallerBrevtjeneste
// receives it.
Brevvakt::Brevvakt() : m_opptaker(std::make_shared<Brevopptaker>()), m_for(InstallerBrevtjeneste(m_opptaker)) {}

Brevvakt::~Brevvakt() { InstallerBrevtjeneste(m_for); }

}  // namespace tj::test
