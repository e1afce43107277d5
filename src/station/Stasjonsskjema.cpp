/*
 * Binds the shared lock, list and file helpers to the station's own letters, limits and paths, and
 * works out from the form's state which ringer is in force and what the clock may write. Ringer
 * codes go from the file into an array whose index is the button number, and Stasjonsmodell looks
 * the code up by that index.
 */
#include "station/Stasjonsskjema.h"

#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Listetekst.h"
#include "common/Tekstfil.h"
#include "entry/Sistebrukte.h"

namespace tj {

const Laasformat &StasjonLaasformat()
{
    static const Laasformat f{QStringLiteral("ABCDEFGHIJKL"), QStringLiteral("IJL"), false, QStringLiteral("K")};
    return f;
}

Laastabell StasjonLaastabell() { return {&cnStasjoner, QStringLiteral("Profil"), QStringLiteral("ID"), false}; }

QList<Laas> LesStasjonslaaser(const QString &tekst, const std::function<int(QChar)> &antall, bool kontroll, int mriNaa)
{
    QList<Laas> laste = LesLaastekst(tekst, antall, StasjonLaasformat());
    // The position is replaced after parsing, so B is locked only if the stored text held it; a
    // text without B gets no such lock.
    if (kontroll)
        for (Laas &l : laste)
            if (l.bokstav == QLatin1Char('B'))
                l.verdi = QString::number(mriNaa);
    return laste;
}

const QStringList &Favorittmerker()
{
    static const QStringList m = Alfabet().mid(0, AntallFavoritter);
    return m;
}

QString FavorittfilSti() { return iProgrammappa(QStringLiteral("Arter_Stasjoner.txt")); }
QStringList LesFavoritter() { return LesSisteliste(FavorittfilSti(), -1); }
QStringList LeggTilFavoritt(const QStringList &liste, const QString &art)
{
    return LeggTilSisteArt(liste, art, AntallFavoritter);
}
QStringList Favorittetiketter(const QStringList &liste) { return Sisteetiketter(liste, Favorittmerker()); }

QString RingmerkerfilSti() { return iProgrammappa(QStringLiteral("ValgteRingmerkere.TXT")); }

std::array<QString, AntallRingmerkerknapper> LesValgteRingmerkere()
{
    std::array<QString, AntallRingmerkerknapper> koder;
    QStringList linjer;
    if (lesLinjer(RingmerkerfilSti(), linjer))
        for (int i = 0; i < AntallRingmerkerknapper && i < linjer.size(); ++i)
            koder[i] = linjer.at(i).trimmed();
    return koder;
}

bool SkrivValgteRingmerkere(const std::array<QString, AntallRingmerkerknapper> &koder)
{
    return skrivLinjer(RingmerkerfilSti(), QStringList(koder.begin(), koder.end()));
}

QString Ringmerkertekst(const QString &kode)
{
    return kode.isEmpty() ? QString() : LisensTekst(kode) + QStringLiteral(" [") + kode + QLatin1Char(']');
}

int PlasserRingmerker(std::array<QString, AntallRingmerkerknapper> &koder, const QString &kode)
{
    // The whole array is searched for the code before a free button is taken: with button 0 empty
    // and the code on button 2 the answer is 2, and the code never appears twice. An empty code
    // matches the first empty button.
    for (int i = 0; i < AntallRingmerkerknapper; ++i)
        if (koder[i] == kode)
            return i;
    for (int i = 0; i < AntallRingmerkerknapper; ++i)
        if (koder[i].isEmpty()) {
            koder[i] = kode;
            return i;
        }
    koder[AntallRingmerkerknapper - 1] = kode;
    return AntallRingmerkerknapper - 1;
}

QString Stasjonsmodell::HentAktivRingmerker() const
{
    // The result is empty when the button in force has no code.
    return valgtRingmerker >= 0 ? ringmerkere[valgtRingmerker] : ringmerkere[0];
}

bool Stasjonsmodell::klokkeSkriverDato() const
{
    return autoTid && !(apen() && laast(QLatin1Char('I')) && !laast(QLatin1Char('J')));
}

bool Stasjonsmodell::klokkeSkriverTid() const
{
    return autoTid && !(apen() && laast(QLatin1Char('J')) && !laast(QLatin1Char('I')));
}

const QList<int> &StasjonManualsider()
{
    static const QList<int> sider{22, 17, 16, 19, 20, 55, 54, 56, 57, 58, 62};
    return sider;
}

}  // namespace tj
