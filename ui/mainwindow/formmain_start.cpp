// The main window's creation, its showing and the exit sequence.

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QStatusBar>
#include <QThread>

#include "engine/hashtabelle.h"
#include "engine/lernen.h"
#include "engine/thr_analyse.h"
#include "engine/zufall.h"
#include "mail/thrempfangemail.h"
#include "model/datenordner.h"
#include "model/eroeffnungsbuch.h"
#include "model/fen.h"
#include "model/konfig.h"
#include "model/notation.h"
#include "model/ressourcen.h"
#include "model/spielstand.h"
#include "model/texte.h"
#include "ui/board/formbrett.h"
#include "ui/correspondence/formfern.h"
#include "ui/language/frmlg.h"
#include "ui/mainwindow/anzeigeregeln.h"
#include "ui/mainwindow/formmain.h"
#include "ui/mainwindow/startregeln.h"
#include "ui/setup/form_setzefiguren.h"

TFormMain* FormMain = nullptr;

QString ZeitText(qint64 ms) {
    const qint64 sekunden = std::max<qint64>(ms, 0) / 1000;
    return QString("%1:%2:%3")
        .arg(sekunden / 3600)
        .arg(sekunden / 60 % 60, 2, 10, QChar('0'))
        .arg(sekunden % 60, 2, 10, QChar('0'));
}

TFormMain::TFormMain(TFrmLg* sprachfenster, const QStringList& argumente, QWidget* eltern)
    : QMainWindow(eltern), m_sprachfenster(sprachfenster) {
    FormMain = this;
    AnalyseFabrik = [](const AnalyseAuftrag& auftrag, AnalyseEmpfaenger* empfaenger, QObject* fenster) {
        return new TThrAnalyse(auftrag, empfaenger, fenster);
    };
    KomponentenErzeugen();
    BefehleVerbinden();
    qApp->installEventFilter(this);
    FormCreate(argumente);
}

TFormMain::~TFormMain() {
    m_endet = true;
    Timer_ZugAuto->stop();
    if (PThrAnalyse != nullptr) {
        PThrAnalyse->Terminate();
        if (!AnalyseEndeAbwarten(5000) && PThrAnalyse != nullptr) {
            // It cannot be deleted while it runs; it no longer reaches this window.
            ::TraceEintrag("TFormMain: analysis thread still running at exit");
            disconnect(PThrAnalyse, nullptr, this, nullptr);
            PThrAnalyse = nullptr;
        }
    }
    if (meldungsSink() == &m_sink) {
        setMeldungsSink(nullptr);
    }
    if (meldungsBox() == &m_lernBox) {
        setMeldungsBox(m_boxVorLernen);
    }
    if (FormMain == this) {
        FormMain = nullptr;
    }
}

BoxAntwort TFormMain::LernBox::Zeige(BoxArt art, BoxKnoepfe knoepfe, const QString& text) {
    // The trace already has the text (ZeigeMeldungsBox).
    QString zeile = text;
    zeile.replace('\r', ' ').replace('\n', ' ');
    m_fenster->Meldung(art == BoxArt::Fehler || art == BoxArt::Warnung, false, zeile);
    return VorsichtigeAntwort(knoepfe);
}

void TFormMain::FensterVorgaben() {
    setDefaultWindowPositions(gv_cfg);
}

void TFormMain::FormCreate(const QStringList& argumente) {
    setMeldungsSink(&m_sink);
    // The data folder first: the quick-save file below lies in it.
    setupDataFolder();

    if (!QFile::exists(gv_appl_path + "Tavrel.pgn")) {
        Spielladenschnell1->setEnabled(false);  // also PMI_Laden and ToolButton_LadenSchnell
    }
    UciSitzungAnlegen();
    gv_CPUCount = std::max(1, QThread::idealThreadCount());
    PErgebnisSperre = std::make_shared<std::mutex>();
    PspieltGegen = 0;

    const Befehlszeile befehl = BefehlszeileAuswerten(argumente);
    m_lernProgramm = befehl.Lernen;
    if (befehl.Lernen) {
        m_boxVorLernen = meldungsBox();
        setMeldungsBox(&m_lernBox);
        v_StartePartie.clear();
        gv_lernen = 1;
        TTools::LernParameterLesen(befehl.Gewichte);
    } else {
        v_StartePartie = befehl.StartePartie;
        gv_lernen = 0;
    }
    TTools::LernErgebnis("DEBUG", snapshotOfGame());
    setAcceptDrops(true);

    vDateinamePartie.clear();
    gv_max_history = -1;
    StartFelderFarbeZuruec = -1;
    gv_Runde = 0;
    vPartiekopf = Partiekopf{};

    PThrAnalyse = nullptr;
    bKonfigGeaendert = false;
    StatusPanel(1)->clear();
    POptimierungText.clear();
    m_zufall.seed(QRandomGenerator::system()->generate());
    EngineRandom().Seed(ClockSeed());

    gv_cfg = gt_cfg_type{};
    FensterVorgaben();
    gv_cfg.Fehlermeldung.clear();

    if (!QFile::exists(configFilePath())) {
        if (!TTools::KonfigSchreiben()) {
            ::TraceEintrag("KonfigSchreiben: " + gv_cfg.Fehlermeldung);
        }
    } else {
        if (!TTools::KonfigLesen()) {
            // Written from the record, which keeps the lines read so far.
            TTools::KonfigSchreiben();
        }
        if (gv_cfg.version != QLatin1String(gc_KonfigVersion)) {
            if (GrenzeZuruecksetzen(VersionsNummer(gv_cfg.version))) {
                gv_cfg.GrenzeHochschal = 5000;
            }
            TTools::rewriteConfigIfExists();
        }
        QList<QRect> bildschirme;
        for (const QScreen* bildschirm : QGuiApplication::screens()) {
            bildschirme << bildschirm->geometry();
        }
        FensterPruefen(gv_cfg, bildschirme);
    }
    TraceLog::instanz().setDebug(gv_cfg.Debug);
    PHashTabelle = std::make_shared<HashTabelle>(gv_cfg.HashSize);

    MI_MenschUCI->setVisible(false);  // also PMI_MenschUCI
    if (gv_cfg.UCI_Laeuft) {
        if (EngineAusfuehrbar(gv_cfg.UCI_File_Name)) {
            MI_UCI->setText(gv_cfg.UCI_Name + ' ' + TFrmLgTexte::Text(802, "gegen") + ' ' +
                            TFrmLgTexte::Text(9531, "Tavrel"));
            MI_MenschUCI->setVisible(true);
        } else {
            bKonfigGeaendert = true;
            gv_cfg.UCI_Laeuft = false;
        }
    }

    vSchwierigkeit = gv_cfg.schwierigkeit;
    bPartieGesichert = true;
    PsetzeFigurErgebnis = 0;
    MI_Optimieren->setChecked(true);
    Schnappschuss1->setVisible(false);

    if (m_sprachfenster != nullptr) {
        m_sprachfenster->setHauptfenster(this);
        m_texteGeladen = m_sprachfenster->LadeTexte();
    } else {
        m_texteGeladen = TFrmLgTexte::LadeTexte();
        TexteSetzen();
    }

    if (gv_cfg.Eroeffnung) {
        TTools::BuchLaden();
        TTools::EcoLaden();
    }
    MI_Figurensatz1->setChecked(gv_cfg.Figurensatz == 1);
    MI_Figurensatz2->setChecked(gv_cfg.Figurensatz == 2);
    MI_MarkiereLetztenZug->setChecked(gv_cfg.MarkLetztenZug);
}

void TFormMain::FormShow() {
    if (isVisible()) {
        return;  // shown again while visible: nothing to start
    }
    if (PsetzeFigurErgebnis == 0) {
        move(gv_cfg.Fenster1_X, gv_cfg.Fenster1_Y);
        resize(gv_cfg.Fenster1_Breite, gv_cfg.Fenster1_Hoehe);
        GroessenAnpassen();
        show();
        MI_Mensch_faengt_anClick();
    } else {
        show();
        if (PsetzeFigurErgebnis == 2 || PsetzeFigurErgebnis == 3) {
            PspieltGegen = MI_MenschMensch->isChecked() ? Spielmodus::MenschGegenMensch : 0;
            gv_max_history = -1;
            StellungNeu(false);
            SpielInitialisieren();
            Meldung(false, true, TFrmLgTexte::Text(565, "Setze Figuren wurde ausgeführt"));
            PartiekopfNeu(false);
            PartiekopfEreignis(KopfEreignis::Gesetzt);
            const bool untenAmZug = PsetzeFigurErgebnis == 2;
            FobenAmZug = !untenAmZug;
            // A position imported with an en-passant square keeps it for the first move.
            vEPFeld = Form_SetzeFiguren != nullptr ? Form_SetzeFiguren->EPFeld : 0;
            vPartiekopf.FEN = TTools::FenSchreiben(
                gv_mensch_hat_weiss, untenAmZug, 0, gv_rochade_negK_offen, gv_rochade_negG_offen,
                gv_rochade_posK_offen, gv_rochade_posG_offen, untenAmZug == gv_mensch_hat_weiss, vEPFeld);
            if (untenAmZug || PspieltGegen == Spielmodus::MenschGegenMensch) {
                PStartMenschBerechnung = 2;
            } else {
                FStartComputerBerechnug = 2;
            }
            MI_MenschUCI->setChecked(false);  // also PMI_MenschUCI
            gv_rochade_pos_erledigt = true;
            gv_rochade_neg_erledigt = true;
            v_roch_posG_offen_vorh = gv_rochade_posG_offen;
            v_roch_posK_offen_vorh = gv_rochade_posK_offen;
            v_roch_negG_offen_vorh = gv_rochade_negG_offen;
            v_roch_negK_offen_vorh = gv_rochade_negK_offen;
            ProtokollZeile("  " + TTools::RochadeText(true));
            ProtokollZeile("  " + TTools::RochadeText(false));
        }
    }
    if (FormBrett != nullptr) {
        FormBrett->ZugAnzeigen(FobenAmZug);
    }
}

void TFormMain::MI_BeendenClick() {
    // An unsaved game is not lost without a word; learning mode has no one to ask, and an exit
    // under way is not asked about again.
    if (!m_endet && !m_lernProgramm && !LadenBestaetigt(603, "Programm beenden:")) {
        return;
    }
    if (analyseLaeuft() && PThrAnalyse != nullptr) {
        PThrAnalyse->Terminate();
        PTermAnalyseMain = true;
    }
    if (PFormFern && PFormFern->isVisible()) {
        if (auto* fern = qobject_cast<TFormFern*>(PFormFern.data())) {
            fern->BeimProgrammende();
        }
        PFormFern->close();
    }
    const QPoint brett =
        FormBrett != nullptr ? FormBrett->pos() : QPoint(gv_cfg.Fenster2_X, gv_cfg.Fenster2_Y);
    if (pos().x() != gv_cfg.Fenster1_X || pos().y() != gv_cfg.Fenster1_Y ||
        width() != gv_cfg.Fenster1_Breite || height() != gv_cfg.Fenster1_Hoehe ||
        brett.x() != gv_cfg.Fenster2_X || brett.y() != gv_cfg.Fenster2_Y || bKonfigGeaendert) {
        gv_cfg.Fenster1_X = pos().x();
        gv_cfg.Fenster1_Y = pos().y();
        gv_cfg.Fenster1_Breite = width();
        gv_cfg.Fenster1_Hoehe = height();
        gv_cfg.Fenster2_X = brett.x();
        gv_cfg.Fenster2_Y = brett.y();
        TTools::rewriteConfigIfExists();
    }
    // Every countdown but the termination: nothing is started or opened on the way out.
    FStartVorschlag = -1;
    PStartMenschBerechnung = -1;
    StartbewegeFigurMensch = -1;
    StartFelderFarbeZuruec = -1;
    FStartSpielSpeichern = -1;
    FStartSpielLaden = -1;
    FStartComputerBerechnug = -1;
    FStartSetzeFigur = -1;
    FStartFigurentausch = -1;
    FStartMarkStartZiel = -1;
    ZugAutoZurueck = false;
    ZugAutoVor = false;
    m_endet = true;
    Timer_ZugAuto->start();
    FStartTerminate = 3;
    LB_Meldungen->clear();
    QFont schrift = LB_Meldungen->font();
    schrift.setPixelSize(20 * 4 / 3);  // 20 points
    schrift.setBold(true);
    LB_Meldungen->setFont(schrift);
    ProtokollZeile("  Bye Bye");
}

void TFormMain::Beenden() {
    m_terminiert = true;
    Timer_ZugAuto->stop();
    // The windows go only after the analysis thread and its workers, and any mail poll, have
    // ended.
    AnalyseEndeAbwarten(5000);
    TThrEmpfangeMail::alleBeendet(5000);
    emit Programmende(0);
}

void TFormMain::closeEvent(QCloseEvent* ereignis) {
    if (m_terminiert) {
        ereignis->accept();
        return;
    }
    ereignis->ignore();
    if (!m_endet) {
        MI_BeendenClick();
    }
}
