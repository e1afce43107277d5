#include "platform/dbf/Dbf.h"

#include <QFile>
#include <clocale>
#include <locale.h>
#include <shapefil.h>

namespace tj::dbf {

namespace {

DBFHandle h(void *p) { return static_cast<DBFHandle>(p); }

// shapelib formats numbers with the C library, which follows the locale Qt set at start: under a
// decimal-comma locale it would write "59,91667". The thread writes in the C numeric locale
// while a value goes in.
class CTall {
public:
    CTall()
    {
        static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
        m_for = uselocale(c);
    }
    ~CTall() { uselocale(m_for); }

private:
    locale_t m_for;
};

// shapelib replaces the extension of a name by ".dbf" (and on opening tries ".DBF" too): a table
// whose name ends otherwise is worked on under a name beside it and given its own name when closed.
QString arbeidsnavn(const QString &path)
{
    return path.endsWith(QLatin1String(".dbf")) ? path : path + QStringLiteral(".tj.dbf");
}

}  // namespace

Tabell::~Tabell() { Lukk(); }

bool Tabell::Lag(const QString &path, const QList<Felt> &felter)
{
    Lukk();
    QFile::remove(path);
    m_path = path;
    m_arbeid = arbeidsnavn(path);
    QFile::remove(m_arbeid);
    const QByteArray sprak = "LDID/" + QByteArray::number(SprakAnsi);
    m_h = DBFCreateEx(QFile::encodeName(m_arbeid).constData(), sprak.constData());
    if (!m_h) {
        m_feil = QStringLiteral("Kan ikke lage ") + path;
        return false;
    }
    for (const Felt &f : felter)
        if (DBFAddField(h(m_h), f.navn, f.type == 'N' ? FTDouble : FTString, f.bredde, f.desimaler) < 0) {
            m_feil = QStringLiteral("Kan ikke legge til feltet ") + QLatin1String(f.navn);
            Lukk();
            QFile::remove(path);
            return false;
        }
    return true;
}

bool Tabell::Apne(const QString &path)
{
    Lukk();
    m_path = path;
    m_arbeid = arbeidsnavn(path);
    if (m_arbeid != m_path) {
        QFile::remove(m_arbeid);
        if (!QFile::rename(m_path, m_arbeid)) {
            m_feil = QStringLiteral("Kan ikke åpne ") + path;
            m_arbeid = m_path;
            return false;
        }
    }
    m_h = DBFOpen(QFile::encodeName(m_arbeid).constData(), "rb+");
    if (!m_h) {
        m_feil = QStringLiteral("Kan ikke åpne ") + path;
        Lukk();
    }
    return m_h != nullptr;
}

void Tabell::Lukk()
{
    if (m_h)
        DBFClose(h(m_h));
    m_h = nullptr;
    if (m_arbeid != m_path && QFile::exists(m_arbeid)) {
        QFile::remove(m_path);
        QFile::rename(m_arbeid, m_path);
    }
    m_arbeid = m_path;
}

int Tabell::antallFelt() const { return m_h ? DBFGetFieldCount(h(m_h)) : 0; }

int Tabell::antallRader() const { return m_h ? DBFGetRecordCount(h(m_h)) : 0; }

int Tabell::felt(const char *navn) const { return m_h ? DBFGetFieldIndex(h(m_h), navn) : -1; }

int Tabell::NyRad()
{
    if (!m_h)
        return -1;
    // The row after the last comes into being with its first value.
    return DBFGetRecordCount(h(m_h));
}

bool Tabell::SkrivTekst(int rad, int felt, const QByteArray &tekst)
{
    return m_h && DBFWriteStringAttribute(h(m_h), rad, felt, tekst.constData());
}

bool Tabell::SkrivTall(int rad, int felt, double tall)
{
    const CTall c;
    return m_h && DBFWriteDoubleAttribute(h(m_h), rad, felt, tall);
}

}  // namespace tj::dbf
