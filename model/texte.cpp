#include "model/texte.h"

namespace {
std::vector<tTextContainer>& tabelle() {
    static std::vector<tTextContainer> texte;
    return texte;
}
}  // namespace

void TFrmLgTexte::HoleText(int id, QString& text) {
    for (const tTextContainer& eintrag : tabelle()) {
        if (eintrag.Id == id) {
            text = eintrag.Text;
            return;
        }
    }
}

QString TFrmLgTexte::Text(int id, const QString& vorgabe) {
    QString text = vorgabe;
    HoleText(id, text);
    return text;
}

void TFrmLgTexte::SetzeTexte(std::vector<tTextContainer> texte) { tabelle() = std::move(texte); }

const std::vector<tTextContainer>& TFrmLgTexte::Texte() { return tabelle(); }
