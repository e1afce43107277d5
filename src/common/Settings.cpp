/*
 * Keeps one QSettings object for the whole process over an INI file and serves all reads and
 * writes by key. open() has to run first: until then reads give an empty value and writes are
 * dropped. It adds the table's keys that the file lacks, and sync() writes the file out and sets
 * its permissions again. The centre password uses the same store, as one text that carries
 * everything the check needs to repeat the hash.
 */
#include "common/Settings.h"

#include "common/Filer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSettings>
#include <memory>

namespace tj::settings {

namespace {

// Null until open() has run; value(), setValue() and sync() test for that.
std::unique_ptr<QSettings> g_settings;
QString g_path;

// A row added here reaches existing files at their next open(), since missing keys are filled in.
// A changed value does not: a key already in the file keeps what it has.
struct Default {
    const char *key;
    const char *value;
};

// The design's values; the server, mail, FTP and update addresses are the installation's own.
const Default kDefaults[] = {
    {Ordning, "ZAN"},
    {ServerVert, "localhost"},
    {ServerPort, "5432"},
    {ServerBruker, ""},
    {ServerPassord, ""},
    {"Server/Database_Profil", "ring_profil"},
    {"Server/Database_Ringdata", "ring_ringdata"},
    {"Server/Database_Basisdata", "ring_basisdata"},
    {"Server/Database_Localities", "ring_Localities"},
    {"Server/Database_Stasjoner", "ring_stasjoner"},
    {"Server/Database_Languages", "ring_languages"},
    {"Server/Database_Sentraldata", "ring_sentraldata"},
    {SmtpVert, ""},
    {SmtpPort, "25"},
    {SmtpTls, "0"},
    {SmtpBruker, ""},
    {SmtpPassord, ""},
    {AvsenderAdresse, ""},
    {AvsenderNavn, ""},
    {SentralNavn, ""},
    {SentralEpost, ""},
    {SentralInstitusjon, ""},
    {SentralAdresse, ""},
    {SentralPostnummer, ""},
    {SentralSted, ""},
    {SentralTelefon, ""},
    {SentralPassordHash, ""},
    {FtpServer, ""},
    {FtpKatalog, ""},
    {FtpTls, "0"},
    {FtpTilkobling, "20"},
    {FtpStille, "60"},
    {"Ftp/Bruker_ZAN", "tjeldbok"},
    {"Ftp/Passord_ZAN", ""},
    {"Ftp/Bruker_ZUK", "zuk"},
    {"Ftp/Passord_ZUK", ""},
    {OppdateringServer, ""},
    {Stedprefiks, "NO"},
    {Land, "Norge"},
    {BrevBunntekst, ""},
    {BrevBunntekstPurring, ""},
    {GamleMerkefiler, "rap"},
    {GamleGjenfunnsfiler, "GamleMDTFiler"},
    {UtviklerSekunder, "SekundOppdatering"},
    {UtviklerRec06, "Rec06"},
    {UtviklerMDT, "GamleMDTFiler"},
    {UtviklerUtland, "Utland"},
    {UtviklerFRM, ""},
    {UtviklerLisensfil, "Lisenses.text"},
    {UtviklerTestdokument, "Notification19.doc"},
    {UtviklerDBase, "dBaseTest.dbf"},
    {UtviklerKodetabeller, "basisdata.db"},
    {UtviklerEnkeltmerker, "Sentraldata.db"},
    {"Ruter/Boks1_BreddeFra", ""},
    {"Ruter/Boks1_BreddeTil", ""},
    {"Ruter/Boks1_LengdeFra", ""},
    {"Ruter/Boks1_LengdeTil", ""},
    {"Ruter/Boks2_BreddeFra", ""},
    {"Ruter/Boks2_BreddeTil", ""},
    {"Ruter/Boks2_LengdeFra", ""},
    {"Ruter/Boks2_LengdeTil", ""},
    {"Ruter/Boks3_BreddeFra", ""},
    {"Ruter/Boks3_BreddeTil", ""},
    {"Ruter/Boks3_LengdeFra", ""},
    {"Ruter/Boks3_LengdeTil", ""},
    {"Ruter/Boks4_BreddeFra", ""},
    {"Ruter/Boks4_BreddeTil", ""},
    {"Ruter/Boks4_LengdeFra", ""},
    {"Ruter/Boks4_LengdeTil", ""},
};

// Works on g_path, so open() sets that first. Runs again after each sync() so that the mode does
// not depend on how QSettings rewrites the file.
void restrictToOwner() { QFile::setPermissions(g_path, BareEier); }

// The first HMAC covers the salt and the block number; each later round takes the HMAC of the
// previous result and XORs it into the total. One block is enough because SHA-256 gives the 32
// bytes wanted.
QByteArray pbkdf2(const QByteArray &password, const QByteArray &salt, int iterations)
{
    // PBKDF2-HMAC-SHA256, one block (32 bytes).
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    mac.addData(salt);
    // Block number 1 as four bytes, high byte first.
    mac.addData(QByteArray::fromHex("00000001"));
    QByteArray u = mac.result();
    QByteArray t = u;
    for (int i = 1; i < iterations; ++i) {
        // Drops the data of the last round but keeps the key; without it each round would also
        // cover all earlier input.
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (int j = 0; j < t.size(); ++j)
            t[j] = char(t[j] ^ u[j]);
    }
    return t;
}

// Stored with each new hash and read back by the check, so changing it leaves existing hashes
// valid.
constexpr int kIterations = 120000;

}  // namespace

void open(const QString &programFolder)
{
    g_path = QDir(programFolder).filePath(QStringLiteral("Tjeldbok.ini"));
    const bool existed = QFile::exists(g_path);
    if (!existed) {
        // Create the empty file owner-only before any secret is written into it.
        QFile f(g_path);
        if (f.open(QIODevice::WriteOnly))
            f.close();
        restrictToOwner();
    }
    g_settings = std::make_unique<QSettings>(g_path, QSettings::IniFormat);
    bool added = false;
    for (const Default &d : kDefaults) {
        // Tests for the key, not for a value: a setting the user has emptied stays empty.
        if (!g_settings->contains(QLatin1String(d.key))) {
            g_settings->setValue(QLatin1String(d.key), QString::fromUtf8(d.value));
            added = true;
        }
    }
    // Both branches end with the mode set, also for a complete file that came with wider
    // permissions.
    if (added)
        sync();
    else
        restrictToOwner();
}

QString filePath() { return g_path; }

QString ruteKey(int boks, const char *grense)
{
    return QStringLiteral("Ruter/Boks%1_").arg(boks) + QLatin1String(grense);
}

QVariant value(const QString &key)
{
    if (!g_settings)
        return {};
    return g_settings->value(key);
}

QString text(const QString &key) { return value(key).toString(); }

void setValue(const QString &key, const QVariant &v)
{
    if (!g_settings)
        return;
    g_settings->setValue(key, v);
}

void sync()
{
    if (!g_settings)
        return;
    g_settings->sync();
    restrictToOwner();
}

// A missing or empty entry falls back to the prefix and the lower-case name: "Ringdata" gives
// "ring_ringdata".
QString serverDatabase(const QString &baseName)
{
    const QString v = text(QStringLiteral("Server/Database_") + baseName);
    return v.isEmpty() ? QStringLiteral("ring_") + baseName.toLower() : v;
}

QString ftpBrukerKey(const QString &ordning) { return QStringLiteral("Ftp/Bruker_") + ordning; }
QString ftpPassordKey(const QString &ordning) { return QStringLiteral("Ftp/Passord_") + ordning; }

bool hasCentrePassword() { return !text(QLatin1String(SentralPassordHash)).isEmpty(); }

// The stored text has four fields parted by "$", a character Base64 does not use, so
// checkCentrePassword can split it without doubt.
void setCentrePassword(const QString &password)
{
    QByteArray salt(16, Qt::Uninitialized);
    // Fills the uninitialised salt as four 32-bit numbers; its size must stay a multiple of 4.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), salt.size() / 4);
    const QByteArray hash = pbkdf2(password.toUtf8(), salt, kIterations);
    setValue(QLatin1String(SentralPassordHash),
             QStringLiteral("pbkdf2-sha256$%1$%2$%3")
                 .arg(kIterations)
                 .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64())));
    sync();
}

bool checkCentrePassword(const QString &password)
{
    // With no password set the split gives a single part, so no input matches, not even an empty
    // one.
    const QStringList parts = text(QLatin1String(SentralPassordHash)).split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != QLatin1String("pbkdf2-sha256"))
        return false;
    const int iterations = parts[1].toInt();
    if (iterations < 1)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
    const QByteArray got = pbkdf2(password.toUtf8(), salt, iterations);
    // The loop below indexes both arrays by the length of got, so the lengths must agree.
    if (got.size() != expected.size())
        return false;
    // Collects the differences of all bytes instead of stopping at the first, so the time taken
    // does not tell where they differ.
    unsigned char diff = 0;
    for (int i = 0; i < got.size(); ++i)
        diff |= static_cast<unsigned char>(got[i] ^ expected[i]);
    return diff == 0;
}

}  // namespace tj::settings
