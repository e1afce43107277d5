-- Basisdata: the reference data. The EURING code tables (one row per code and
-- language, "ENG" and "NOR"), species, place codes, ringing schemes, licences and
-- ring metals. The rows come from data/rows/Basisdata, made by
-- data/tools/make_basisdata.py (docs/basisdata.md).
--
-- The lists are filled in the stored order of the code tables' rows, and the entry
-- form picks entries by position: the code tables get no index, and only Age and
-- OMI have a counter.

CREATE TABLE PIM (
    PimCode TEXT,               -- 2 characters
    PimText TEXT,
    PIMLang TEXT                -- 3 characters
);

CREATE TABLE MRI (
    MRICode TEXT,               -- 1 character
    mritext TEXT,
    MRIlang TEXT
);

CREATE TABLE OMI (
    OMIID COUNTER,
    OMICode TEXT,               -- 2 characters
    OmiText TEXT,
    OMILang TEXT
);

CREATE TABLE Manipulated (
    ManipulatedCode TEXT,       -- 1 character
    Manipulatedtext TEXT,
    ManipulatedLang TEXT
);

CREATE TABLE MovedBefore (
    MovedBeforeCode TEXT,       -- 1 character
    MovedBeforetext TEXT,
    MovedBeforeLang TEXT
);

CREATE TABLE CL (
    CLCode TEXT,                -- 1 character
    CLtext TEXT,
    CLlang TEXT
);

CREATE TABLE CM (
    CMCode TEXT,                -- 1 character
    CMtext TEXT,
    CMLang TEXT
);

CREATE TABLE Condition (
    ConditionCode TEXT,         -- 1 character
    Conditiontext TEXT,
    ConditionLang TEXT
);

CREATE TABLE CIR (
    CirCode TEXT,               -- 2 characters
    CIRText TEXT,
    CIRLang TEXT
);

CREATE TABLE CP (
    CPCode TEXT,                -- 1 character
    CPtext TEXT,
    CPLang TEXT
);

CREATE TABLE Sex (
    SexCode TEXT,               -- 1 character
    Sextxt TEXT,
    SexLang TEXT
);

-- Ageid orders the rows: code by code, the "ENG" row before the "NOR" row.
CREATE TABLE Age (
    Ageid COUNTER,
    AgeCode TEXT,               -- 1 character
    AgeText TEXT,
    AgeLang TEXT
);

-- Made from Age by a developer job: one row per code with both texts.
CREATE TABLE Age_New (
    AgeCode TEXT,
    ENG TEXT,
    NOR TEXT
);

CREATE TABLE S (
    scode TEXT,                 -- 1 character
    Stext TEXT,
    SLang TEXT
);

CREATE TABLE BS (
    BSCode TEXT,                -- 2 characters
    BSText TEXT,
    BSLang TEXT
);

CREATE TABLE PA (
    PACode TEXT,                -- 2 characters
    PAText TEXT,
    PALang TEXT
);

CREATE TABLE aoPA (
    AoPACode TEXT,              -- 1 character
    AoPAText TEXT,
    AoPALang TEXT
);

CREATE TABLE AOD (
    AodCode TEXT,               -- 1 character
    Aodtext TEXT,
    AodLang TEXT
);

CREATE TABLE AoCo (
    AoCoCode TEXT,              -- 1 character
    AoCoText TEXT,
    AoCoLang TEXT
);

CREATE TABLE species (
    ID COUNTER,
    EUNr TEXT,                  -- 5 characters
    EUONr TEXT,                 -- 4 characters, the older national number
    Spcnor TEXT,
    SpcEng TEXT,
    spcLat TEXT,
    AnDan TEXT,
    AnSve TEXT,
    AnFin TEXT,
    anTys TEXT,
    NoLXL TEXT,                 -- 1 character: "L" offered by default, "F" bats
    EuNotNew INTEGER,           -- yes/no
    MusRingSize TEXT,           -- ring size in mm, as text
    MusRingComments TEXT,
    MusLocAcc TEXT              -- 1 character: "R" or "X"
);
CREATE INDEX species_EUNr ON species (EUNr);

CREATE TABLE place (
    CodePlace TEXT,             -- 4 characters
    OldCodePlace TEXT,          -- 4 characters
    Place TEXT,
    ExtendedPlace TEXT          -- a municipality's box, 17 characters
);
CREATE INDEX place_CodePlace ON place (CodePlace);

-- Centres of countries and regions.
CREATE TABLE provins (
    ProvKod TEXT,               -- 4 characters
    Mittpunkt TEXT,             -- 11 characters, DDMMNDDDMME
    Radie DOUBLE PRECISION      -- km; NULL: no radius
);

CREATE TABLE license (
    LicenseCode TEXT,
    LicenseText TEXT
);
CREATE INDEX license_LicenseCode ON license (LicenseCode);

CREATE TABLE scheme (
    SchemeID TEXT,              -- 3 characters
    schemena TEXT,
    schemeco TEXT
);

-- Ring metal by range of a series.
CREATE TABLE MetalType (
    inst TEXT,                  -- 3 characters
    serie TEXT,
    Fra_Nummer INTEGER,
    Til_Nummer INTEGER,
    Metall TEXT                 -- 1 character: "S" steel, else aluminium
);

-- Ring series by ring size.
CREATE TABLE Ringsize (
    Sizemm DOUBLE PRECISION,
    SizeNos TEXT,
    SizeNOO TEXT
);
