-- Ringdata: ringing records, the archive, ring stock, ring ranges, dead birds.
-- Lengths in comments: char(n) is the declared width of the original column,
-- "n characters" the fixed form the program writes. Dates are ISO text.

-- One row per ringing, control or recovery. Column order is the TBE order.
CREATE TABLE RingingData (
    ID COUNTER,
    EUScheme TEXT,              -- 3 characters, scheme code
    EUIdentMet TEXT,            -- 1 character
    EUIdentnum TEXT,            -- 10 characters, EURING identification form
    EUVerification TEXT,
    EUMetalRi TEXT,             -- 1 character
    EUOtherMI TEXT,             -- 1 character
    EUSpeciesP TEXT,            -- 5 characters
    EUSpeciesC TEXT,
    EUManipulated TEXT,         -- 1 character
    EUMoved TEXT,               -- 1 character
    EUCatchingMet TEXT,         -- 1 character
    EUCatchingLur TEXT,         -- 1 character
    EUSexP TEXT,                -- 1 character
    EUSexC TEXT,
    EUAgeP TEXT,                -- 1 character
    EUAgeC TEXT,
    EUStatus TEXT,              -- 1 character
    EUBroodSize TEXT,
    EUPullusAge TEXT,
    EUAccPullusAge TEXT,
    EUDate TEXT,                -- date, YYYY-MM-DD
    EUAccDate TEXT,             -- 1 character
    EUTime TEXT,                -- 4 characters, HHMM
    EUPLaceCode TEXT,           -- 4 characters
    EUCoordinates TEXT,         -- 15 characters
    EUAccCoordinates TEXT,      -- 1 character
    EUCondition TEXT,           -- 1 character
    EUCircumstances TEXT,       -- 1 character
    EUCircumstancesPres TEXT,   -- 1 character
    EUEURINGcodeIdent TEXT,
    EUDistance TEXT,
    EUDirection TEXT,
    EUElapsedTime TEXT,
    EUBiometrical TEXT,
    Free TEXT,
    NOPlace TEXT,
    NOGroup TEXT,
    NOLicense TEXT,
    NORingerFinder TEXT,
    NOInDate TEXT,              -- date, YYYY-MM-DD
    NOReported TEXT,            -- X, R or E
    NORCircum TEXT,
    NoreXRingnr TEXT,
    NOReference TEXT,           -- 10 characters, case reference
    NOCatchingsite TEXT,        -- char(20)
    NOID TEXT,                  -- char(30)
    NOLastRingnumber TEXT,      -- char(20)
    NOColorRing TEXT            -- char(40)
);
CREATE INDEX RingingData_Ring ON RingingData (EUScheme, EUIdentnum);
CREATE INDEX RingingData_NOID ON RingingData (NOID);
-- Two rows made in the same second with the same code and counter would share a key: the
-- database refuses the second. Rows from files without a key keep NOID empty.
CREATE UNIQUE INDEX RingingData_NOIDUnik ON RingingData (NOID) WHERE NOID <> '';
CREATE INDEX RingingData_NOReported ON RingingData (NOReported);
-- A ring looked up without its scheme, or with a pattern for it (imports, searches).
CREATE INDEX RingingData_Identnum ON RingingData (EUIdentnum);
-- The rows still to report, in the order they are written; with NOReported in it, their count
-- reads this index alone.
CREATE INDEX RingingData_Urapportert ON RingingData (ID, NOReported) WHERE NOReported IS NULL OR NOReported <> 'R';
-- A station's rows by date (the recent birds and the catch statistics).
CREATE INDEX RingingData_Koordinater ON RingingData (EUCoordinates, EUDate);

-- Older encounters, same columns as RingingData. Only read.
CREATE TABLE Arkiv (
    ID COUNTER,
    EUScheme TEXT,              -- 3 characters
    EUIdentMet TEXT,
    EUIdentnum TEXT,            -- 10 characters
    EUVerification TEXT,
    EUMetalRi TEXT,
    EUOtherMI TEXT,
    EUSpeciesP TEXT,            -- 5 characters
    EUSpeciesC TEXT,
    EUManipulated TEXT,
    EUMoved TEXT,
    EUCatchingMet TEXT,
    EUCatchingLur TEXT,
    EUSexP TEXT,
    EUSexC TEXT,
    EUAgeP TEXT,
    EUAgeC TEXT,
    EUStatus TEXT,
    EUBroodSize TEXT,
    EUPullusAge TEXT,
    EUAccPullusAge TEXT,
    EUDate TEXT,                -- date, YYYY-MM-DD
    EUAccDate TEXT,
    EUTime TEXT,                -- 4 characters
    EUPLaceCode TEXT,           -- 4 characters
    EUCoordinates TEXT,         -- 15 characters
    EUAccCoordinates TEXT,
    EUCondition TEXT,
    EUCircumstances TEXT,
    EUCircumstancesPres TEXT,
    EUEURINGcodeIdent TEXT,
    EUDistance TEXT,
    EUDirection TEXT,
    EUElapsedTime TEXT,
    EUBiometrical TEXT,
    Free TEXT,
    NOPlace TEXT,
    NOGroup TEXT,
    NOLicense TEXT,
    NORingerFinder TEXT,
    NOInDate TEXT,              -- date, YYYY-MM-DD
    NOReported TEXT,
    NORCircum TEXT,
    NoreXRingnr TEXT,
    NOReference TEXT,
    NOCatchingsite TEXT,        -- char(20)
    NOID TEXT,                  -- char(30)
    NOLastRingnumber TEXT,      -- char(20)
    NOColorRing TEXT            -- char(40)
);
CREATE INDEX Arkiv_Ring ON Arkiv (EUScheme, EUIdentnum);

-- Ring stock: one row per ring not yet put on a bird.
CREATE TABLE rings (
    ID COUNTER,
    NoInst TEXT,                -- 3 characters, scheme code
    NoSerie TEXT,
    NoNumber TEXT,              -- 10 characters, EURING identification form
    NoDate TEXT,                -- date, YYYY-MM-DD
    NoLicenseCode TEXT
);
CREATE INDEX rings_Ring ON rings (NoInst, NoNumber);
CREATE INDEX rings_Serie ON rings (NoInst, NoSerie, NoNumber);
-- The rings not stored as series, dots and digits in 10 characters (nearly none): a strike or a
-- transfer by range statement asks whether a series has any.
CREATE INDEX rings_Skjeve ON rings (NoInst, NoSerie, NoNumber)
    WHERE length(NoNumber) <> 10 OR ltrim(ltrim(substr(NoNumber, length(NoSerie) + 1), '.'), '0123456789') <> '';
CREATE INDEX rings_NoLicenseCode ON rings (NoLicenseCode);

-- Ring ranges that the maintenance window loads into the stock.
CREATE TABLE Ringer (
    Serie TEXT,
    Fra_Nummer INTEGER,
    Til_Nummer INTEGER,
    Inst TEXT,                  -- 3 characters
    Merker TEXT,
    Dato TEXT                   -- date, YYYY-MM-DD
);

-- Dead-bird register.
CREATE TABLE DødeFugler (
    ID COUNTER,
    Art TEXT,                   -- char(5)
    Kjønn TEXT,                 -- char(5)
    Alder TEXT,                 -- char(5)
    Dato TEXT,                  -- date, YYYY-MM-DD
    Tid TEXT,                   -- char(5)
    Lokalitet TEXT,             -- char(50)
    Dødsårsak TEXT,             -- char(5)
    Lufttemperatur TEXT,        -- char(5)
    Vindstyrke TEXT,            -- char(5)
    Nedbørsforhold TEXT,        -- char(5)
    TidSisteSjekk TEXT,         -- char(5)
    Ringmerker TEXT,            -- char(5)
    Kommentar TEXT              -- char(100)
);
