#pragma once
// The text table of the chosen language: texts looked up by number.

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
};
