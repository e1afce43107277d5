/*
 * Converts biometric measurements and the choice of variables between memory, text and storage.
 * Variables are labels with a code in brackets, such as "Vekt [VE]", and the code is what
 * identifies them. Measurements become one text of code and value pairs. The profile's choice
 * lives in the Biometri column of Profiltabell, one label to a row, while a separate list of
 * numbers is kept as one line in a file in the program folder.
 */
#include "marks/Biometri.h"

#include "common/Filer.h"
#include "common/Globals.h"
#include "common/Listetekst.h"
#include "platform/db/Recordset.h"

namespace tj {

// Each value becomes code, colon, trimmed value and exclamation mark: "Vekt [VE]" with " 12 "
// gives "VE:12!". Blank values leave no trace in the text.
QString LagBiometritekst(const QList<std::pair<QString, QString>> &verdier)
{
    QString tekst;
    for (const auto &[etikett, verdi] : verdier) {
        const QString v = verdi.trimmed();
        if (!v.isEmpty())
            tekst += KodeFraListetekst(etikett) + QLatin1Char(':') + v + QLatin1Char('!');
    }
    return tekst;
}

// These two characters separate the parts of the biometric text; a value containing "!" would be
// split in two when read back.
bool ErUlovligBiometriverdi(const QString &verdi)
{
    return verdi.contains(QLatin1Char(':')) || verdi.contains(QLatin1Char('!'));
}

// Finds the parts of a stored text that have no row to appear in. With "NL:12!VE:300!" and the row
// code NL the result is "VE:300".
QStringList SkjulteBiometrideler(const QString &tekst, const QStringList &radkoder)
{
    QStringList skjulte;
    for (const QString &del : tekst.trimmed().split(QLatin1Char('!'))) {
        // A code is taken to be exactly two characters. The empty part after the last "!" has a
        // blank code and is skipped.
        const QString kode = del.left(2);
        if (!kode.trimmed().isEmpty() && !radkoder.contains(kode))
            skjulte << del;
    }
    return skjulte;
}

// The position of a label here is also its index in Biometrivalg::faste, so reordering the list
// changes what each flag means.
const std::array<QString, 11> &FasteBiometrivariabler()
{
    static const std::array<QString, 11> v{
        QStringLiteral("Nebblengde [NL]"),   QStringLiteral("Nebbhøyde [NH]"), QStringLiteral("Nese [NE]"),
        QStringLiteral("Hode + nebb [HN]"),  QStringLiteral("Tars [TA]"),      QStringLiteral("Myting [MY]"),
        QStringLiteral("Vingelengde [VL]"),  QStringLiteral("Stjert [ST]"),    QStringLiteral("Fettindeks [FI]"),
        QStringLiteral("Skalleindeks [SI]"), QStringLiteral("Vekt [VE]"),
    };
    return v;
}

QStringList ProfilensBiometrivariabler()
{
    QStringList v;
    db::Recordset rs(cnProfil, QStringLiteral("Select Biometri from Profiltabell order by ID_Nummer"));
    for (; !rs.eof(); rs.MoveNext()) {
        const QString b = rs.text(QStringLiteral("Biometri"));
        if (!b.trimmed().isEmpty())
            v << b;
    }
    return v;
}

namespace {
// Gives the codes X1, X2 and X3 for the three free variables.
const QString Frikode = QStringLiteral("X%1");
}

// Sorts the stored labels into fixed flags and free texts by code alone, so a changed wording
// still matches. If two rows have the same free code, the later one wins.
Biometrivalg LesBiometrivalg()
{
    Biometrivalg valg;
    for (const QString &b : ProfilensBiometrivariabler()) {
        const QString kode = KodeFraListetekst(b);
        for (size_t i = 0; i < valg.faste.size(); ++i)
            if (KodeFraListetekst(FasteBiometrivariabler()[i]) == kode)
                valg.faste[i] = true;
        for (int i = 0; i < 3; ++i)
            if (kode == Frikode.arg(i + 1))
                valg.frie[i] = b;
    }
    return valg;
}

QStringList Biometrirader(const Biometrivalg &valg)
{
    QStringList rader;
    for (size_t i = 0; i < valg.faste.size(); ++i)
        if (valg.faste[i])
            rader << FasteBiometrivariabler()[i];
    for (int i = 0; i < 3; ++i) {
        const QString &t = valg.frie[i];
        if (t.trimmed().isEmpty())
            continue;
        // A free text without a code gets one from its place: "Lengde" in the first place becomes
        // "Lengde [X1]", which LesBiometrivalg can recognise again.
        rader << (KodeFraListetekst(t).trimmed().isEmpty()
                      ? t + QStringLiteral(" [") + Frikode.arg(i + 1) + QLatin1Char(']')
                      : t);
    }
    return rader;
}

// Spreads the labels over the existing rows in ID order and inserts more when they run out. With
// two rows and three labels, two are updated and one is inserted.
void LagreBiometrivalg(const Biometrivalg &valg)
{
    const QStringList rader = Biometrirader(valg);
    db::Transaction t(cnProfil);
    // The row numbers are collected before any writing, so the recordset is closed by the time the
    // table changes.
    QList<QVariant> id;
    for (db::Recordset rs(cnProfil, QStringLiteral("Select ID_Nummer from Profiltabell order by ID_Nummer")); !rs.eof();
         rs.MoveNext())
        id << rs.value(QStringLiteral("ID_Nummer"));
    // All rows are blanked first, so that rows beyond the new labels do not keep an old one and
    // can be removed below.
    cnProfil.Execute(QStringLiteral("Update Profiltabell set Biometri = ''"));
    for (qsizetype i = 0; i < rader.size(); ++i) {
        if (i < id.size())
            cnProfil.Execute(QStringLiteral("Update Profiltabell set Biometri = ? where ID_Nummer = ?"),
                             {rader[i], id[i]});
        else
            cnProfil.Execute(QStringLiteral("Insert into Profiltabell (Biometri) values (?)"), {rader[i]});
    }
    // A null licence code is not an empty one: such a row stays, as it always has.
    if (!id.isEmpty())
        cnProfil.Execute(QStringLiteral("Delete from Profiltabell where len(Biometri) = 0 and len(lisenskode) = 0 "
                                        "and ID_Nummer <> ?"),
                         {id.first()});
    t.commit();
}

// Codes have to be read together with their own list: SI is "Skalleindeks" in
// FasteBiometrivariabler but "Antall stordekkere ikke mytt" here.
const std::array<QString, 22> &Biometrilistevariabler()
{
    static const std::array<QString, 22> v{
        QStringLiteral("Vingelengde [VL]"),
        QStringLiteral("Tredje håndsvingfjær [TH]"),
        QStringLiteral("Tilstand lengste håndsvingfjær [TL]"),
        QStringLiteral("Vekt [VE]"),
        QStringLiteral("Myting [MY]"),
        QStringLiteral("Draktkode [DK]"),
        QStringLiteral("Bakklo [BK]"),
        QStringLiteral("Nebblengde [NL]"),
        QStringLiteral("Nebbhøyde [NH]"),
        QStringLiteral("Hode + nebb [HN]"),
        QStringLiteral("Tarsus [TA]"),
        QStringLiteral("Halelengde [HL]"),
        QStringLiteral("Hale - lengdeforskjell [HF]"),
        QStringLiteral("Fettindeks [FI]"),
        QStringLiteral("Brystmuskelindeks [BI]"),
        QStringLiteral("Rugeflekk [RF]"),
        QStringLiteral("Håndsvingfjærindeks [HI]"),
        QStringLiteral("Primærmyting [PM]"),
        QStringLiteral("Antall stordekkere ikke mytt [SI]"),
        QStringLiteral("Alula [AL]"),
        QStringLiteral("Carpal covert [SD]"),
        QStringLiteral("Nese [NE]"),
    };
    return v;
}

namespace {
const QString Biometryfil = QStringLiteral("Biometry.txt");
}

// Reads numbers by position. Blank, non-numeric, zero and negative fields become 0, so "3;;x;-1"
// gives 3, 0, 0, 0, and missing fields at the end stay 0 as well.
Biometriliste LesBiometrilinje(const QString &linje)
{
    Biometriliste liste{};
    const QStringList deler = linje.split(QLatin1Char(';'));
    // Fields beyond the size of the list are ignored, including the empty one that follows the
    // final semicolon written by Biometrilinje.
    for (qsizetype i = 0; i < deler.size() && i < qsizetype(liste.size()); ++i) {
        bool ok = false;
        const int n = deler[i].trimmed().toInt(&ok);
        if (ok && n > 0)
            liste[i] = n;
    }
    return liste;
}

// Numbers that are not positive are written as empty fields, but their semicolons stay so that
// later numbers keep their positions: 3, 0, 5 begins "3;;5;".
QString Biometrilinje(const Biometriliste &liste)
{
    QString linje;
    for (int n : liste)
        linje += (n > 0 ? QString::number(n) : QString()) + QLatin1Char(';');
    return linje;
}

Biometriliste LesBiometryfil() { return LesBiometrilinje(LesFørsteLinje(iProgrammappa(Biometryfil))); }

void LagreBiometryfil(const Biometriliste &liste)
{
    SkrivLinjeTilFil(iProgrammappa(Biometryfil), Biometrilinje(liste));
}

}  // namespace tj
