#include "platform/dbf/Dbf.h"

#include <QFile>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <locale.h>
#include <shapefil.h>
#include <utility>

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

// shapelib tells a failed write only through its hooks: an error text ("Failure writing DBF
// record 3.") and a failed count, the cause in errno; the stdio buffer meets a full disk only
// when it flushes (on a seek, a full buffer or closing). The hooks keep both for the call that
// is running.
struct Skrivestatus {
    QString melding;
    int feilnr = 0;
};
thread_local Skrivestatus t_status;

FILE *fil(SAFile f) { return reinterpret_cast<FILE *>(f); }

void merk(int feilnr)
{
    if (!t_status.feilnr)
        t_status.feilnr = feilnr ? feilnr : EIO;
}

SAOffset skriv(void *p, SAOffset size, SAOffset n, SAFile f)
{
    errno = 0;
    const SAOffset r = std::fwrite(p, size, n, fil(f));
    if (r != n)
        merk(errno);
    return r;
}

SAOffset sok(SAFile f, SAOffset plass, int hvorfra)
{
    errno = 0;
    const int r = std::fseek(fil(f), static_cast<long>(plass), hvorfra);
    if (r != 0)
        merk(errno);
    return static_cast<SAOffset>(r);
}

int tom(SAFile f)
{
    errno = 0;
    const int r = std::fflush(fil(f));
    if (r != 0)
        merk(errno);
    return r;
}

int lukk(SAFile f)
{
    errno = 0;
    const int r = std::fclose(fil(f));
    if (r != 0)
        merk(errno);
    return r;
}

void melding(const char *m)
{
    if (t_status.melding.isEmpty())
        t_status.melding = QString::fromUtf8(m);
}

SAHooks *kroker()
{
    static SAHooks k = [] {
        SAHooks h;
        SASetupDefaultHooks(&h);
        h.FWrite = skriv;
        h.FSeek = sok;
        h.FFlush = tom;
        h.FClose = lukk;
        h.Error = melding;
        return h;
    }();
    return &k;
}

}  // namespace

bool Tabell::sjekk(bool ok)
{
    const Skrivestatus s = std::exchange(t_status, {});
    m_skrivefeil = s.feilnr != 0 || !s.melding.isEmpty();
    if (!m_skrivefeil)
        return ok;
    QString grunn = s.melding;
    if (s.feilnr) {
        const QString system = QString::fromLocal8Bit(std::strerror(s.feilnr));
        grunn = grunn.isEmpty() ? system : grunn + QLatin1Char(' ') + system;
    }
    m_feil = QStringLiteral("Fila kan ikke skrives: ") + m_path + QStringLiteral(" (") + grunn + QLatin1Char(')');
    return false;
}

Tabell::~Tabell() { Lukk(); }

bool Tabell::Lag(const QString &path, const QList<Felt> &felter)
{
    Lukk();
    QFile::remove(path);
    m_path = path;
    m_arbeid = arbeidsnavn(path);
    QFile::remove(m_arbeid);
    const QByteArray sprak = "LDID/" + QByteArray::number(SprakAnsi);
    t_status = {};
    m_h = DBFCreateLL(QFile::encodeName(m_arbeid).constData(), sprak.constData(), kroker());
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
    t_status = {};
    m_h = DBFOpenLL(QFile::encodeName(m_arbeid).constData(), "rb+", kroker());
    if (!m_h) {
        m_feil = QStringLiteral("Kan ikke åpne ") + path;
        Lukk();
    }
    return m_h != nullptr;
}

bool Tabell::Lukk()
{
    bool ok = true;
    if (m_h) {
        t_status = {};
        DBFClose(h(m_h));
        ok = sjekk(true);
    }
    m_h = nullptr;
    if (m_arbeid != m_path && QFile::exists(m_arbeid)) {
        QFile::remove(m_path);
        QFile::rename(m_arbeid, m_path);
    }
    m_arbeid = m_path;
    return ok;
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
    if (!m_h)
        return false;
    t_status = {};
    return sjekk(DBFWriteStringAttribute(h(m_h), rad, felt, tekst.constData()));
}

bool Tabell::SkrivTall(int rad, int felt, double tall)
{
    if (!m_h)
        return false;
    const CTall c;
    t_status = {};
    return sjekk(DBFWriteDoubleAttribute(h(m_h), rad, felt, tall));
}

}  // namespace tj::dbf
