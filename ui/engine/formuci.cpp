// The UCI dialog: the engine's program and name, its output, and the own engine's game against
// it (the engine plays the person's side).

#include "ui/engine/formuci.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>

#include "model/konfig.h"
#include "model/meldung.h"
#include "model/meldungsbox.h"
#include "model/notation.h"
#include "model/spielstand.h"
#include "model/texte.h"
#include "uci/uci_zeilen.h"
#include "ui/help/formhilfe.h"
#include "ui/mainwindow/anzeigeregeln.h"
#include "ui/mainwindow/formmain.h"
#include "ui/mainwindow/startregeln.h"

TFormUCI* FormUCI = nullptr;

namespace {
const QString Trennlinie(56, '_');

QString text(int id, const char* deutsch) {
    return TFrmLgTexte::Text(id, QString::fromUtf8(deutsch));
}

void nachrichtenVerarbeiten() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// A program path as one word of a command line.
QString alsBefehl(const QString& pfad) {
    if (!pfad.contains(QRegularExpression("[\\s\"'\\\\]"))) {
        return pfad;
    }
    QString innen = pfad;
    innen.replace('"', QStringLiteral("\"\"\""));
    return '"' + innen + '"';
}

bool latin1(const QString& s) {
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

QPushButton* knopf(QWidget* eltern, QStyle::StandardPixmap bild) {
    auto* b = new QPushButton(eltern);
    b->setIcon(eltern->style()->standardIcon(bild));
    b->setMinimumWidth(60);
    return b;
}
}  // namespace

TFormUCI::TFormUCI(QWidget* eltern) : QDialog(eltern) {
    setModal(true);
    Lbl_DateiNameUCI_Programm = new QLabel(this);
    Edit_NameSchachPrgm = new QLineEdit(this);
    Edit_NameSchachPrgm->setMaxLength(120);
    BitBtn_AuswahlSchachProgr = knopf(this, QStyle::SP_DirOpenIcon);
    BitBtn_AuswahlSchachProgr->setMinimumWidth(0);
    Lbl_NameUCI_Programm = new QLabel(this);
    EditNameUCI = new QLineEdit(this);
    EditNameUCI->setMaxLength(10);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setMaximumBlockCount(MemoZeilen);
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    CheckB_Ausfuehrlich = new QCheckBox(this);
    CheckBox_TVR_hat_sw = new QCheckBox(this);
    BitBtn_Pause = knopf(this, QStyle::SP_MediaPause);
    BitBtn_EinZug = knopf(this, QStyle::SP_MediaSeekForward);
    BitBtn_Endlos = knopf(this, QStyle::SP_MediaPlay);
    BitBtn_Hilfe = knopf(this, QStyle::SP_DialogHelpButton);
    BitBtn_Abbruch = knopf(this, QStyle::SP_DialogCancelButton);

    auto* programm = new QHBoxLayout;
    programm->addWidget(Edit_NameSchachPrgm, 1);
    programm->addWidget(BitBtn_AuswahlSchachProgr);
    auto* haken = new QHBoxLayout;
    haken->addWidget(CheckB_Ausfuehrlich);
    haken->addStretch(1);
    haken->addWidget(CheckBox_TVR_hat_sw);
    auto* knoepfe = new QHBoxLayout;
    for (QPushButton* b : {BitBtn_Pause, BitBtn_EinZug, BitBtn_Endlos, BitBtn_Hilfe, BitBtn_Abbruch}) {
        b->setAutoDefault(false);
        knoepfe->addWidget(b);
    }
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Lbl_DateiNameUCI_Programm);
    spalte->addLayout(programm);
    spalte->addWidget(Lbl_NameUCI_Programm);
    spalte->addWidget(EditNameUCI);
    spalte->addWidget(Memo1, 1);
    spalte->addLayout(haken);
    spalte->addLayout(knoepfe);
    setFixedSize(490, 583);

    connect(BitBtn_AuswahlSchachProgr, &QPushButton::clicked, this,
            &TFormUCI::BitBtn_AuswahlSchachProgrClick);
    connect(BitBtn_EinZug, &QPushButton::clicked, this, &TFormUCI::BitBtn_EinZugClick);
    connect(BitBtn_Endlos, &QPushButton::clicked, this, &TFormUCI::BitBtn_EndlosClick);
    connect(BitBtn_Pause, &QPushButton::clicked, this, &TFormUCI::BitBtn_PauseClick);
    connect(BitBtn_Hilfe, &QPushButton::clicked, this, &TFormUCI::BitBtn_HilfeClick);
    connect(BitBtn_Abbruch, &QPushButton::clicked, this, &TFormUCI::BitBtn_AbbruchClick);
    DateiWaehlen = [this] {
        return QFileDialog::getOpenFileName(this, text(3014, "Gegnerisches Schachprogramm auswählen"));
    };
    FormCreate();
}

TFormUCI::~TFormUCI() {
    if (FormUCI == this) {
        FormUCI = nullptr;
    }
}

void TFormUCI::FormCreate() {
    CheckB_Ausfuehrlich->setChecked(false);
    Endlos = false;
    GegnerHatGezogen = false;
    vDosCommand = new TUciSitzung(this);
    vDosCommand->Spurname = QStringLiteral("UCI");
    vDosCommand->AktuellerStand = []() -> std::optional<Uci::Stand> {
        if (FormMain == nullptr || FormMain->PspieltGegen != Spielmodus::EngineGegenUci) {
            return std::nullopt;
        }
        return FormMain->UciStand();
    };
    connect(vDosCommand, &TUciSitzung::NewLine, this, &TFormUCI::cmdNewLine);
    connect(vDosCommand, &TUciSitzung::AnfrageGesendet, this, &TFormUCI::anfrageZeigen);
    connect(vDosCommand, &TUciSitzung::Beendet, this, &TFormUCI::EngineBeendet);
    // An engine that hangs ends the game.
    connect(vDosCommand, &TUciSitzung::KeineAntwort, this,
            [this] { SpielOhneEngine(gv_cfg.UCI_Name + ": no answer"); });
    connect(vDosCommand, &TUciSitzung::ZeileZuLang, this,
            [this] { SpielOhneEngine(gv_cfg.UCI_Name + TUciSitzung::ZeileZuLangText()); });
}

int TFormUCI::Ausfuehren() {
    FormShow();
    return exec();
}

void TFormUCI::FormShow() {
    setWindowTitle(text(3000, "Spiel gegen anderes Schachprogramm"));
    Lbl_DateiNameUCI_Programm->setText(text(3030, "Pfad und Dateiname des gegnerischen Schachprogramms:"));
    Edit_NameSchachPrgm->setPlaceholderText(
        text(3020, "Zur Auswahl klicken Sie bitte auf den Button rechts"));
    BitBtn_AuswahlSchachProgr->setToolTip(text(3014, "Gegnerisches Schachprogramm auswählen"));
    Lbl_NameUCI_Programm->setText(text(3031, "Name des gegnerischen Schachprogramms (3...10 Zeichen)"));
    Memo1->setToolTip(QStringLiteral("Ausgaben des gegn. Schachprogramms"));
    CheckB_Ausfuehrlich->setText(text(3040, "Ausführlich Ausgabe"));
    CheckB_Ausfuehrlich->setToolTip(text(3041, "Alle Ausgaben des gegn. Programms anzeigen"));
    CheckBox_TVR_hat_sw->setText(text(3045, "Tavrel hat schwarz"));
    BitBtn_Pause->setToolTip(text(3012, "Pause der laufenden Partie"));
    BitBtn_EinZug->setToolTip(text(3011, "Einzelner Zug"));
    BitBtn_Endlos->setToolTip(text(3010, "Fortlaufende Züge"));
    BitBtn_Hilfe->setToolTip(text(3013, "Anleitung öffnen"));
    BitBtn_Abbruch->setToolTip(text(3009, "Abbruch"));
    Memo1->clear();
    move(gv_cfg.Fenster3_X, gv_cfg.Fenster3_Y);

    if (!gv_cfg.UCI_File_Name.isEmpty()) {
        Edit_NameSchachPrgm->setText(gv_cfg.UCI_File_Name);
    }
    EditNameUCI->setText(gv_cfg.UCI_Name);
    NameMenschVorher = gv_cfg.NameMensch;
    BitBtn_Pause->setEnabled(false);

    if (!EngineAusfuehrbar(gv_cfg.UCI_File_Name)) {
        memo(text(3100, "Gegnerisches Schachprogramm nicht gefunden!"));
        memo(text(3101, "Bitte geben Sie oben den Dateinamen ein."));
        gv_cfg.UCI_Laeuft = false;
        BitBtn_EinZug->setEnabled(false);
        BitBtn_Endlos->setEnabled(false);
        if (gv_lernen == 2) {
            LernspielOhneEngine();
        }
    } else if (gv_lernen == 2) {
        // The learning game: the engine's first line starts continuous play.
        if (!vDosCommand->Starten(gv_cfg.UCI_File_Name, TUciSitzung::Begruessung::NachUciok)) {
            memo(gv_cfg.UCI_File_Name + ": " + vDosCommand->FehlerText());
            LernspielOhneEngine();
        }
    }
}

// Without its engine the learning game is over before it began: it is recorded without a
// result and the program ends, so that a driver running many games is not left waiting.
void TFormUCI::LernspielOhneEngine() {
    TraceEintrag("UCI learning game without an engine");
    gv_lernen = -1;
    if (FormMain != nullptr) {
        FormMain->PSpielEnde = true;
    }
}

void TFormUCI::memo(const QString& zeile) {
    Memo1->appendPlainText(zeile);
}

void TFormUCI::memoBlock(const QString& zeile) {
    memo(Trennlinie);
    memo(zeile);
    memo(Trennlinie);
}

void TFormUCI::BitBtn_AuswahlSchachProgrClick() {
    const QString datei = DateiWaehlen ? DateiWaehlen() : QString();
    if (datei.isEmpty()) {
        return;
    }
    const QString befehl = alsBefehl(datei);
    vDosCommand->Stop();
    nachrichtenVerarbeiten();
    Memo1->clear();
    if (befehl.size() > 120 || !latin1(befehl)) {
        // The setting holds 120 Latin-1 characters; a cut path would name another file.
        memo(datei);
        memo(text(3100, "Gegnerisches Schachprogramm nicht gefunden!"));
        return;
    }
    Edit_NameSchachPrgm->setText(befehl);
    gv_cfg.UCI_File_Name = befehl;
    const QString name = Uci::NameAusDatei(datei);
    if (latin1(name)) {
        gv_cfg.UCI_Name = name;
        EditNameUCI->setText(name);
    }
    BitBtn_EinZug->setEnabled(true);
    BitBtn_Endlos->setEnabled(true);
}

void TFormUCI::nameSpeichern() {
    const QString name = TTools::GrossKlein(EditNameUCI->text()).left(10);
    if (latin1(name)) {
        gv_cfg.UCI_Name = name;
    }
}

void TFormUCI::BitBtn_EinZugClick() {
    nameSpeichern();
    if (GegnerHatGezogen) {
        Endlos = true;
        SendeZug();
        Endlos = false;
    } else {
        Endlos = false;
        StarteProgramm();
    }
    BitBtn_Endlos->setEnabled(false);
    BitBtn_EinZug->setEnabled(false);
    BitBtn_Pause->setEnabled(false);
    if (!vDosCommand->Laeuft()) {
        EngineBeendet(QString());
    }
}

void TFormUCI::BitBtn_EndlosClick() {
    nameSpeichern();
    Endlos = true;
    if (GegnerHatGezogen) {
        SendeZug();
    } else {
        StarteProgramm();
    }
    BitBtn_Endlos->setEnabled(false);
    BitBtn_EinZug->setEnabled(false);
    BitBtn_Pause->setEnabled(true);
    if (!vDosCommand->Laeuft()) {
        EngineBeendet(QString());
    }
}

void TFormUCI::BitBtn_PauseClick() {
    Endlos = false;
    BitBtn_Pause->setEnabled(false);
}

void TFormUCI::BitBtn_HilfeClick() {
    if (Hilfefenster && Hilfefenster->isVisible()) {
        return;
    }
    Hilfefenster = AnleitungZeigen(this, 2);
}

void TFormUCI::BitBtn_AbbruchClick() {
    close();
}

bool TFormUCI::StarteProgramm() {
    gv_cfg.UCI_File_Name = Edit_NameSchachPrgm->text().left(120);
    if (!vDosCommand->Starten(gv_cfg.UCI_File_Name, TUciSitzung::Begruessung::NachUciok)) {
        memo(gv_cfg.UCI_File_Name + ": " + vDosCommand->FehlerText());
        return false;
    }
    const QString nameVorher = gv_cfg.NameMensch;
    gv_cfg.NameMensch = gv_cfg.UCI_Name;
    memoBlock(QStringLiteral("uci"));
    nachrichtenVerarbeiten();
    if (FormMain == nullptr || !vDosCommand->Laeuft()) {
        return false;
    }
    const int modusVorher = FormMain->PspieltGegen;
    const quint64 partieVorher = FormMain->vPartieNummer;
    FormMain->PspieltGegen = Spielmodus::EngineGegenUci;
    if (CheckBox_TVR_hat_sw->isChecked()) {
        FormMain->MI_Mensch_faengt_anClick();
    } else {
        FormMain->MI_Computer_faengt_anClick();
    }
    if (FormMain->vPartieNummer == partieVorher) {
        // The person kept the unsaved game: no game against the engine.
        TraceEintrag("UCI.StarteProgramm: no new game");
        FormMain->PspieltGegen = modusVorher;
        gv_cfg.NameMensch = nameVorher;
        vDosCommand->Stop();
        return false;
    }
    m_partieZuEnde = false;
    m_engineBeendetSpiel = false;
    CheckBox_TVR_hat_sw->setEnabled(false);
    return true;
}

void TFormUCI::BereitFuerNeuesSpiel() {
    Endlos = false;
    GegnerHatGezogen = false;
    BitBtn_AuswahlSchachProgr->setEnabled(true);
    BitBtn_EinZug->setEnabled(true);
    BitBtn_Endlos->setEnabled(true);
    BitBtn_Pause->setEnabled(false);
    CheckBox_TVR_hat_sw->setEnabled(true);
}

void TFormUCI::PartieZuEnde() {
    if (m_partieZuEnde || m_geschlossen) {
        return;
    }
    m_partieZuEnde = true;
    TraceEintrag("UCI.PartieZuEnde");
    vDosCommand->Stop();
    BereitFuerNeuesSpiel();
}

void TFormUCI::cmdNewLine(const Uci::Zeile& zeile) {
    if (m_geschlossen) {
        return;
    }
    if (BitBtn_AuswahlSchachProgr->isEnabled()) {
        const bool lernspiel = gv_lernen == 2;
        if (lernspiel) {
            gv_lernen = 3;
            BitBtn_EndlosClick();
        }
        memo(zeile.Text);
        if (lernspiel) {
            return;  // the line of the engine started before
        }
    } else if (CheckB_Ausfuehrlich->isChecked()) {
        memo(zeile.Text);
    }
    switch (zeile.Typ) {
        case Uci::Art::UciOk:
            // The session has answered with "isready".
            memoBlock(QStringLiteral("isready"));
            nachrichtenVerarbeiten();
            if (CheckB_Ausfuehrlich->isChecked()) {
                QThread::msleep(1000);
            }
            break;
        case Uci::Art::ReadyOk:
            if (CheckB_Ausfuehrlich->isChecked()) {
                QThread::msleep(1000);
            }
            break;
        case Uci::Art::Zug:
        case Uci::Art::ZugUnlesbar:
            GegnerZug(zeile);
            break;
        default:
            break;
    }
}

void TFormUCI::GegnerZug(const Uci::Zeile& zeile) {
    vDosCommand->AnfrageErledigt();
    GegnerHatGezogen = true;
    TraceEintrag("UCI.cmdNewLine " + zeile.Text);
    gv_cfg.UCI_Laeuft = true;
    if (!CheckB_Ausfuehrlich->isChecked()) {
        memo(zeile.Text);
    }
    BitBtn_AuswahlSchachProgr->setEnabled(false);
    if (zeile.Typ == Uci::Art::ZugUnlesbar) {
        gv_lernen = -1;
        ZeigeMeldungsBox(BoxArt::Fehler, BoxKnoepfe::Ok,
                         "Draw of the adversarial chess program " + zeile.Text + " not found.");
        return;
    }
    if (FormMain != nullptr) {
        FormMain->ZugPruefenAusfuehren(zeile.Felder.Von, zeile.Felder.Nach);
    }
}

void TFormUCI::SendeZug() {
    if (!Endlos && GegnerHatGezogen) {
        BitBtn_Endlos->setEnabled(true);
        BitBtn_EinZug->setEnabled(true);
        BitBtn_Pause->setEnabled(false);
        return;
    }
    TraceEintrag("UCI.SendeZug");
    // Before the engine has said "uciok" the request waits for it (the session's doing).
    const Uci::Stand stand =
        FormMain != nullptr ? FormMain->UciStand() : Uci::Stand{0, gv_zaehler_history, gv_mensch_hat_weiss};
    const int wartezeit = FormMain != nullptr ? FormMain->UciWartezeit() : gv_cfg.UCI_Zeit + 10000;
    if (!vDosCommand->ZugAnfordern(stand, gv_history, gv_cfg.UCI_Zeit, wartezeit)) {
        // No move goes to a dead process: the game ends here.
        SpielOhneEngine(gv_cfg.UCI_Name + ": not running");
    }
}

void TFormUCI::anfrageZeigen(const QStringList& zeilen) {
    memo(Trennlinie);
    for (const QString& zeile : zeilen) {
        memo(zeile);
    }
}

// The engine ended by itself (or could not be started): the game against it cannot go on; a
// click on a play button starts the engine and a new game again.
void TFormUCI::EngineBeendet(const QString& grund) {
    if (m_geschlossen) {
        return;
    }
    if (!grund.isEmpty()) {
        memo(gv_cfg.UCI_Name + " ended: " + grund);
        TraceEintrag("UCI.EngineBeendet " + grund);
    }
    const bool spielLief = vDosCommand->AnfrageOffen() || GegnerHatGezogen ||
                           (FormMain != nullptr && FormMain->PspieltGegen == Spielmodus::EngineGegenUci &&
                            !FormMain->PSpielEnde);
    BereitFuerNeuesSpiel();
    if (FormMain != nullptr && FormMain->PspieltGegen == Spielmodus::EngineGegenUci && spielLief) {
        if (!FormMain->PSpielEnde) {
            m_engineBeendetSpiel = true;
        }
        FormMain->PSpielEnde = true;
        if (!grund.isEmpty()) {
            FormMain->Meldung(true, true, gv_cfg.UCI_Name + " ended: " + grund);
        }
        if (gv_lernen == 3) {
            gv_lernen = -1;
        }
    }
}

void TFormUCI::SpielOhneEngine(const QString& grund) {
    TraceEintrag("UCI.SpielOhneEngine " + grund);
    memo(grund);
    const bool spiel = FormMain != nullptr && FormMain->PspieltGegen == Spielmodus::EngineGegenUci;
    if (spiel) {
        FormMain->Meldung(true, true, grund);
    }
    vDosCommand->Stop();  // ends it without a word of its own
    EngineBeendet(QString());
    if (spiel) {
        if (!FormMain->PSpielEnde) {
            m_engineBeendetSpiel = true;
        }
        FormMain->PSpielEnde = true;
        if (gv_lernen == 3) {
            gv_lernen = -1;
        }
    }
}

void TFormUCI::done(int ergebnis) {
    (void)ergebnis;
    if (!m_geschlossen) {
        FormClose();
    }
    QDialog::done(QDialog::Accepted);
}

void TFormUCI::FormClose() {
    m_geschlossen = true;
    vDosCommand->Stop();
    if (FormMain != nullptr) {
        FormMain->analyseBeenden("UCIFormClose");
    }
    gv_cfg.NameMensch = NameMenschVorher;
    gv_cfg.Fenster3_X = pos().x();
    gv_cfg.Fenster3_Y = pos().y();
    if (gv_cfg.UCI_Laeuft) {
        const QString name = EditNameUCI->text();
        gv_cfg.UCI_Name =
            name.size() < 3 || !latin1(name) ? QStringLiteral("UCI") : TTools::GrossKlein(name).left(10);
    }
    TTools::rewriteConfigIfExists();
    if (FormMain != nullptr) {
        if (gv_cfg.UCI_Laeuft) {
            const QString gegen = text(9525, "gegen");
            FormMain->PMI_UCI->setText(gv_cfg.UCI_Name + ' ' + gegen + ' ' + text(9531, "Tavrel"));
            FormMain->PMI_MenschUCI->setText(gv_cfg.UCI_Name + ' ' + gegen + ' ' + gv_cfg.NameMensch);
            FormMain->PMI_MenschUCI->setVisible(true);
        } else {
            FormMain->PMI_MenschUCI->setVisible(false);
        }
        FormMain->PspieltGegen = Spielmodus::EigeneEngine;
        // Only the engine ended that game: it goes on against the own engine.
        if (m_engineBeendetSpiel && gv_lernen <= 0) {
            FormMain->PSpielEnde = false;
        }
    }
}
