#pragma once
// The windows of the program on Qt's offscreen platform with a fresh data folder, a scheduler
// ticked by the test, clicks on the board and the check of a game by chess.js.

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "dialog_antwort.h"
#include "engine/zufall.h"
#include "model/datenordner.h"
#include "model/fen.h"
#include "model/konfig.h"
#include "model/meldungsbox.h"
#include "model/notation.h"
#include "model/spielstand.h"
#include "model/spieltypen.h"
#include "model/texte.h"
#include "ui/board/brettregeln.h"
#include "ui/board/formbrett.h"
#include "ui/language/frmlg.h"
#include "ui/mainwindow/formmain.h"
#include "ui/setup/form_setzefiguren.h"

namespace spiel_test {

// Answers every box with Ok or Yes (No when asked to) and records its text; a hook may act first
// (a test answering a dialog of its own).
class AntwortBox : public MeldungsBox {
public:
    BoxAntwort Zeige(BoxArt, BoxKnoepfe knoepfe, const QString& text) override {
        texte << text;
        if (knoepfe == BoxKnoepfe::JaNein && antwortNein) {
            return BoxAntwort::Nein;
        }
        if (knoepfe == BoxKnoepfe::JaAbbruch && antwortAbbruch) {
            return BoxAntwort::Abbruch;
        }
        if (knoepfe == BoxKnoepfe::JaAbbruch || knoepfe == BoxKnoepfe::JaNein) {
            return BoxAntwort::Ja;
        }
        return BoxAntwort::Ok;
    }
    QStringList texte;
    bool antwortNein = false;     // a Yes/No question is answered No
    bool antwortAbbruch = false;  // a Yes/Abort question is answered Abort
};

// The display square of a square name ("e2") in the orientation.
inline int feld(const QString& name, bool weissUnten) {
    int f = -1;
    TTools::FeldNummer(name, f);
    return weissUnten ? f : 119 - f;
}

// "e2e4" (and "e7e8q") of a history entry.
inline QString uciZug(const HistoryEintrag& e, bool weissUnten) {
    QString zug =
        TTools::FeldName(e.Von, weissUnten).toLower() + TTools::FeldName(e.Nach, weissUnten).toLower();
    if (e.Status & ST_WANDLUNG) {
        switch (e.WandlungsFigur) {
            case TURM:
                zug += 'r';
                break;
            case LAEUFER:
                zug += 'b';
                break;
            case SPRINGER:
                zug += 'n';
                break;
            default:
                zug += 'q';
                break;
        }
    }
    return zug;
}

// chess.js's verdict on the moves, from the start position or from the FEN.
inline QJsonObject schachJsPruefung(const QStringList& zuege, const QString& fen = QString()) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("partie.json");
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly)) {
        return {};
    }
    QJsonObject partie;
    partie["moves"] = QJsonArray::fromStringList(zuege);
    if (!fen.isEmpty()) {
        partie["fen"] = fen;
    }
    f.write(QJsonDocument(partie).toJson());
    f.close();
    QProcess node;
    node.setWorkingDirectory(QStringLiteral(TAVREL_SOURCE_DIR) + "/tests/oracle");
    node.start("node", {"check-game.mjs", datei});
    if (!node.waitForFinished(60000)) {
        return {};
    }
    return QJsonDocument::fromJson(node.readAllStandardOutput()).object();
}

class BrettSpielTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        qputenv("TAVREL_HOME", ordner.path().toLocal8Bit());
        ASSERT_TRUE(setupDataFolder());
        setMeldungsBox(&box);
        // The game records' dialogs are cancelled unless the test answers them.
        dialog_test::alleAbbrechen();
        gv_cfg = gt_cfg_type{};
        gv_cfg.Sprache = "German";
        gv_cfg.NameMensch = "Anna";
        gv_cfg.schwierigkeit = 1;
        gv_cfg.Zufall = 0;
        gv_cfg.MultiThread = 2;
        gv_cfg.HashSize = 30;
        konfigurieren(gv_cfg);
        ASSERT_TRUE(TTools::KonfigSchreiben());
        sprache = std::make_unique<TFrmLg>();
        brett = std::make_unique<TFormBrett>();
        setzen = std::make_unique<TForm_SetzeFiguren>();
        haupt = std::make_unique<TFormMain>(sprache.get());
        // The start seeds the engine's chance from the clock; a test runs reproducibly.
        EngineRandom().Seed(0);
        ASSERT_TRUE(haupt->TexteGeladen());
        haupt->setTicksVonHand(true);
    }
    void TearDown() override {
        haupt.reset();
        setzen.reset();
        brett.reset();
        sprache.reset();
        setMeldungsBox(nullptr);
        setDialogBeantworter({});
        qunsetenv("TAVREL_HOME");
        gv_cfg = gt_cfg_type{};
        TFrmLgTexte::SetzeTexte({});
    }
    // Settings of a test before the windows are made.
    virtual void konfigurieren(gt_cfg_type&) {}

    // A new game; the person plays white (at the bottom) or black; modus 4: two persons.
    void neuesSpiel(bool menschHatWeiss, int modus = 0) {
        haupt->PspieltGegen = modus;
        haupt->show();
        if (menschHatWeiss) {
            haupt->MI_Mensch_faengt_anClick();
        } else {
            haupt->MI_Computer_faengt_anClick();
        }
    }

    // One scheduler tick; a calculation that it starts runs to its end, and an animation of the
    // computer's move is shown at once (unless the test watches it).
    void takt() {
        haupt->Timer_ZugAutoTimer();
        ASSERT_TRUE(haupt->AnalyseEndeAbwarten(300000));
        if (animationAbschliessen && haupt->AnimationLaeuft()) {
            haupt->AnimationAbschliessen();
        }
        QCoreApplication::processEvents();
    }

    // Ticks until the board takes a move or the game has ended; false after too many ticks.
    bool warteAufZug(int takte = 40) {
        for (int i = 0; i < takte; ++i) {
            if (haupt->PSpielEnde) {
                return true;
            }
            if (brett->PBrettMausAktiv && Brett::ListenEnde(brett->ErlaubteZuege) > 0 &&
                !haupt->analyseLaeuft() && haupt->StartbewegeFigurMensch < 0) {
                return true;
            }
            takt();
        }
        return false;
    }

    // A click on the board at the middle of the square (any button), as the person makes it.
    void klicke(int feld, Qt::MouseButton knopf = Qt::LeftButton) {
        const QPointF punkt = Brett::FeldRechteck(feld).center();
        QMouseEvent druck(QEvent::MouseButtonPress, punkt, brett->mapToGlobal(punkt), knopf, knopf,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(brett.get(), &druck);
        QMouseEvent los(QEvent::MouseButtonRelease, punkt, brett->mapToGlobal(punkt), knopf, Qt::NoButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(brett.get(), &los);
    }

    // The person's move by square names: waits for the list, clicks both squares and ticks
    // until the move is made.
    void ziehe(const QString& zug) {
        ASSERT_TRUE(warteAufZug()) << zug.toStdString();
        ASSERT_FALSE(haupt->PSpielEnde) << zug.toStdString();
        const int vorher = gv_zaehler_history;
        klicke(feld(zug.left(2), gv_mensch_hat_weiss));
        klicke(feld(zug.mid(2, 2), gv_mensch_hat_weiss));
        ASSERT_EQ(haupt->StartbewegeFigurMensch, 2) << zug.toStdString();
        for (int i = 0; i < 10 && gv_zaehler_history == vorher; ++i) {
            takt();
        }
        ASSERT_EQ(gv_zaehler_history, vorher + 1) << zug.toStdString();
    }

    // The game's moves as chess.js writes them.
    QStringList partieZuege() const {
        QStringList zuege;
        for (int i = 0; i < gv_zaehler_history && i < static_cast<int>(gv_history.size()); ++i) {
            if (gv_history[i].Von > 0) {
                zuege << uciZug(gv_history[i], gv_mensch_hat_weiss);
            }
        }
        return zuege;
    }

    // Every half-move has its protocol line, naming its two squares.
    void protokollPasstZurHistorie() const {
        for (int i = 0; i < gv_zaehler_history && i < static_cast<int>(gv_history.size()); ++i) {
            const HistoryEintrag& e = gv_history[i];
            if (e.Von == 0) {
                continue;
            }
            ASSERT_LT(i, static_cast<int>(haupt->vProtokollIndex.size()));
            const int zeile = haupt->vProtokollIndex[i];
            ASSERT_GE(zeile, 0);
            ASSERT_LT(zeile, haupt->LB_Meldungen->count());
            const QString text = haupt->LB_Meldungen->item(zeile)->text();
            const QString von = TTools::FeldName(e.Von, gv_mensch_hat_weiss);
            const QString nach = TTools::FeldName(e.Nach, gv_mensch_hat_weiss);
            EXPECT_TRUE(text.contains(von + '-' + nach) || text.contains(von + 'x' + nach))
                << i << ": " << text.toStdString();
            EXPECT_TRUE(text.startsWith(TTools::IntToStrRechts(i / 2 + 1, 2) + ' ')) << text.toStdString();
            if (i > 0) {
                EXPECT_GT(zeile, haupt->vProtokollIndex[i - 1]);
            }
        }
    }

    // The position on the board is chess.js's after the same moves.
    void stellungWieSchachJs(const QJsonObject& urteil) const {
        const QString fen =
            TTools::FenSchreiben(gv_Stellung, gv_mensch_hat_weiss, true, 0, false, false, false, false, true);
        EXPECT_EQ(fen.section(' ', 0, 0).toStdString(),
                  urteil["fen"].toString().section(' ', 0, 0).toStdString());
    }

    QTemporaryDir ordner;
    AntwortBox box;
    std::unique_ptr<TFrmLg> sprache;
    std::unique_ptr<TFormBrett> brett;
    std::unique_ptr<TForm_SetzeFiguren> setzen;
    std::unique_ptr<TFormMain> haupt;
    bool animationAbschliessen = true;
};

}  // namespace spiel_test
