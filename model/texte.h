#pragma once
// The text table of the chosen language: texts looked up by number, loaded from the embedded
// resource "Languages" (sections [Language "German"], "English" and "French").

#include <QString>

#include <vector>

struct tTextContainer {
    int Id = 0;
    QString Text;
};

// The table half of the language window; the window class in ui/ derives from it, so
// TFrmLg::HoleText keeps its name.
class TFrmLgTexte {
public:
    // When the table holds the id, text := its first entry's text; otherwise text stays.
    static void HoleText(int id, QString& text);
    // The same as a value, with a fallback.
    static QString Text(int id, const QString& vorgabe = QString());
    // Replaces the table (the loader, and tests with a small table of their own).
    static void SetzeTexte(std::vector<tTextContainer> texte);
    static const std::vector<tTextContainer>& Texte();

    // Loads the table of the configured language (gv_cfg.Sprache) and lets the configured
    // player name follow the new language. False when the section is missing: an error box
    // was shown, the table is empty and the program is to end.
    static bool LadeTexte();
    // The same from a resource text, for the given language and player name.
    static bool LadeTexteAus(const QString& resource, const QString& sprache, QString& nameMensch);

    // The name typed into the language window as it is stored: trimmed, then taken only with
    // 3 to 10 characters, first letter upper case and the rest lower case; empty when it is not
    // taken (the configured name stays).
    static QString NameAusEingabe(const QString& eingabe);

    // The language whose section is loaded: German, English or French, else German.
    static QString GeladeneSprache(const QString& sprache);
    // The entries of a language's section in their order; false when the section is missing.
    static bool LeseAbschnitt(const QString& resource, const QString& sprache,
                              std::vector<tTextContainer>& texte);
};
