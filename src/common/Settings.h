#pragma once
// The installation's settings in Tjeldbok.ini of the program folder. The file holds secrets
// (server, mail and FTP passwords, the centre password's hash) and is kept readable by
// its owner only. Nothing here is ever written to the log or shown.
#include <QString>
#include <QVariant>

namespace tj::settings {

// Opens the settings of the program folder; writes the defaults when the file is missing.
void open(const QString &programFolder);
QString filePath();

QVariant value(const QString &key);
QString text(const QString &key);
void setValue(const QString &key, const QVariant &v);
// Writes the file and keeps it at mode 0600.
void sync();

// Key names; the defaults are in Settings.cpp.
inline constexpr const char *Ordning = "Installasjon/Ordning";
inline constexpr const char *ServerVert = "Server/Vert";
inline constexpr const char *ServerPort = "Server/Port";
inline constexpr const char *ServerBruker = "Server/Bruker";
inline constexpr const char *ServerPassord = "Server/Passord";
// Seconds to wait for the server to answer a connection; unset or 0: 10.
inline constexpr const char *ServerTidsgrense = "Server/Tidsgrense";
// Server database name of one of the seven databases ("Ringdata", "Basisdata", ...).
QString serverDatabase(const QString &baseName);

inline constexpr const char *SmtpVert = "Epost/SmtpVert";
inline constexpr const char *SmtpPort = "Epost/SmtpPort";
inline constexpr const char *SmtpTls = "Epost/SmtpTls";
inline constexpr const char *SmtpBruker = "Epost/SmtpBruker";
inline constexpr const char *SmtpPassord = "Epost/SmtpPassord";
inline constexpr const char *AvsenderAdresse = "Epost/AvsenderAdresse";
inline constexpr const char *AvsenderNavn = "Epost/AvsenderNavn";

inline constexpr const char *SentralNavn = "Sentralen/Navn";
inline constexpr const char *SentralEpost = "Sentralen/Epost";
inline constexpr const char *SentralInstitusjon = "Sentralen/Institusjon";
inline constexpr const char *SentralAdresse = "Sentralen/Adresse";
inline constexpr const char *SentralPostnummer = "Sentralen/Postnummer";
inline constexpr const char *SentralSted = "Sentralen/Sted";
inline constexpr const char *SentralTelefon = "Sentralen/Telefon";
inline constexpr const char *SentralPassordHash = "Sentralen/PassordHash";

inline constexpr const char *FtpServer = "Ftp/Server";
inline constexpr const char *FtpKatalog = "Ftp/Katalog";
inline constexpr const char *FtpTls = "Ftp/Tls";
// Seconds the upload may take to connect, and may wait for the server.
inline constexpr const char *FtpTilkobling = "Ftp/Tilkoblingstid";
inline constexpr const char *FtpStille = "Ftp/Stilletid";
// FTP account of a scheme code: "Ftp/Bruker_ZAN", "Ftp/Passord_ZAN".
QString ftpBrukerKey(const QString &ordning);
QString ftpPassordKey(const QString &ordning);

inline constexpr const char *OppdateringServer = "Oppdatering/Server";
// The newest version the user has been told of, so each is told once.
inline constexpr const char *OppdateringVarslet = "Oppdatering/VarsletVersjon";
inline constexpr const char *Stedprefiks = "Utgave/Stedprefiks";
inline constexpr const char *Land = "Utgave/Land";
// The footer line of the letter pages, and the reminder's with its own contact; empty: made of
// the centre's institution, address, telephone and e-mail.
inline constexpr const char *BrevBunntekst = "Brev/Bunntekst";
inline constexpr const char *BrevBunntekstPurring = "Brev/BunntekstPurring";
// The folders of the previous program's ringing files and of its control and recovery files;
// relative to the program folder unless absolute.
inline constexpr const char *GamleMerkefiler = "Gamlefiler/Merkefiler";
inline constexpr const char *GamleGjenfunnsfiler = "Gamlefiler/Gjenfunnsfiler";
// The developers' folders and files of the maintenance jobs; relative to the program folder
// unless absolute ("" is the program folder itself).
inline constexpr const char *UtviklerSekunder = "Utvikler/Sekundmappe";
inline constexpr const char *UtviklerRec06 = "Utvikler/Rec06Mappe";
inline constexpr const char *UtviklerMDT = "Utvikler/MDTMappe";
inline constexpr const char *UtviklerUtland = "Utvikler/Utlandmappe";
inline constexpr const char *UtviklerFRM = "Utvikler/FRMMappe";
inline constexpr const char *UtviklerLisensfil = "Utvikler/Lisensfil";
inline constexpr const char *UtviklerTestdokument = "Utvikler/Testdokument";
inline constexpr const char *UtviklerDBase = "Utvikler/DBaseKilde";
inline constexpr const char *UtviklerKodetabeller = "Utvikler/Kodetabellkopi";
inline constexpr const char *UtviklerEnkeltmerker = "Utvikler/Enkeltmerkerbase";
// The bounds of a coordinate box (1-4) of the edition: "Ruter/Boks1_BreddeFra" ... "_LengdeTil".
QString ruteKey(int boks, const char *grense);

// The centre password, kept as a salted PBKDF2 hash.
bool hasCentrePassword();
void setCentrePassword(const QString &password);
bool checkCentrePassword(const QString &password);

}  // namespace tj::settings
