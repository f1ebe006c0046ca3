#pragma once
// The program's windows in a fresh data folder, with the main window's ticks run by hand, the
// message boxes answered by the test and analysis threads that the test controls.

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "dialog_antwort.h"
#include "engine/thr_analyse.h"
#include "engine/zufall.h"
#include "model/konfig.h"
#include "model/meldung.h"
#include "model/meldungsbox.h"
#include "model/spielstand.h"
#include "model/spieltypen.h"
#include "model/texte.h"
#include "ui/board/formbrett.h"
#include "ui/common/programm.h"
#include "ui/language/frmlg.h"
#include "ui/mainwindow/formmain.h"

namespace formmain_test {

// Answers every box with a preset answer and keeps the texts.
class AntwortBox : public MeldungsBox {
public:
    BoxAntwort Zeige(BoxArt, BoxKnoepfe knoepfe, const QString& text) override {
        texte << text;
        if (knoepfe == BoxKnoepfe::Ok) {
            return BoxAntwort::Ok;
        }
        return antwort;
    }
    QStringList texte;
    BoxAntwort antwort = BoxAntwort::Abbruch;
};

// How the test's analysis threads behave.
struct Steuerung {
    std::atomic<bool> blockieren{false};     // wait for the stop request
    std::atomic<bool> halten{false};         // then (or at once) wait for the test's release
    std::atomic<bool> freigabe{false};       // the release
    std::atomic<int> beendet{0};             // threads whose run has returned
    std::function<void()> beimEnde;          // called by the thread as its run returns
    std::atomic<int> gestartet{0};           // threads started
    std::optional<AnalyseErgebnis> vorgabe;  // the result instead of the legal moves
    std::atomic<int> letzteStufe{-99};
    std::atomic<bool> scheitern{false};  // the analysis throws
};

class TestAnalyse : public TThrAnalyse {
public:
    TestAnalyse(const AnalyseAuftrag& auftrag, AnalyseEmpfaenger* empfaenger, QObject* fenster,
                std::shared_ptr<Steuerung> steuerung)
        : TThrAnalyse(auftrag, empfaenger, fenster), m_steuerung(std::move(steuerung)) {
        m_steuerung->letzteStufe.store(auftrag.Stufe);
    }

protected:
    void Analysiere(AnalyseErgebnis& ergebnis) override {
        if (m_steuerung->blockieren.load()) {
            while (!Terminated()) {
                QThread::msleep(2);
            }
        }
        if (m_steuerung->halten.load()) {
            // The limit only keeps a broken test from hanging.
            QElapsedTimer uhr;
            uhr.start();
            while (!m_steuerung->freigabe.load() && uhr.elapsed() < 60000) {
                QThread::msleep(2);
            }
        }
        if (m_steuerung->scheitern.load()) {
            throw std::runtime_error("kaputt");
        }
        if (m_steuerung->vorgabe) {
            const quint64 nummer = ergebnis.Nummer;
            ergebnis = *m_steuerung->vorgabe;
            ergebnis.Nummer = nummer;
            ergebnis.bfreund = m_auftrag.bfreund;
            return;
        }
        TThrAnalyse::Analysiere(ergebnis);
    }

    void run() override {
        TThrAnalyse::run();
        if (m_steuerung->beimEnde) {
            m_steuerung->beimEnde();
        }
        m_steuerung->beendet.fetch_add(1);
    }

private:
    std::shared_ptr<Steuerung> m_steuerung;
};

class FensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        qputenv("TAVREL_HOME", ordner.path().toLocal8Bit());
        setMeldungsBox(&box);
        // The game records' dialogs are cancelled unless the test answers them.
        dialog_test::alleAbbrechen();
        gv_cfg = gt_cfg_type{};
        gv_history.clear();
        gv_max_history = -1;
        gv_zaehler_history = 0;
        gv_Eroeffnungsbuch.clear();
        gv_lernen = 0;
        gv_mensch_hat_weiss = true;
        TFrmLgTexte::SetzeTexte({});
    }

    void TearDown() override {
        steuerung->freigabe = true;  // a held thread must not outlast a failed test
        programm.reset();
        setMeldungsBox(nullptr);
        setDialogBeantworter({});
        qunsetenv("TAVREL_HOME");
        gv_cfg = gt_cfg_type{};
        gv_history.clear();
        gv_max_history = -1;
        gv_zaehler_history = 0;
        gv_Eroeffnungsbuch.clear();
        gv_lernen = 0;
        TraceLog::instanz().setDebug(false);
        TFrmLgTexte::SetzeTexte({});
    }

    QString pfad(const QString& name) const { return QDir(ordner.path()).filePath(name); }

    // Writes a configuration file from the defaults, changed by the caller.
    template <class F>
    void konfiguriere(F aendern) {
        gv_cfg = gt_cfg_type{};
        gv_appl_path = QDir(ordner.path()).absolutePath() + '/';
        aendern(gv_cfg);
        ASSERT_TRUE(TTools::KonfigSchreiben());
        gv_cfg = gt_cfg_type{};
    }

    // Creates the five windows; with zeigen the main window is shown as the language window
    // would show it, which starts the first game.
    void starte(const QStringList& argumente = {}, bool zeigen = true) {
        programm = std::make_unique<Programm>(argumente);
        // The start seeds the engine's chance from the clock; a test runs reproducibly.
        EngineRandom().Seed(0);
        programm->FrmLg->Timer1->stop();
        fenster = programm->FormMain.get();
        fenster->setTicksVonHand(true);
        auto s = steuerung;
        fenster->AnalyseFabrik = [s](const AnalyseAuftrag& auftrag, AnalyseEmpfaenger* empfaenger,
                                     QObject* objekt) -> TThrAnalyse* {
            s->gestartet.fetch_add(1);
            return new TestAnalyse(auftrag, empfaenger, objekt, s);
        };
        if (zeigen) {
            fenster->FormShow();
        }
    }

    void ticks(int anzahl) {
        for (int i = 0; i < anzahl; ++i) {
            fenster->Timer_ZugAutoTimer();
        }
    }

    // Releases a held thread at the next event processing, which is the program's own next
    // wait when the test runs the ticks by hand.
    void freigabeBeimWarten() {
        auto s = steuerung;
        QTimer::singleShot(0, [s] { s->freigabe = true; });
    }

    // Lets a running analysis hand its result over and end.
    void analyseAbwarten() { ASSERT_TRUE(fenster->AnalyseEndeAbwarten(5000)); }

    // Marks the trace; spur() gives the traced texts after the mark, oldest first.
    void marke() { TraceEintrag(QStringLiteral("--- test mark %1").arg(++m_marke)); }
    QStringList spur() const {
        const QStringList ring = TraceLog::instanz().kopie();
        const QString zeichen = QStringLiteral("--- test mark %1").arg(m_marke);
        QStringList texte;
        for (const QString& zeile : ring) {
            const QString text = zeile.section(' ', 1);
            if (text == zeichen) {
                break;
            }
            texte.prepend(text);
        }
        return texte;
    }
    int spurZahl(const QString& text) const { return static_cast<int>(spur().count(text)); }

    QStringList protokoll() const {
        QStringList zeilen;
        for (int i = 0; i < fenster->LB_Meldungen->count(); ++i) {
            zeilen << fenster->LB_Meldungen->item(i)->text();
        }
        return zeilen;
    }

    QTemporaryDir ordner;
    AntwortBox box;
    std::shared_ptr<Steuerung> steuerung = std::make_shared<Steuerung>();
    std::unique_ptr<Programm> programm;
    TFormMain* fenster = nullptr;

private:
    int m_marke = 0;
};

}  // namespace formmain_test
