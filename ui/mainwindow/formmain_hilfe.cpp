// The help menu's windows and the variable dump of the info button's popup menu.

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>

#include "model/notation.h"
#include "model/spielstand.h"
#include "model/texte.h"
#include "ui/board/formbrett.h"
#include "ui/help/formhilfe.h"
#include "ui/help/forminfo.h"
#include "ui/mainwindow/formmain.h"

namespace {

class Auszug {
public:
    explicit Auszug(QStringList& zeilen) : m_zeilen(zeilen) {}
    void kopf(const QString& text) { m_zeilen << text; }
    void wert(const QString& name, const QString& wert, int breite = 23) {
        m_zeilen << name.leftJustified(breite, ' ') + "= " + wert;
    }
    void wert(const QString& name, int zahl) { wert(name, QString::number(zahl)); }
    void wert(const QString& name, bool ja) = delete;
    void ja(const QString& name, bool ja) { wert(name, TTools::JaNeinText(ja)); }

private:
    QStringList& m_zeilen;
};

QString FigurZeichen(int code) {
    static const QList<QPair<int, char>> tafel = {{600, 'B'},  {1800, 'P'}, {1801, 'L'},
                                                  {3000, 'T'}, {5400, 'D'}, {9000, 'K'}};
    for (const auto& [wert, zeichen] : tafel) {
        if (code == wert) {
            return QString(" ") + zeichen;
        }
        if (code == -wert) {
            return QString(" ") + QChar(zeichen).toLower();
        }
    }
    return code == 0 ? " -" : QString();
}

}  // namespace

void TFormMain::HinweiseZeigen() {
    HinweiseFensterZeigen(TFrmLgTexte::Text(9300, "Hinweise"),
                          gv_cfg.Sprache == "German" ? "HinweisHTML" : "HinweisEngHTML");
}

void TFormMain::MI_AnleitungClick() {
    AnleitungZeigen(this, 0);
}

// The product has no web site: the item stays hidden and does nothing.
void TFormMain::MI_HomepageClick() {
    TraceEintrag("MI_HomepageClick");
}

void TFormMain::MI_InfoClick() {
    if (FormInfo != nullptr) {
        FormInfo->show();
        FormInfo->raise();
    }
}

void TFormMain::VariableninAblage1Click() {
    VariablenInAblage();
}

QStringList TFormMain::Variablenauszug() const {
    QStringList zeilen;
    Auszug a(zeilen);
    a.kopf("************ global *********************");
    a.wert("gv_CPUCount", gv_CPUCount);
    a.wert("gv_Runde", gv_Runde);
    a.wert("gv_max_history", gv_max_history);
    a.wert("gv_zaehler_history", int(gv_zaehler_history));
    a.wert("gv_lernen", gv_lernen);
    a.wert("gv_Grenze1_Hochschalten", gv_Grenze1_Hochschalten);
    a.wert("gv_Grenze2_Hochschalten", gv_Grenze2_Hochschalten);
    a.ja("gv_rochade_posG_offen", gv_rochade_posG_offen);
    a.ja("gv_rochade_posK_offen", gv_rochade_posK_offen);
    a.ja("gv_rochade_negG_offen", gv_rochade_negG_offen);
    a.ja("gv_rochade_negK_offen", gv_rochade_negK_offen);
    a.ja("gv_rochade_pos_erledigt", gv_rochade_pos_erledigt);
    a.ja("gv_rochade_neg_erledigt", gv_rochade_neg_erledigt);
    a.ja("gv_mensch_hat_weiss", gv_mensch_hat_weiss);
    a.ja("gv_Figuren_versetzt", gv_Figuren_versetzt);
    a.wert("gv_Hinweis", gv_Hinweis);
    a.wert("gv_appl_path", gv_appl_path);
    a.ja("gv_fehler_HTML_werte", gv_fehler_HTML_werte);
    a.wert("gv_IdxZuege", gv_IdxZuege);

    // The mail settings, passwords included, stay out.
    a.kopf("************ Konfiguration **************");
    a.wert("gv_cfg.version", gv_cfg.version);
    a.wert("gv_cfg.Sprache", gv_cfg.Sprache);
    a.wert("gv_cfg.NameMensch", gv_cfg.NameMensch);
    a.wert("gv_cfg.schwierigkeit", gv_cfg.schwierigkeit);
    a.ja("gv_cfg.HTML_Wertetab", gv_cfg.HTML_Wertetab);
    a.wert("gv_cfg.StartEnde", gv_cfg.StartEnde);
    a.ja("gv_cfg.Eroeffnung", gv_cfg.Eroeffnung);
    a.wert("gv_cfg.FarbeMarkierung", gv_cfg.FarbeMarkierung);
    a.ja("gv_cfg.MarkLetztenZug", gv_cfg.MarkLetztenZug);
    a.wert("gv_cfg.Figurensatz", gv_cfg.Figurensatz);
    a.ja("gv_cfg.Debug", gv_cfg.Debug);
    a.ja("gv_cfg.Hinweis", gv_cfg.Hinweis);
    a.wert("gv_cfg.Syntaxfehler", gv_cfg.Syntaxfehler);
    a.ja("gv_cfg.Hash", gv_cfg.Hash);
    a.wert("gv_cfg.HashSize", gv_cfg.HashSize);
    a.wert("gv_cfg.MultiThread", gv_cfg.MultiThread);
    a.wert("gv_cfg.GrenzeHochschal", gv_cfg.GrenzeHochschal);
    a.wert("gv_cfg.ErsterZugWs", gv_cfg.ErsterZugWs);
    a.wert("gv_cfg.UCI_File_Name", gv_cfg.UCI_File_Name);
    a.wert("gv_cfg.UCI_Name", gv_cfg.UCI_Name);
    a.ja("gv_cfg.UCI_Laeuft", gv_cfg.UCI_Laeuft);
    a.wert("gv_cfg.UCI_Zeit", gv_cfg.UCI_Zeit);
    a.wert("gv_cfg.Fehlermeldung", gv_cfg.Fehlermeldung);

    a.kopf("************ Main private ***************");
    a.ja("FobenAmZug", FobenAmZug);
    a.ja("ZugAutoZurueck", ZugAutoZurueck);
    a.ja("ZugAutoVor", ZugAutoVor);
    a.wert("ZugAutoZaehler", ZugAutoZaehler);
    a.ja("Schnappschuss_Comp", Schnappschuss_Comp);
    a.ja("v_roch_posG_offen_vorh", v_roch_posG_offen_vorh);
    a.ja("v_roch_posK_offen_vorh", v_roch_posK_offen_vorh);
    a.ja("v_roch_negG_offen_vorh", v_roch_negG_offen_vorh);
    a.ja("v_roch_negK_offen_vorh", v_roch_negK_offen_vorh);
    a.wert("v_ECO_Code_vorher", v_ECO_Code_vorher);
    a.ja("bPartieGesichert", bPartieGesichert);
    a.wert("v_StartePartie", v_StartePartie);
    a.wert("vDateinamePartie", vDateinamePartie);
    a.ja("fremdePartieAbspielen", fremdePartieAbspielen);
    a.ja("FWartebalkenAktiv", FWartebalkenAktiv);
    a.wert("FStartVorschlag", FStartVorschlag);
    a.ja("FvorschlagSetzen", FvorschlagSetzen);
    a.wert("FStartComputerBerechnug", FStartComputerBerechnug);
    a.wert("FStartMarkStartZiel", FStartMarkStartZiel);
    a.wert("FStartSetzeFigur", FStartSetzeFigur);
    a.wert("FStartFigurentausch", FStartFigurentausch);
    a.wert("FStartSpielSpeichern", FStartSpielSpeichern);
    a.wert("FStartSpielLaden", FStartSpielLaden);
    a.wert("FStartTerminate", FStartTerminate);
    a.wert("vEPFeld", vEPFeld);
    a.wert("vSchwierigkeit", vSchwierigkeit);
    a.ja("FMenschBaldMatt", FMenschBaldMatt);
    a.ja("FVorschlagRechnen", FVorschlagRechnen);

    a.kopf("************ Main public ****************");
    a.wert("FormMain.Left", x());
    const QScreen* schirm = screen();
    a.wert("screen.Width", schirm != nullptr ? schirm->geometry().width() : 0);
    a.wert("PAnalyseAktiv", TTools::JaNeinText(PAnalyseAktiv), 21);
    a.ja("PSpielEnde", PSpielEnde);
    a.ja("PMenschAmZug", PMenschAmZug);
    a.wert("StartFelderFarbeZuruec", StartFelderFarbeZuruec);
    a.wert("StartbewegeFigurMensch", StartbewegeFigurMensch);
    a.wert("PsetzeFigurErgebnis", PsetzeFigurErgebnis);
    a.wert("PspieltGegen", PspieltGegen);
    a.ja("PPruefeSinnvoll", PPruefeSinnvoll);
    a.ja("PTermAnalyseMain", PTermAnalyseMain);
    a.ja("SchachMatt", SchachMatt);
    a.ja("Patt", Patt);
    a.wert("PBerechneteZuege", PBerechneteZuege);
    a.wert("PzaehlerTiefe1", PzaehlerTiefe1);
    a.wert("PAnzahlZuegeTiefe1", PAnzahlZuegeTiefe1);
    a.wert("PStartMenschBerechnung", PStartMenschBerechnung);

    a.kopf("************ Form Brett Public *********");
    if (FormBrett != nullptr) {
        constexpr int feld = 64;  // one square and one piece picture
        const QColor f = FormBrett->FarbeMarkierung;
        a.wert("Height", FormBrett->height());
        a.wert("Width", FormBrett->width());
        a.wert("Shape5.Height", feld);
        a.wert("Shape5.Width", feld);
        a.wert("IM_BauerWS1.Height", feld);
        a.wert("IM_BauerWS1.Width", feld);
        a.wert("SetzeFigurFeld", FormBrett->SetzeFigurFeld);
        a.wert("FeldStart", FormBrett->FeldStart);
        a.ja("PBrettMausAktiv", FormBrett->PBrettMausAktiv);
        a.wert("ZugMensch", FormBrett->ZugMensch);
        a.wert("FarbeMarkierung", f.red() | (f.green() << 8) | (f.blue() << 16));
        a.wert("SituationBalken", FormBrett->SituationBalken);
    }

    zeilen << "************ Brett **********************";
    zeilen << "     1 2 3 4 5 6 7 8";
    for (int reihe = 2; reihe <= 9; ++reihe) {
        QString z = QString::number(reihe * 10 + 1) + "  ";
        for (int spalte = 1; spalte <= 8; ++spalte) {
            z += FigurZeichen(gv_Stellung[reihe * 10 + spalte]);
        }
        zeilen << z;
    }

    zeilen << "************ Züge **********************";
    for (int zeile = 0; zeile < 10; ++zeile) {
        QString z;
        for (int i = zeile * 5; i < zeile * 5 + 5; ++i) {
            const ZugEintrag& e = gv_Zuege[i];
            z += QString("%1 %2 %3 %4; ").arg(e.Von).arg(e.Nach).arg(e.Wert).arg(e.Status);
            while (z.length() % 17 != 0) {
                z += ' ';
            }
        }
        zeilen << QString("%1  ").arg(zeile * 5, 2, 10, QChar('0')) + z;
    }

    zeilen << TraceLog::instanz().kopie();
    return zeilen;
}

void TFormMain::VariablenInAblage() {
    QString text;
    for (const QString& z : Variablenauszug()) {
        text += z + "\r\n";
    }
    QGuiApplication::clipboard()->setText(text);
    Meldung(false, false, TFrmLgTexte::Text(525, "Speicherauszug in die Zwischenablage kopiert"));
}
