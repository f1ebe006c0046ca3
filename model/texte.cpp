#include "model/texte.h"

#include "model/meldung.h"
#include "model/meldungsbox.h"
#include "model/notation.h"
#include "model/programmwerte.h"
#include "model/ressourcen.h"
#include "model/spieltypen.h"

namespace {
std::vector<tTextContainer>& tabelle() {
    static std::vector<tTextContainer> texte;
    return texte;
}

bool istZiffer(QChar c) {
    return c >= '0' && c <= '9';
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

void TFrmLgTexte::SetzeTexte(std::vector<tTextContainer> texte) {
    tabelle() = std::move(texte);
}

const std::vector<tTextContainer>& TFrmLgTexte::Texte() {
    return tabelle();
}

QString TFrmLgTexte::GeladeneSprache(const QString& sprache) {
    if (sprache == "German" || sprache == "English" || sprache == "French") {
        return sprache;
    }
    return "German";
}

bool TFrmLgTexte::LeseAbschnitt(const QString& resource, const QString& sprache,
                                std::vector<tTextContainer>& texte) {
    texte.clear();
    const qsizetype start = resource.indexOf("[Language \"" + sprache);
    if (start < 0) {
        return false;
    }
    qsizetype pos = resource.indexOf('\n', start);
    while (pos >= 0 && pos < resource.size()) {
        const qsizetype anfang = pos + 1;
        pos = resource.indexOf('\n', anfang);
        QString zeile = resource.mid(anfang, pos < 0 ? -1 : pos - anfang);
        if (zeile.endsWith('\r')) {
            zeile.chop(1);
        }
        const qsizetype marke = zeile.indexOf("[Language");
        if (marke >= 0 && marke < 3) {
            break;
        }
        if (zeile.size() >= 4 && istZiffer(zeile[0]) && istZiffer(zeile[1]) && istZiffer(zeile[2]) &&
            istZiffer(zeile[3])) {
            texte.push_back({zeile.left(4).toInt(), zeile.mid(4).trimmed()});
        }
    }
    return true;
}

bool TFrmLgTexte::LadeTexteAus(const QString& resource, const QString& sprache, QString& nameMensch) {
    tabelle().clear();
    const QString l = GeladeneSprache(sprache);
    std::vector<tTextContainer> texte;
    if (!LeseAbschnitt(resource, l, texte)) {
        ZeigeMeldungsBox(BoxArt::Fehler, BoxKnoepfe::Ok, "Tavrel\rLanguage not found!\r" + l);
        return false;
    }
    SetzeTexte(std::move(texte));
    const bool fremderStandard = (l == "German" && (nameMensch == "Human" || nameMensch == "Humain")) ||
                                 (l == "English" && (nameMensch == "Mensch" || nameMensch == "Humain")) ||
                                 (l == "French" && (nameMensch == "Human" || nameMensch == "Mensch"));
    if (fremderStandard) {
        QString name = nameMensch;
        HoleText(9530, name);
        nameMensch = name.left(10);
    }
    return true;
}

bool TFrmLgTexte::LadeTexte() {
    QString resource;
    TTools::ResourceText("Languages", resource);
    return LadeTexteAus(resource, gv_cfg.Sprache, gv_cfg.NameMensch);
}

QString TFrmLgTexte::NameAusEingabe(const QString& eingabe) {
    const QString name = eingabe.trimmed();
    if (name.size() < 3 || name.size() > 10) {
        return QString();
    }
    return TTools::GrossKlein(name);
}
