/*
 * Builds a plain text report of one year's encounters and writes it in a single go. The species
 * are collected first; for each one a distance query gives the heading, then the rings found in
 * the year are listed, and each ring's whole history is read to print its ringing and that year's
 * encounters. Lines gather in one list and reach the disk only after the last species, so a
 * database error leaves no half report. One set of look-up caches serves the whole run.
 */
#include "centre/Gjenfunnsrapport.h"

#include "common/DatoTid.h"
#include "common/Filer.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Oversett.h"
#include "common/Ringnummer.h"
#include "common/Tekstfil.h"
#include "exchange/Sensitiv.h"
#include "places/Stedkode.h"
#include "platform/db/Strom.h"

#include <QHash>
#include <QList>
#include <cmath>

namespace tj {

namespace {

// The encounters of the year (dated or entered in it) with a distance.
const QString kAaretsFunn =
    QStringLiteral("val(EUMetalRi) >= 4 and (year(EUDate) = ? or year(NOInDate) = ?) and val(EUDistance) >= 0");
// National means that the place code starts with two digits or with NO. Only the heading's count
// and distances use this condition; the ring lines below take foreign encounters too.
const QString kNasjonalt = QStringLiteral("(isnumeric(\"left\"(EUPlaceCode, 2)) or \"left\"(EUPlaceCode, 2) = 'NO')");

QDate somDato(const QVariant &v)
{
    // The value may arrive as a date or as text. Text is cut to ten characters, which drops a time
    // part, and read as ISO first, then as dd.MM.yyyy. If neither fits, the date is invalid,
    // prints as an empty text and has year 0, so such an encounter matches no report year.
    if (v.metaType().id() == QMetaType::QDate || v.metaType().id() == QMetaType::QDateTime)
        return v.toDate();
    const QString s = v.toString().trimmed();
    const QDate d = QDate::fromString(s.left(10), Qt::ISODate);
    return d.isValid() ? d : QDate::fromString(s.left(10), QStringLiteral("dd.MM.yyyy"));
}

// VBA's Val of a code or a distance: the number it begins with, 0 for none.
double tall(const QString &s)
{
    // Blanks go first, so "1 250 km" gives 1250. After an optional sign, digits and points are
    // taken up to the first other character; "-" alone or an empty text gives 0.
    QString t = s;
    t.remove(QLatin1Char(' '));
    qsizetype n = 0;
    if (n < t.size() && (t[n] == QLatin1Char('-') || t[n] == QLatin1Char('+')))
        ++n;
    while (n < t.size() && (t[n].isDigit() || t[n] == QLatin1Char('.')))
        ++n;
    return t.left(n).toDouble();
}

// The look-ups a report repeats for every row, each asked once.
struct Oppslag {
    // Keyed by the raw code and living for one report, so a changed code table shows in the next
    // run.
    QHash<QString, QString> alder, land;
    QHash<QString, bool> sensitiv;

    QString alderTekst(const QString &kode)
    {
        auto it = alder.find(kode);
        if (it == alder.end())
            it = alder.insert(kode, AlderTekst(kode, Spraak));
        return *it;
    }
    QString landTekst(const QString &kode)
    {
        auto it = land.find(kode);
        if (it == land.end())
            it = land.insert(kode, LandFraStedkode(kode));
        return *it;
    }
    bool erSensitiv(const QString &art)
    {
        auto it = sensitiv.find(art);
        if (it == sensitiv.end())
            it = sensitiv.insert(art, ErSensitivArt(art));
        return *it;
    }
};

}  // namespace

int TolkRapportaar(const QString &svar, const QDate &idag)
{
    // Blanks alone count as an empty answer. Both limits are inclusive: with `idag` in 2024,
    // "1914" and "2024" pass, while "1913", "2025" and "abc" give -1.
    const QString s = svar.trimmed();
    if (s.isEmpty())
        return 0;
    bool ok = false;
    const int aar = s.toInt(&ok);
    return ok && aar >= 1914 && aar <= idag.year() ? aar : -1;
}

Utfall SkrivGjenfunnsrapport(int aar, const QString &path, const Sporsmal &spor, const std::function<void(int)> &teller)
{
    // The step number follows the work and is handed to Standardfeil, so a failure tells which
    // stage it came from.
    int steg = 10;
    try {
        if (teller)
            teller(0);
        QStringList linjer;
        Oppslag o;
        QStringList arter;
        {
            // The year is bound twice because the shared condition holds two placeholders, one for
            // the encounter date and one for the entry date.
            db::Strom a(cnRingdata,
                        QStringLiteral("Select EUSpeciesP from RingingData where ") + kAaretsFunn +
                            QStringLiteral(" group by EUSpeciesP order by EUSpeciesP"),
                        {aar, aar});
            while (a.next())
                arter << a.text(0);
        }
        int ferdige = 0;
        for (const QString &art : arter) {
            steg = 20;
            qint64 n = 0;
            qint64 minst = 0, mest = 0;
            {
                db::Strom t(cnRingdata,
                            QStringLiteral("Select EUDistance from RingingData where EUSpeciesP = ? and ") +
                                kAaretsFunn + QStringLiteral(" and ") + kNasjonalt,
                            {art, aar, aar});
                while (t.next()) {
                    // Decimals are cut, not rounded: "12.7" counts as 12. The first row sets both
                    // limits, since a start value of 0 would otherwise stay as the minimum.
                    const qint64 km = qint64(std::trunc(tall(t.text(0))));
                    minst = n == 0 ? km : std::min(minst, km);
                    mest = n == 0 ? km : std::max(mest, km);
                    ++n;
                }
            }
            // No national encounter gives "-", a single one its own distance, and more give a
            // range: 3, 40 and 140 become "3-140".
            const QString avstand = n == 0   ? QStringLiteral("-")
                                    : n == 1 ? QString::number(mest)
                                             : QString::number(minst) + QLatin1Char('-') + QString::number(mest);
            linjer << QString();
            linjer << ArtsnavnFraEUNr(art, Spraak).toUpper() + QStringLiteral(", ") +
                          ArtsnavnFraEUNr(art, QStringLiteral("LAT")) + QStringLiteral(" (") + QString::number(n) +
                          QStringLiteral(" funn, ") + avstand + QStringLiteral(" km. ");
            linjer << QString();

            steg = 30;
            QList<std::pair<QByteArray, QByteArray>> ringer;
            {
                // Only the encounter date counts here, while the heading also takes encounters
                // entered in the year. A species can therefore have a heading with no rings below
                // it. The grouping lists a ring once however often it was found.
                db::Strom r(cnRingdata,
                            QStringLiteral("Select EUScheme, EUIdentnum from RingingData where EUSpeciesP = ? and "
                                           "val(EUMetalRi) >= 4 and year(EUDate) = ? group by EUScheme, EUIdentnum"),
                            {art, aar});
                while (r.next())
                    ringer.append({r.text(0).toUtf8(), r.text(1).toUtf8()});
            }
            // By the stored texts' bytes, on both backends alike.
            std::sort(ringer.begin(), ringer.end());
            steg = 40;
            for (const auto &[ordning, ring] : ringer) {
                // The history is fetched by ring alone, without year or species. Sorting on the
                // metal ring code puts the ringing, which is below 4, ahead of the encounters, and
                // the test on the first row depends on that order.
                db::Strom p(
                    cnRingdata,
                    QStringLiteral("Select EUScheme, EUIdentnum, EUSpeciesP, EUMetalRi, EUSexP, EUAgeP, EUDate, "
                                   "NOPlace, EUCoordinates, EUPlaceCode, EUCondition, EUCircumstances, "
                                   "EUDistance, EUDirection, EUElapsedTime from RingingData where EUScheme = ? "
                                   "and EUIdentnum = ? order by val(EUMetalRi), format(EUDate, 'YYYYMMDD'), ID"),
                    {QString::fromUtf8(ordning), QString::fromUtf8(ring)}, db::Lesing::Kort);
                bool forste = true;
                while (p.next()) {
                    const bool funn = tall(p.text(3)) >= 4;
                    if (forste && funn)
                        break;  // no ringing row: the ring is left out
                    forste = false;
                    const QDate dato = somDato(p.value(6));
                    const QString posisjon = FormaterKoordinater(p.text(8), o.erSensitiv(p.text(2)));
                    const QString land = o.landTekst(p.text(9));
                    const QString sted = p.text(7).trimmed();
                    const QString datotekst = dato.toString(QStringLiteral("dd.MM.yyyy"));
                    if (!funn) {
                        linjer << p.text(0) + QLatin1Char(' ') + FjernPunktum(p.text(1)) + QLatin1Char(' ') +
                                      p.text(4) + QLatin1Char(' ') + o.alderTekst(p.text(5)) + QLatin1Char(' ') +
                                      datotekst + QLatin1Char(' ') + sted + QStringLiteral(" (") + posisjon +
                                      QStringLiteral(") ") + land;
                    } else if (dato.year() == aar) {
                        // Encounters from other years are passed over. The distance is printed as
                        // stored, whereas direction and elapsed days are cut to whole numbers
                        // before they are turned into words.
                        linjer << QString(12, QLatin1Char(' ')) + GjenfunnsKategori(p.text(10), p.text(11)) +
                                      QLatin1Char(' ') + datotekst + QLatin1Char(' ') + sted + QStringLiteral(" (") +
                                      posisjon + QStringLiteral(") ") + land + QLatin1Char(' ') + p.text(12) +
                                      QStringLiteral(" km ") +
                                      RetningSomTekst(int(std::trunc(tall(p.text(13)))), Spraak) + QLatin1Char(' ') +
                                      TidsromSomÅrMånedDag(dato, int(std::trunc(tall(p.text(14)))));
                    }
                }
                // A ring left out for want of a ringing still has `forste` set, so it adds no
                // stray blank line.
                if (!forste)
                    linjer << QString();
            }
            if (teller)
                teller(++ferdige);
        }
        steg = 50;
        // The text is complete in memory before the file is touched, and a failed write returns
        // before the message that the file is ready.
        QByteArray bytes;
        for (const QString &l : linjer)
            bytes += tilAnsi(l) + "\r\n";
        if (Utfall skrevet = SkrivHeleFila(path, bytes); !skrevet)
            return skrevet;
    } catch (const std::exception &e) {
        return Standardfeil(e, steg, QStringLiteral("Command12_Click"));
    }
    Spor(spor, T(QStringLiteral("Fila er generert og heter")) + QLatin1Char(' ') + path, msg::vbOKOnly);
    return Utfall::ferdig({}, path);
}

}  // namespace tj
