/*
 * Keeps lists of recently used species and localities, newest last, and ties locality lines to the
 * register. The lists are read from and written to text files; labels are made from a sorted copy,
 * so the order of use stays intact. A locality line must pass one shared form check before the
 * register is searched or added to.
 */
#include "entry/Sistebrukte.h"

#include "common/Globals.h"
#include "common/Listetekst.h"
#include "common/Sortering.h"
#include "common/Tekstfil.h"

namespace tj {

QStringList LeggTilSisteArt(QStringList liste, const QString &art, int kapasitet)
{
    const QString kode = KodeFraListetekst(art);
    qsizetype i = 0;
    while (i < liste.size() && i < kapasitet && KodeFraListetekst(liste.at(i)) != kode)
        ++i;
    // Entries match by code, so the newest text replaces the old. With room for three, A B C plus
    // B gives A C B, while plus D drops the oldest and gives B C D.
    if (i < liste.size() && i < kapasitet)
        liste.removeAt(i);
    else if (liste.size() >= kapasitet)
        liste.removeFirst();
    liste.append(art.trimmed());
    return liste;
}

QStringList LeggTilSisteLokalitet(QStringList liste, const QString &lokalitet)
{
    const qsizetype i = liste.indexOf(lokalitet);
    if (i >= 0)
        liste.removeAt(i);
    else if (liste.size() >= AntallSistebrukte)
        liste.removeFirst();
    liste.append(lokalitet);
    return liste;
}

QStringList Sisteetiketter(const QStringList &liste, const QStringList &merker)
{
    QStringList sortert = liste;
    NorskSorter(sortert);
    QStringList etiketter;
    const qsizetype antall = merker.isEmpty() ? AntallSistebrukte : merker.size();
    for (qsizetype k = 0; k < sortert.size() && k < antall; ++k)
        etiketter << (merker.isEmpty() ? QString::number(k) : merker.at(k)) + QStringLiteral(" - ") + sortert.at(k);
    return etiketter;
}

// Cuts four characters, which fits a mark of one character: "3 - X" gives "X".
QString FraSisteetikett(const QString &etikett) { return etikett.mid(4); }

QString ArtsfilSti() { return iProgrammappa(QStringLiteral("Arter_Innlegging.txt")); }
QString LokalitetsfilSti() { return iProgrammappa(QStringLiteral("Lokaliteter_Innlegging.txt")); }

QStringList LesSisteliste(const QString &sti, int grense)
{
    QStringList linjer;
    if (!lesLinjer(sti, linjer))
        return {};
    QStringList liste;
    // Lines may be labelled or bare; the prefix is cut only where " - " follows the first
    // character.
    for (const QString &l : linjer.mid(0, grense))
        liste << (l.mid(1, 3) == QLatin1String(" - ") ? l.mid(4) : l);
    return liste;
}

bool SkrivSisteliste(const QString &sti, const QStringList &liste) { return skrivLinjer(sti, liste); }

std::optional<Lokalitet> LokalitetIRegisterform(const QString &linje)
{
    const auto l = DelLokalitetslinje(linje);
    // The line rebuilt from its parts must equal the input, blanks at the ends aside, so text that
    // parsing would drop or alter is refused.
    if (!l || !HarRegisterform(*l) || Lokalitetslinje(*l) != linje.trimmed())
        return std::nullopt;
    return l;
}

std::optional<Lokalitet> FinnLokalitetForLinje(const QString &linje)
{
    auto l = LokalitetIRegisterform(linje);
    if (!l)
        return std::nullopt;
    const QVariant id =
        cnLocalities.Scalar(QStringLiteral("Select min(ID) from localities where NOPlace = ? and EUCoordinates = ? and "
                                           "EUAccCordinates = ? and EUPlaceCode = ?"),
                            {l->navn, l->koordinater, l->noyaktighet, l->stedkode});
    // The aggregate gives null when no row matches; among duplicates the lowest key is taken.
    if (id.isNull())
        return std::nullopt;
    l->id = id.toInt();
    return l;
}

bool SikreLokalitet(const QString &linje)
{
    const auto l = LokalitetIRegisterform(linje);
    if (!l)
        return false;
    // The accuracy plays no part in whether the place is known.
    const QVariant id = cnLocalities.Scalar(
        QStringLiteral("Select min(ID) from localities where NOPlace = ? and EUPlaceCode = ? and EUCoordinates = ?"),
        {l->navn, l->stedkode, l->koordinater});
    // A line differing from a known place only in accuracy adds no row, though
    // FinnLokalitetForLinje, which compares accuracy too, may still find nothing for it.
    if (id.isNull())
        LeggTilLokalitet(*l);
    return true;
}

}  // namespace tj
