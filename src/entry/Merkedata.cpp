/*
 * Supplies the entry form with its choice lists and with the queries for stored records. Code
 * lists come from cnBasisdata, licence codes from cnProfil and records from cnRingdata. The record
 * queries build on each other: LesPostensRing finds the ring of a row, lets LesRingensPoster fetch
 * that ring's rows and then moves to the row asked for. Functions that return a Recordset hand
 * over an open set, which the caller must test for eof where the row may be gone.
 */
#include "entry/Merkedata.h"

#include "common/DatoTid.h"
#include "common/Felttabell.h"
#include "common/Finn.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Listetekst.h"
#include "common/Postart.h"
#include "common/Poster.h"
#include "common/Ringnummer.h"
#include "entry/Datofelt.h"
#include "marks/Biometri.h"
#include "places/Lokalitet.h"
#include "places/Lokalitetsregler.h"
#include "places/Stedkode.h"
#include "platform/db/Recordset.h"

#include <QPair>

namespace tj {

const QList<Kodetabell> &Kodetabeller()
{
    // Filled by position: table, language column, code column, text column, control, start entry,
    // sorted flag and, where needed, start code. The names are later read as Latin-1, so they
    // should stay plain ASCII.
    static const QList<Kodetabell> t{
        {"OMI", "OMILang", "OMICode", "OmiText", "Combo1", 0, false},
        {"PIM", "PIMLang", "PimCode", "PimText", "Combo15", 0, false},
        {"MRI", "MRILang", "MRICode", "mritext", "Combo16", 2, false},
        {"Manipulated", "ManipulatedLang", "ManipulatedCode", "Manipulatedtext", "Combo2", 8, false},
        // Sorted by code, the design's position 3 is "6" (moved by water): it starts on "0", not moved.
        {"MovedBefore", "MovedBeforeLang", "MovedBeforeCode", "MovedBeforetext", "Combo3", 3, true, "0"},
        {"CIR", "CIRLang", "CirCode", "CIRText", "Combo17", 0, false},
        {"Condition", "ConditionLang", "ConditionCode", "Conditiontext", "Combo18", 0, false},
        {"CP", "CPLang", "CPCode", "CPtext", "Combo19", 0, false},
        {"CM", "CMLang", "CMCode", "CMtext", "Combo4", 1, false},
        {"CL", "CLLang", "CLCode", "CLtext", "Combo5", 0, false},
        {"Sex", "SexLang", "SexCode", "Sextxt", "Combo6", 0, false},
        {"S", "SLang", "scode", "Stext", "Combo8", 0, false},
        {"BS", "BSLang", "BSCode", "BSText", "Combo9", 1, false},
        {"PA", "PALang", "PACode", "PAText", "Combo10", 1, false},
        {"aoPA", "AoPALang", "AoPACode", "AoPAText", "Combo11", 1, false},
        {"Age", "AgeLang", "AgeCode", "AgeText", "Combo7", 0, false},
        {"AOD", "AoDLang", "AodCode", "Aodtext", "Combo12", 0, false}};
    return t;
}

const Kodetabell *KodetabellFor(const QString &liste)
{
    // The pointer returned goes into the static list and stays valid while the program runs;
    // callers do not own it.
    for (const Kodetabell &t : Kodetabeller())
        if (liste == QLatin1String(t.liste))
            return &t;
    return nullptr;
}

QStringList LesKodeliste(const Kodetabell &t, const QString &sprak)
{
    // The table and column names are the fixed ones above; the language is bound.
    QString sql = QStringLiteral("Select %1, %2 from %3 where %4 = ?")
                      .arg(QLatin1String(t.kodekolonne), QLatin1String(t.tekstkolonne), QLatin1String(t.tabell),
                           QLatin1String(t.sprakkolonne));
    // A table's `start` is a position in this list, so a change of order also changes the entry
    // the form starts on.
    if (t.sortert)
        sql += QStringLiteral(" order by ") + QLatin1String(t.kodekolonne);
    QStringList l;
    for (db::Recordset rs(cnBasisdata, sql, {sprak}); !rs.eof(); rs.MoveNext())
        l << rs.text(QLatin1String(t.kodekolonne)) + QStringLiteral(" = ") + rs.text(QLatin1String(t.tekstkolonne));
    return l;
}

Lisenslister LesLisenslister()
{
    Lisenslister l;
    for (db::Recordset rs(cnProfil, QStringLiteral("Select lisenskode from Profiltabell where lisenskode IS NOT NULL"));
         !rs.eof(); rs.MoveNext()) {
        const QString kode = rs.text(QStringLiteral("lisenskode"));
        // The query leaves out null codes; this also drops empty ones and those of blanks alone.
        if (kode.trimmed().isEmpty())
            continue;
        (ErRingmerker(LisensTekst(kode)) ? l.ringmerkere : l.grupper) << Lisenslinje(kode);
    }
    return l;
}

bool HarBiometri() { return !ProfilensBiometrivariabler().isEmpty(); }

QString Artsoppforing(const QString &art)
{
    // One lookup gives both names, the second time with "LAT" as the language.
    return ArtsnavnFraEUNr(art, Spraak) + QStringLiteral(" (") + ArtsnavnFraEUNr(art, QStringLiteral("LAT")) +
           QStringLiteral(") [") + art + QLatin1Char(']');
}

qint64 SisteMerkingID()
{
    const QVariant id = cnRingdata.Scalar(QStringLiteral("Select max(ID) from RingingData where EUMetalRi = '2'"));
    // max() over no matching rows is null, which becomes -1.
    return id.isNull() ? -1 : id.toLongLong();
}

namespace {

// Scheme and number as stored, both empty when the row is gone.
QPair<QString, QString> ringForPost(qint64 id)
{
    db::Recordset rs(cnRingdata, QStringLiteral("Select EUScheme, EUIdentnum from RingingData where ID = ?"), {id});
    if (rs.eof())
        return {};
    return {rs.text(felt::Navn(felt::EUScheme)), rs.text(felt::Navn(felt::EUIdentnum))};
}

}  // namespace

const QList<int> &MerkedataManualsider()
{
    // Pages are matched to buttons by position; taking one out would shift those after it to the
    // wrong button.
    static const QList<int> sider{22, 17, 16, 19, 20, 52, 53, 55, 54, 120, 121, 126, 56, 57, 58, 62, 118};
    return sider;
}

db::Recordset LesRingensPoster(const QString &ordning, const QString &ring10)
{
    // `ring10` is compared with the stored column as it stands, so pass the number in the form
    // EURINGRingnummer gives, not as typed. Rows of the same date have no fixed order among
    // themselves.
    return db::Recordset(
        cnRingdata, QStringLiteral("Select * from RingingData where EUScheme = ? and EUIdentnum = ? order by EUDate"),
        {ordning, ring10}, db::Lesing::Kort);
}

std::optional<db::Recordset> LesPostensRing(qint64 id)
{
    const auto [ordning, ring10] = ringForPost(id);
    // The empty scheme is the sign of a missing row here, so a row stored without a scheme gives
    // nothing either.
    if (ordning.isEmpty())
        return std::nullopt;
    db::Recordset rs = LesRingensPoster(ordning, ring10);
    // The set is sorted by date, so the row asked for can be anywhere in it and has to be looked
    // up.
    GåTilPostMedID(rs, id);
    return rs;
}

db::Recordset LesPost(qint64 id)
{
    // skrivRad also reads a row back through this after writing it, to compute the encounter
    // figures from what was stored.
    return db::Recordset(cnRingdata, QStringLiteral("Select * from RingingData where ID = ?"), {id}, db::Lesing::Kort);
}

QList<Sistepost> SistePoster(int antall)
{
    QList<Sistepost> ut;
    // Sorted by ID and not by date, so an old encounter entered last comes first. The limit is an
    // int placed straight in the text; it can add nothing but a number.
    for (db::Recordset rs(
             cnRingdata,
             QStringLiteral("Select ID, EUScheme, EUIdentnum, EUMetalRi, EUDate, EUSpeciesP from RingingData "
                            "order by ID desc limit %1")
                 .arg(antall),
             {}, db::Lesing::Kort);
         !rs.eof(); rs.MoveNext()) {
        const Ring ring = Ring::fraLagret(rs.text(felt::Navn(felt::EUScheme)), rs.text(felt::Navn(felt::EUIdentnum)));
        // The metal ring code alone decides between "(M)" and "(K/G)".
        const bool merking = ErMerking(rs.text(felt::Navn(felt::EUMetalRi)));
        ut.append({rs.value(QStringLiteral("ID")).toLongLong(),
                   ring.tekst() + (merking ? QStringLiteral(" (M) ") : QStringLiteral(" (K/G) ")) +
                       Datotekst(rs.value(felt::Navn(felt::EUDate)).toDate(), Datoskilletegn()) + QLatin1Char(' ') +
                       ArtsnavnFraEUNr(rs.text(felt::Navn(felt::EUSpeciesP)), Spraak)});
    }
    return ut;
}

db::Recordset IngenPoster()
{
    // Relies on no row having the ID -1, the value that also means "none" in SisteMerkingID and
    // Sistepost. The set still has the table's columns.
    return db::Recordset(cnRingdata, QStringLiteral("Select * from RingingData where ID = -1"));
}

Lokalitetsdata LesLokalitetsdata(const QString &linje, const QString &sprak)
{
    const auto l = DelLokalitetslinje(linje);
    // A line that cannot be split gives three empty texts, which clears the labels.
    if (!l)
        return {};
    QStringList sted{LandFraStedkode(l->stedkode), FylkeFraStedkode(l->stedkode), KommuneFraStedkode(l->stedkode)};
    // The parts without a name (a region has no municipality) are left out, not joined empty.
    sted.removeAll(QString());
    // The line holds just the accuracy code; its entry in the list for the language has the form
    // "code = text".
    const QString noyaktighet = KomboTekstForKode(l->noyaktighet, Noyaktighetsliste(sprak));
    // Finds the first " = ", so a later one stays in the text. In "5 = abc" it stands at 1 and the
    // text starts at 1 + 3 = 4; without one the label is empty.
    const int likhet = noyaktighet.indexOf(QStringLiteral(" = "));
    return {sted.join(QStringLiteral(", ")), FormaterKoordinater(l->koordinater, false),
            likhet < 0 ? QString() : noyaktighet.mid(likhet + 3)};
}

}  // namespace tj
