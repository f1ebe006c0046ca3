#pragma once
// The keys of "Schach-Konfig.cfg", one row each: key, field, range or length, and the comment the
// writer puts after the value. The reader compares a line's key with the rows in this order; the
// writer writes the rows section by section, each section's rows in this order.

#include <QString>

#include <vector>

#include "model/konfig_typ.h"

enum class KonfigArt { Zahl, JaNein, Text };

// How a text value is taken: cut to the length; a name (more than 2 characters, capitalised); the
// engine's name (shorter than 3 gives "UCI"); the opening move (1 to the length, else ignored).
enum class TextRegel { Schnitt, Name, UciName, ErsterZug };

// The sections of the file in the order they are written.
enum class KonfigAbschnitt { Version, Allgemein, Uci, Mail, Testpositionen, Fenster, Test };

struct KonfigSchluessel {
    const char* wort;
    KonfigAbschnitt abschnitt;
    KonfigArt art;
    int gt_cfg_type::*zahl = nullptr;
    int min = 0;
    int max = 0;
    bool gt_cfg_type::*janein = nullptr;
    QString& (*text)(gt_cfg_type&) = nullptr;
    int laenge = -1;  // -1: unbounded
    TextRegel regel = TextRegel::Schnitt;
    const char* kommentar = "";        // written after the value
    const char* folgezeile = nullptr;  // a comment line written after the key line
};

const std::vector<KonfigSchluessel>& konfigSchluessel();
