/*
 * Exports pairs of ringing and encounter to a dBASE table whose columns are described by
 * felt::GisDbaseKolonner. One query delivers each pair as a single row, which lesPost splits in
 * two, raden converts to cells and skrivRad appends to the table. EksporterGisDbase fills a copy
 * of the template beside the target and renames it into place only when every step went well.
 * Errors in the rows are thrown as exceptions and become an error number and text in
 * SkrivGisDbase, which also remembers the pair it was working on.
 */
#include "exchange/GisDbase.h"

#include "common/Feilmelding.h"
#include "common/Filer.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Oversett.h"
#include "common/Ringnummer.h"
#include "common/Tekstfil.h"
#include "exchange/GisEksport.h"
#include "places/Geodesi.h"
#include "platform/db/Strom.h"
#include "platform/dbf/Dbf.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <array>
#include <filesystem>
#include <optional>

namespace tj {

namespace {

using Verdier = std::array<QVariant, felt::AntallKolonner>;

// One half of a joined row. The values stand in the order of felt::Kolonne, so that enum can index
// them directly.
struct Parpost {
    Verdier v;
    QVariant id;
    const QVariant &operator[](felt::Kolonne k) const { return v[k]; }
};

// Text is read by its first ten characters, so "2004-05-17 00:00:00" gives 17 May 2004. Null or
// unreadable text gives an invalid date, which raden writes as -1 for day, month and year.
QDate dato(const QVariant &v)
{
    if (v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QDate || v.metaType().id() == QMetaType::QDateTime)
        return v.toDate();
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// The pairs in one forward read: the two parts joined by ring (scheme and number), the
// ringings in the part's order and each one's encounters in theirs. A ringing's columns come
// first (0-47, its ID 48), then the encounter's (49-96, its ID 97).
Sporring parSporring(const Utvalg &merkinger, const Utvalg &gjenfunn)
{
    QStringList kolonner;
    // The order built here is what lesPost counts on: all the fields of one half, then its ID,
    // with the ringing first.
    for (const char *p : {"m.", "g."}) {
        for (const felt::Felt &f : felt::Felter())
            kolonner << QLatin1String(p) + QLatin1String(f.navn);
        kolonner << QLatin1String(p) + QLatin1String(felt::ID);
    }
    // A missing date sorts as empty text, ahead of the dated rows. The IDs settle ties, and m.ID
    // stands before the encounter's keys so that the encounters of one ringing stay together.
    return KobletSporring(merkinger, gjenfunn, kolonner.join(QStringLiteral(", ")), QStringLiteral("*"),
                          QStringLiteral(" order by m.EUScheme, m.EUIdentNum, nz(format(m.EUDate, 'YYYYMMDD'), ''), "
                                         "m.ID, nz(format(g.EUDate, 'YYYYMMDD'), ''), g.ID"));
}

Parpost lesPost(const db::Strom &s, int fra)
{
    Parpost p;
    for (int k = 0; k < felt::AntallKolonner; ++k)
        p.v[k] = s.value(fra + k);
    p.id = s.value(fra + felt::AntallKolonner);
    return p;
}

// Remembers names by code, so each distinct code is looked up once in an export however many pairs
// use it. An empty answer is remembered too. The object lives for one SkrivGisDbase call, so the
// next export asks again.
class Navn {
public:
    QString art(const QString &kode)
    {
        auto it = m_arter.constFind(kode);
        if (it == m_arter.constEnd())
            it = m_arter.insert(kode, ArtsnavnFraEUNr(kode, QStringLiteral("LAT")));
        return *it;
    }
    QString lisens(const QString &kode)
    {
        auto it = m_lisenser.constFind(kode);
        if (it == m_lisenser.constEnd())
            it = m_lisenser.insert(kode, LisensTekst(kode));
        return *it;
    }

private:
    QHash<QString, QString> m_arter, m_lisenser;
};

// A value of the row as it goes into its column: a number, or text bytes.
struct Celle {
    // Whether this is set decides how the cell is written. A missing number is therefore stored as
    // -1 and not left unset, which would send the cell down the text path.
    std::optional<double> tall;
    QByteArray tekst;
};

// The 47 values of one pair; throws naming the column a value cannot go into.
std::array<Celle, felt::GisDbaseAntall> raden(const Parpost &m, const Parpost &g, Navn &navn)
{
    std::array<Celle, felt::GisDbaseAntall> rad;
    const QDate dm = dato(m[felt::EUDate]), dg = dato(g[felt::EUDate]);
    Gisalder alder;
    // Both dates are needed. The second argument is the difference in calendar years, so a ringing
    // in December 2001 and an encounter in January 2004 give 3. Without both dates the age columns
    // get the initial values of Gisalder.
    if (dm.isValid() && dg.isValid())
        alder = AvledAlder(db::Tekst(m[felt::EUAgeP]), dg.year() - dm.year(), dm.month(), db::Tekst(m[felt::EUAccDate]),
                           db::Tekst(g[felt::EUAccDate]));
    for (int i = 0; i < felt::GisDbaseAntall; ++i) {
        const felt::Dbasekolonne &k = felt::GisDbaseKolonner()[i];
        // Any column not marked as the encounter's reads from the ringing; the age and fixed-value
        // forms below do not use this value.
        const QVariant &v = k.post == felt::Gispost::Gjenfunn ? g[k.kolonne] : m[k.kolonne];
        const QString s = db::Tekst(v);
        const QDate &d = k.post == felt::Gispost::Gjenfunn ? dg : dm;
        std::optional<double> &tall = rad[i].tall;
        QString tekst;
        switch (k.form) {
        case felt::Dbase::Tall: {
            const QString t = s.trimmed();
            if (t.isEmpty()) {
                tall = -1;
                break;
            }
            bool ok = false;
            tall = t.toDouble(&ok);
            // Text that is not a number stops the export with the column named, unlike an empty
            // value, which becomes -1.
            if (!ok)
                throw Feil(13, QStringLiteral("Verdien er ikke et tall: ") + QLatin1String(k.navn) +
                                   QStringLiteral(" = ") + s);
            break;
        }
        case felt::Dbase::Tekst: tekst = s; break;
        case felt::Dbase::Ring: tekst = FjernPunktum(s); break;
        case felt::Dbase::Artsnavn: tekst = v.isNull() ? QString() : navn.art(s); break;
        case felt::Dbase::Kjonn: tall = KjønnSomTallkode(s).toInt(); break;
        case felt::Dbase::Dag: tall = d.isValid() ? d.day() : -1; break;
        case felt::Dbase::Maned: tall = d.isValid() ? d.month() : -1; break;
        case felt::Dbase::Ar: tall = d.isValid() ? d.year() : -1; break;
        // A single character is padded on the left to two places, so "7" becomes " 7".
        case felt::Dbase::Klokke: tekst = s.size() == 1 ? QLatin1Char(' ') + s : s; break;
        case felt::Dbase::Land: tekst = s.left(2); break;
        // The last two characters, where Land takes the first two: "NO03" would give "03" here and
        // "NO" there.
        case felt::Dbase::Fylke: tekst = s.size() >= 2 ? s.right(2) : s; break;
        // The position text is split after seven characters: "+594500+0103000" gives "+594500" for
        // the latitude and "+0103000" for the longitude.
        case felt::Dbase::Bredde: tall = v.isNull() ? -1 : EuringKoordinatTilDesimal(s.left(7)); break;
        case felt::Dbase::Lengde: tall = v.isNull() ? -1 : EuringKoordinatTilDesimal(s.mid(7)); break;
        case felt::Dbase::Lisensnavn: tekst = v.isNull() ? QString() : navn.lisens(s); break;
        case felt::Dbase::Kommentar: tekst = s; break;
        case felt::Dbase::Fast:
            // The constant is kept as text in the column description, so a numeric column has to
            // convert it first.
            if (k.type == 'N')
                tall = QByteArray(k.fast).toDouble();
            else
                tekst = QLatin1String(k.fast);
            break;
        case felt::Dbase::CalYear: tall = alder.calYear; break;
        case felt::Dbase::MinCalend: tall = alder.minCalend; break;
        case felt::Dbase::YearLife: tall = alder.yearLife; break;
        case felt::Dbase::MinLife: tall = alder.minLife; break;
        }
        if (!tall) {
            // Converted before the width is checked, because the field width is compared with the
            // number of bytes written and not with the characters of the QString.
            rad[i].tekst = tilAnsi(tekst);
            // The comment is the one value that is cut to its field.
            if (k.form == felt::Dbase::Kommentar)
                rad[i].tekst.truncate(k.bredde);
            else if (rad[i].tekst.size() > k.bredde)
                throw Feil(6, QStringLiteral("Verdien får ikke plass i kolonnen ") + QLatin1String(k.navn) +
                                  QStringLiteral(": ") + s);
        }
    }
    return rad;
}

// Appends the row; throws when the table cuts or refuses a value.
void skrivRad(dbf::Tabell &t, const std::array<Celle, felt::GisDbaseAntall> &rad,
              const std::array<int, felt::GisDbaseAntall> &plass)
{
    // The row is appended before its cells are filled, so a refused value leaves a partly filled
    // row behind. The exception then keeps the run from being marked whole, and EksporterGisDbase
    // discards that table.
    const int nr = t.NyRad();
    for (int i = 0; i < felt::GisDbaseAntall; ++i) {
        const bool ok =
            rad[i].tall ? t.SkrivTall(nr, plass[i], *rad[i].tall) : t.SkrivTekst(nr, plass[i], rad[i].tekst);
        // A failed write is told apart from a value that does not fit, so a disk problem is
        // reported with the table's own message and not blamed on a column.
        if (!ok && t.skrivefeil())
            throw Feil(61, t.feil());
        if (!ok)
            throw Feil(6, QStringLiteral("Verdien får ikke plass i kolonnen ") +
                              QLatin1String(felt::GisDbaseKolonner()[i].navn));
    }
}

QString overfortTekst(qint64 n, const QString &path)
{
    return T(QStringLiteral("Det ble overført")) + QLatin1Char(' ') + QString::number(n) + QLatin1Char(' ') +
           T(QStringLiteral("kontroller/gjenfunn til fila")) + QLatin1Char(' ') + path + QLatin1Char('.');
}

}  // namespace

QString GisMal() { return iProgrammappa(QLatin1String(GisMalnavn)); }

bool LagGisMal(const QString &path, QString *feil)
{
    QList<dbf::Felt> felter;
    for (const felt::Dbasekolonne &k : felt::GisDbaseKolonner())
        felter.append({k.navn, k.type, k.bredde, k.desimaler});
    dbf::Tabell t;
    // Lukk is called only when Lag succeeded, and the template counts as made only when both did.
    const bool ok = t.Lag(path, felter) && t.Lukk();
    if (!ok && feil)
        *feil = t.feil();
    if (ok)
        QFile::setPermissions(path, BareEier);
    return ok;
}

Gisdbaseutfall SkrivGisDbase(const Utvalg &merkinger, const Utvalg &gjenfunn, dbf::Tabell &tabell,
                             const Eksportfremdrift &fremdrift)
{
    Gisdbaseutfall r;
    Eksportutfall &u = r.utfall;
    try {
        // Columns are found by name, so their order in the template does not matter. All are
        // looked up before the query starts, and a missing one stops the export before any row is
        // written.
        std::array<int, felt::GisDbaseAntall> plass{};
        for (int i = 0; i < felt::GisDbaseAntall; ++i) {
            plass[i] = tabell.felt(felt::GisDbaseKolonner()[i].navn);
            if (plass[i] < 0)
                throw Feil(3265,
                           QStringLiteral("Malen mangler kolonnen ") + QLatin1String(felt::GisDbaseKolonner()[i].navn));
        }
        db::Strom par = parSporring(merkinger, gjenfunn).strom(cnRingdata);
        Navn navn;
        while (par.next()) {
            const Parpost m = lesPost(par, 0), g = lesPost(par, felt::AntallKolonner + 1);
            // Set before the row is converted, so that when raden or skrivRad throws, the result
            // names the pair that failed.
            r.merkingId = m.id;
            r.gjenfunnId = g.id;
            skrivRad(tabell, raden(m, g, navn), plass);
            ++u.antall;
            ++u.linjer;
            // A false answer from the callback cancels after the current row. The result is then
            // marked as cancelled, carries no error number and is not whole, so the caller throws
            // the table away.
            if (fremdrift && !fremdrift(u.antall, 0)) {
                u.avbrutt = true;
                return r;
            }
        }
        // Reached only when the pairs have been read to the end; both a cancel and an exception
        // leave it false.
        u.hel = true;
    } catch (const std::exception &e) {
        u.feilnummer = Feilnummer(e);
        u.feil = Feilbeskrivelse(e);
    }
    return r;
}

Eksportjobb EksporterGisDbase(const Utvalg &merkinger, const Utvalg &gjenfunn, const QString &path,
                              const Sporsmal &spor, const Eksportfremdrift &fremdrift)
{
    const QString prosedyre = QStringLiteral("EksporterGisDbase");
    Gisdbaseutfall r;
    // The table is made beside the older one (the same file system) and takes its place only
    // when whole: a full disk leaves the older table as it was.
    const QString ny = path + QStringLiteral(".ny.dbf");
    {
        // The block ends the lives of the template file and the table object before the rename
        // below, so neither is still in use when the new file is moved.
        QFile mal(GisMal());
        QString aarsak;
        if (!mal.open(QIODevice::ReadOnly))
            aarsak = mal.errorString() + QStringLiteral(": ") + GisMal();
        else if (!SkrivHeleFila(ny, mal.readAll(), &aarsak))
            QFile::remove(ny);
        if (!aarsak.isEmpty()) {
            r.utfall.feilnummer = 75;
            r.utfall.feil = Skrivefeiltekst(path, aarsak);
            return IkkeSkrevet(r.utfall, prosedyre);
        }
        dbf::Tabell tabell;
        if (!tabell.Apne(ny)) {
            r.utfall.feilnummer = 75;
            r.utfall.feil = tabell.feil();
            QFile::remove(ny);
            return IkkeSkrevet(r.utfall, prosedyre);
        }
        r = SkrivGisDbase(merkinger, gjenfunn, tabell, fremdrift);
        // Closing writes the last row and the header: the table is whole only when that went in.
        if (!tabell.Lukk() && r.utfall.hel) {
            // Only a run that was whole until now takes the closing error, so an earlier error or
            // a cancel keeps its own result.
            r.utfall.hel = false;
            r.utfall.feilnummer = 61;
            r.utfall.feil = tabell.feil();
        }
    }
    std::error_code ec;
    // This rename replaces an existing file at the target, which QFile::rename would refuse to do.
    // When the run is not whole it is skipped, and ec stays clear.
    if (r.utfall.hel)
        std::filesystem::rename(std::filesystem::path(ny.toStdU16String()),
                                std::filesystem::path(path.toStdU16String()), ec);
    if (ec) {
        r.utfall.hel = false;
        r.utfall.feilnummer = 75;
        r.utfall.feil = Skrivefeiltekst(path, QString::fromLocal8Bit(ec.message().c_str()));
    }
    if (!r.utfall.hel) {
        QFile::remove(ny);
        // After an error the IDs of the ringing and the encounter are shown one after the other,
        // so the user can find the pair. They are empty if the failure came before the first pair
        // was read. A cancel shows neither.
        if (!r.utfall.avbrutt) {
            Spor(spor, db::Tekst(r.merkingId), msg::vbOKOnly);
            Spor(spor, db::Tekst(r.gjenfunnId), msg::vbOKOnly);
        }
        return IkkeSkrevet(r.utfall, prosedyre);
    }
    const QString tekst = overfortTekst(r.utfall.antall, path);
    Spor(spor, tekst, msg::vbOKOnly);
    return {Utfall::ferdig(tekst, path), r.utfall.antall, {}};
}

}  // namespace tj
