/*
 * Lists, reads, stores and deletes rows in three registers with one set of functions, steered by
 * the constant Registeroppsett that Oppsett returns for each. The column list in that setup drives
 * both directions: postFra fills a Registerpost from it and skrivRad builds its SQL from it.
 * Register rows go through cnSentraldata and licence rows through cnBasisdata, so no single
 * transaction covers a save. LagreRegisterpost therefore writes the licence first, keeps its
 * recordset open, and uses it to undo that write if the register row cannot be stored.
 */
#include "centre/Registre.h"

#include "common/Globals.h"
#include "common/Oversett.h"
#include "common/Sortering.h"
#include "platform/db/Recordset.h"

#include <algorithm>

namespace tj {

namespace {

// Used as a key into Registerpost::verdier, where case counts, so it must be spelled exactly as
// the column in the setups below.
const QString kLisenskode = QStringLiteral("lisenskode");

// A missing value is stored as empty text, never as null.
QString tekst(const QString &v) { return v.isNull() ? QStringLiteral("") : v; }

// The setup texts are narrow literals with letters such as "å", and are read as UTF-8.
QString u8(const char *s) { return QString::fromUtf8(s); }

Registerpost postFra(const Registeroppsett &o, const db::Recordset &rs)
{
    // Just the key and the columns in the setup are taken; others that "Select *" brings along are
    // ignored.
    Registerpost p;
    p.id = rs.value(QStringLiteral("ID")).toLongLong();
    for (const Registerfelt &f : o.felter)
        p.verdier.insert(u8(f.kolonne), rs.text(u8(f.kolonne)));
    return p;
}

// The register's own row: a new one gets the key the database gives it.
qint64 skrivRad(const Registeroppsett &o, const Registerpost &p, bool ny)
{
    // The two lists grow in step, because the placeholders are matched to the values by position
    // alone.
    QStringList kolonner;
    QVariantList verdier;
    for (const Registerfelt &f : o.felter) {
        kolonner << u8(f.kolonne);
        verdier << tekst(p.verdi(u8(f.kolonne)));
    }
    const QString tabell = u8(o.tabell);
    if (ny) {
        // For the centres this gives "Insert into sentraler (Navn, Adresse, Poststed, Land,
        // e_mail) values (?, ?, ?, ?, ?) returning ID". The id in `p` is not used.
        const QString sql = QStringLiteral("Insert into %1 (%2) values (%3) returning ID")
                                .arg(tabell, kolonner.join(QStringLiteral(", ")),
                                     QStringList(kolonner.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        return cnSentraldata.Scalar(sql, verdier).toLongLong();
    }
    QStringList sett;
    for (const QString &k : kolonner)
        sett << k + QStringLiteral(" = ?");
    // Added last, as the key's placeholder stands after those of the set list.
    verdier << p.id;
    // No row hit means the entry is gone. Throwing, and not returning, is what sends
    // LagreRegisterpost into the branch that restores the licence row.
    if (cnSentraldata.Execute(
            QStringLiteral("Update %1 set %2 where ID = ?").arg(tabell, sett.join(QStringLiteral(", "))), verdier) == 0)
        throw db::DbError(
            3197, QStringLiteral("Posten er endret eller slettet av en annen bruker siden den ble lest (tabell ") +
                      tabell + QStringLiteral(")."));
    return p.id;
}

}  // namespace

const Registeroppsett &Oppsett(Register r)
{
    // The setups are filled by position, so the four flags at the end must stay in the order the
    // struct declares them. Being static, they are built once and the returned reference stays
    // valid.
    static const Registeroppsett grupper{
        Register::Grupper,
        "frm_Merkingsgrupper",
        "Merkingsgrupper",
        "Merkingsgruppe",
        "grupper",
        {{1, "Navn", "Navn", true},
         {2, "Adresse", "Adresse", true},
         {3, "Poststed", "Poststed", true},
         {4, "E-mail", "e_mail", true},
         {5, "Lisenskode", "lisenskode", false}},
        "&Ny gruppe",
        "Select * from grupper order by navn",
        "Navn",
        "Navn på gruppe mangler.",
        true,
        "Lisenskoden er allerede i bruk.",
        msg::vbExclamation,
        false,
        false,
        false,
        true,
    };
    // The list order is the order of the fields in the window, while the first number names the
    // text box; that is why 6 and 7 stand between the lower ones.
    static const Registeroppsett ringmerkere{
        Register::Ringmerkere,
        "frm_Ringmerkere",
        "Ringmerkere",
        "Ringmerkere",
        "ringmerkere",
        {{1, "Fornavn", "Fornavn", true},
         {6, "Etternavn", "Etternavn", true},
         {2, "Adresse", "Adresse", true},
         {3, "Poststed", "Poststed", true},
         {7, "Land", "Land", true},
         {4, "E-mail", "e_mail", true},
         {5, "Lisenskode", "lisenskode", false}},
        "&Ny ringmerker",
        "Select * from ringmerkere order by etternavn, fornavn",
        "Fornavn",
        "Navn på ringmerker mangler.",
        true,
        "Lisenskoden er allerede i bruk!",
        msg::vbInformation,
        true,
        true,
        false,
        false,
    };
    // A new centre needs its country: other parts find a centre by it.
    static const Registeroppsett sentraler{
        Register::Sentraler,
        "frm_Sentraler",
        "Sentraler",
        "Sentraler",
        "sentraler",
        {{1, "Navn", "Navn", true},
         {2, "Adresse", "Adresse", true},
         {3, "Poststed", "Poststed", true},
         {4, "Land", "Land", true},
         {5, "E-mail", "e_mail", true}},
        "&Ny sentral",
        "Select * from sentraler order by navn",
        "Land",
        "Navn på land mangler.",
        false,
        "",
        msg::vbOKOnly,
        true,
        false,
        true,
        true,
    };
    switch (r) {
    case Register::Grupper: return grupper;
    case Register::Ringmerkere: return ringmerkere;
    case Register::Sentraler: break;
    }
    return sentraler;
}

QString Registertekst(Register r, const Registerpost &p)
{
    // The key in brackets keeps entries with the same name apart. A centre "Museum" in "Sverige"
    // with key 7 reads "Museum, Sverige [7]", and with no country just "[7]".
    const QString nokkel = QStringLiteral("[") + QString::number(p.id) + QLatin1Char(']');
    switch (r) {
    case Register::Grupper: return p.verdi(QStringLiteral("Navn")) + QLatin1Char(' ') + nokkel;
    case Register::Ringmerkere:
        return p.verdi(QStringLiteral("Etternavn")) + QStringLiteral(", ") + p.verdi(QStringLiteral("Fornavn")) +
               QLatin1Char(' ') + nokkel;
    case Register::Sentraler: break;
    }
    const QString navn = p.verdi(QStringLiteral("Navn")), land = p.verdi(QStringLiteral("Land"));
    if (navn.isEmpty() || land.isEmpty())
        return nokkel;
    return navn + QStringLiteral(", ") + land + QLatin1Char(' ') + nokkel;
}

QString Lisensnavn(Register r, const Registerpost &p)
{
    if (r == Register::Ringmerkere)
        return p.verdi(QStringLiteral("Etternavn")) + QStringLiteral(", ") + p.verdi(QStringLiteral("Fornavn"));
    // This ends up in LicenseText, so a missing name is turned into empty text and not null.
    return tekst(p.verdi(QStringLiteral("Navn")));
}

QList<Registeroppforing> LesRegisterliste(Register r)
{
    const Registeroppsett &o = Oppsett(r);
    QList<Registeroppforing> liste;
    for (db::Recordset rs(cnSentraldata, u8(o.listeSql)); !rs.eof(); rs.MoveNext()) {
        const Registerpost p = postFra(o, rs);
        liste.append({Registertekst(r, p), p.id});
    }
    // Sorted again by Norwegian rules after the database's own ordering, which now decides only
    // between entries that NorskFor ranks as equal.
    std::stable_sort(liste.begin(), liste.end(),
                     [](const Registeroppforing &a, const Registeroppforing &b) { return NorskFor(a.tekst, b.tekst); });
    return liste;
}

std::optional<Registerpost> LesRegisterpost(Register r, qint64 id)
{
    const Registeroppsett &o = Oppsett(r);
    db::Recordset rs(cnSentraldata, QStringLiteral("Select * from %1 where ID = ?").arg(u8(o.tabell)), {id},
                     db::Lesing::Kort);
    if (rs.eof())
        return std::nullopt;
    return postFra(o, rs);
}

Registerlagring LagreRegisterpost(Register r, const Registerpost &p, bool ny)
{
    const Registeroppsett &o = Oppsett(r);
    // Checked before either database is touched. An edit is not held to this rule.
    if (ny && p.verdi(u8(o.kreves)).isEmpty())
        return {Utfall::mislykket(T(u8(o.mangler)), msg::vbInformation), 0};

    // The step for the error message: 10 looks up the licence, 20 writes it, 30 writes the
    // register row.
    int steg = 10;
    // Declared outside the try because the undo below needs the recordset still standing on the
    // licence row.
    db::Recordset lisens;
    bool nyLisens = false;
    QVariant gammeltNavn;
    if (o.harLisens) {
        try {
            const QString kode = tekst(p.verdi(kLisenskode));
            lisens.Open(cnBasisdata, QStringLiteral("Select * from license where LicenseCode = ?"), {kode});
            // For a new entry an existing code is a clash, and nothing has been written yet. For
            // an edit the existing row is the expected case.
            if (!lisens.eof() && ny)
                return {Utfall::mislykket(T(u8(o.iBruk)), o.iBrukIkon), 0};
            steg = 20;
            if (lisens.eof()) {
                lisens.AddNew();
                lisens.setValue(QStringLiteral("LicenseCode"), kode);
                // Remembers which undo applies: a row added here is deleted again, one that
                // existed gets its old name back.
                nyLisens = true;
            } else {
                // Kept as a QVariant and not as text, so that a null name can be put back as null.
                gammeltNavn = lisens.value(QStringLiteral("LicenseText"));
            }
            lisens.setValue(QStringLiteral("LicenseText"), Lisensnavn(r, p));
            lisens.Update();
        } catch (const std::exception &e) {
            // The register row has not been touched at this point, so there is nothing to undo
            // there.
            return {Standardfeil(e, steg), 0};
        }
    }

    steg = 30;
    try {
        // Centres hold no licence and come straight here. An edit returns the key it came with, a
        // new entry the one from the database.
        return {Utfall::ferdig(), skrivRad(o, p, ny)};
    } catch (const std::exception &e) {
        if (o.harLisens) {
            // Else the code would stay taken by a row no register holds.
            try {
                // Say a group is renamed from "A" to "B" but its row has been deleted meanwhile:
                // LicenseText already says "B", skrivRad throws 3197, and "A" is written back
                // here.
                if (nyLisens) {
                    lisens.Delete();
                } else {
                    lisens.setValue(QStringLiteral("LicenseText"), gammeltNavn);
                    lisens.Update();
                }
            } catch (const std::exception &) {
                // The register's failure is the one to show.
            }
        }
        return {Standardfeil(e, steg), 0};
    }
}

Utfall StrykRegisterpost(Register r, qint64 id)
{
    const QString tabell = u8(Oppsett(r).tabell);
    try {
        // The throw is caught just below, so a row already gone is reported the same way as a
        // database failure.
        if (cnSentraldata.Execute(QStringLiteral("Delete from %1 where ID = ?").arg(tabell), {id}) == 0)
            throw db::DbError(
                3197, QStringLiteral("Posten er endret eller slettet av en annen bruker siden den ble lest (tabell ") +
                          tabell + QStringLiteral(")."));
    } catch (const std::exception &e) {
        return Standardfeil(e, 10);
    }
    return Utfall::ferdig();
}

QList<Lisensoppforing> LesLisensliste()
{
    QList<Lisensoppforing> liste;
    // The database's ordering stands as it is, without the NorskFor sort that LesRegisterliste
    // applies, so the two lists may order names differently.
    for (db::Recordset rs(cnBasisdata, QStringLiteral("Select * from License order by LicenseText")); !rs.eof();
         rs.MoveNext()) {
        const QString kode = rs.text(QStringLiteral("LicenseCode"));
        liste.append({rs.text(QStringLiteral("LicenseText")) + QStringLiteral(" [") + kode + QLatin1Char(']'), kode});
    }
    return liste;
}

}  // namespace tj
