-- Stasjoner: station localities, catch places, net opening periods,
-- next ring per species and species documentation links.
-- Dates are ISO text, yes/no columns hold -1 and 0.

-- One row per station locality. DokumentasjonsMappe and låsbokser are
-- kept only in the row with the lowest ID.
CREATE TABLE Profil (
    ID COUNTER,
    Lokalitet TEXT,             -- locality line
    Aktiv INTEGER,              -- yes/no
    Gruppe TEXT,                -- char(30), licence code
    DokumentasjonsMappe TEXT,   -- char(50)
    låsbokser TEXT
);

-- Catch places, addressed by Fangstlokalitet and Fangstplass.
CREATE TABLE Fangstplasser (
    Fangstlokalitet INTEGER,    -- ID of the Profil row
    Fangstplass TEXT,
    Fangstredskap TEXT,
    Lengde_Nett TEXT,           -- metres, decimal comma
    Høyde_Nett TEXT,            -- metres, decimal comma
    Kommentar TEXT
);
CREATE INDEX Fangstplasser_Plass ON Fangstplasser (Fangstlokalitet, Fangstplass);

-- Opening periods. Lukket is NULL while the period is open.
CREATE TABLE Fangstperioder (
    ID COUNTER,
    Fangstlokalitet INTEGER,    -- ID of the Profil row
    Fangstplass TEXT,
    Åpnet TEXT,                 -- YYYY-MM-DD HH:MM:SS
    Lukket TEXT                 -- YYYY-MM-DD HH:MM:SS
);
CREATE INDEX Fangstperioder_Plass ON Fangstperioder (Fangstlokalitet, Fangstplass);

-- The ring the station form proposes next, one row per species.
CREATE TABLE SisteRingnummer (
    Art TEXT,                   -- EURING species code
    Ringserie TEXT,             -- scheme code and series prefix
    Ringnummer TEXT             -- scheme code, blank, ring number
);
CREATE INDEX SisteRingnummer_Art ON SisteRingnummer (Art);

-- Documentation links of a species.
CREATE TABLE linker (
    ID COUNTER,
    art TEXT,                   -- EURING species number
    Beskrivelse TEXT,
    Link TEXT                   -- char(250), full path of the picture
);
CREATE INDEX linker_art ON linker (art);
