// Saving and loading games from the main window: real files in the test's data folder, the
// saved text read back by chess.js, the loaded game compared with the one saved, the game list
// for files of several games, and damaged or missing files.

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QUrl>

#include "dialog_antwort.h"
#include "records/pgn_nachspielen.h"
#include "spiel_fixture.h"
#include "ui/board/form_wandlung.h"
#include "ui/mainwindow/anzeigeregeln.h"
#include "ui/records/form_pgn_auswahl.h"
#include "ui/records/form_pgn_speichern.h"
#include "ui/records/partieregeln.h"

namespace {

using dialog_test::beantworte;
using dialog_test::DateiAntwort;
using spiel_test::BrettSpielTest;

// chess.js's reading of a PGN file (tests/oracle/check-pgn.mjs).
QJsonArray schachJsPartien(const QString& datei) {
    QProcess node;
    node.setWorkingDirectory(QStringLiteral(TAVREL_SOURCE_DIR) + "/tests/oracle");
    node.start("node", {"check-pgn.mjs", datei});
    if (!node.waitForFinished(60000)) {
        return {};
    }
    return QJsonDocument::fromJson(node.readAllStandardOutput()).object()["games"].toArray();
}

QByteArray inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Castling, en passant and a promotion with capture, in a game of two persons.
const QStringList kZuege = {"e2e4", "d7d5", "e4e5", "f7f5", "e5f6", "g8h6", "f6g7", "e7e6",
                            "g7h8", "d8e7", "g1f3", "b8c6", "f1b5", "c8d7", "e1g1", "e8c8"};

class PartieSpeichernTest : public BrettSpielTest {
protected:
    QString schnell() const { return TFormMain::Schnellspeicherdatei(); }

    // Plays the moves in a game of two persons (each promotion a queen).
    void spieleZuege(const QStringList& zuege) {
        neuesSpiel(true, Spielmodus::MenschGegenMensch);
        for (const QString& zug : zuege) {
            ziehe(zug);
        }
        ASSERT_TRUE(warteAufZug());
    }

    // Ticks until the scheduler has run the save or the load.
    void taktBis(const int& countdown) {
        for (int i = 0; i < 10 && countdown > 0; ++i) {
            takt();
        }
        takt();
    }

    // Quick save with the tag dialog answered by aendern (then OK).
    void schnellSpeichern(std::function<void(TForm_PGN_Speichern&)> aendern = {}) {
        auto gezeigt = beantworte<TForm_PGN_Speichern>([aendern](TForm_PGN_Speichern& d) {
            if (aendern) {
                aendern(d);
            }
            d.BitBtn_Speichern->click();
        });
        haupt->SpielspeichernschnellS1Click();
        taktBis(haupt->FStartSpielSpeichern);
        EXPECT_EQ(*gezeigt, 1);
    }

    void schnellLaden() {
        haupt->Spielladenschnell1Click();
        taktBis(haupt->FStartSpielLaden);
    }

    void dateiLaden(const QString& pfad) {
        haupt->vDateinamePartie = pfad;
        haupt->Spielladen();
    }

    QString datei(const QString& name, const QByteArray& bytes) {
        const QString pfad = QDir(ordner.path()).filePath(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return pfad;
    }

    QStringList protokoll() const {
        QStringList z;
        for (int i = 0; i < haupt->LB_Meldungen->count(); ++i) {
            z << haupt->LB_Meldungen->item(i)->text();
        }
        return z;
    }
};

TEST_F(PartieSpeichernTest, SavedGameReadsBackInChessJsAndLoadsToTheSameGame) {
    dialog_test::beantworteSpaeter<TForm_Wandlung>([](TForm_Wandlung& d) { d.BB_ws_Dame->click(); });
    spieleZuege(kZuege);
    const Stellung stellung = gv_Stellung;
    const typ_history history(gv_history.begin(), gv_history.begin() + gv_max_history + 1);
    EXPECT_FALSE(QFile::exists(schnell()));

    schnellSpeichern([](TForm_PGN_Speichern& d) {
        d.Edit_Event->setText("Rundreise");
        d.Edit_Elo_weiss->setText("1850");
        d.DateTimePicker1->setDate(QDate(2025, 6, 7));
    });
    ASSERT_TRUE(QFile::exists(schnell()));
    EXPECT_TRUE(haupt->bPartieGesichert);
    EXPECT_TRUE(haupt->Spielladenschnell1->isEnabled());
    EXPECT_TRUE(protokoll().contains("Partie gespeichert:"));
    EXPECT_EQ(haupt->vPartiekopf.Ereignis.text(), "Rundreise");

    const QJsonArray partien = schachJsPartien(schnell());
    ASSERT_EQ(partien.size(), 1);
    const QJsonObject p = partien[0].toObject();
    ASSERT_TRUE(p["ok"].toBool()) << p["error"].toString().toStdString();
    QStringList gelesen;
    for (const auto& z : p["moves"].toArray()) {
        gelesen << z.toString();
    }
    QStringList erwartet = kZuege;
    erwartet[8] = "g7h8q";
    EXPECT_EQ(gelesen, erwartet);
    EXPECT_EQ(p["headers"].toObject()["Event"].toString(), "Rundreise");
    EXPECT_EQ(p["headers"].toObject()["WhiteElo"].toString(), "1850");
    EXPECT_EQ(p["headers"].toObject()["Date"].toString(), "2025.06.07");
    EXPECT_EQ(
        p["fen"].toString().section(' ', 0, 0),
        TTools::FenSchreiben(stellung, true, true, 0, false, false, false, false, true).section(' ', 0, 0));

    // A new game, then the quick load brings the saved one back.
    haupt->MI_StartClick();
    ASSERT_EQ(gv_max_history, -1);
    schnellLaden();
    ASSERT_EQ(gv_max_history, history.size() - 1);
    EXPECT_EQ(gv_zaehler_history, 0);
    EXPECT_TRUE(gv_mensch_hat_weiss);
    for (size_t i = 0; i < history.size(); ++i) {
        const HistoryEintrag& a = history[i];
        const HistoryEintrag& b = gv_history[i];
        EXPECT_EQ(std::tie(a.Von, a.Nach, a.Geschlagen, a.Unten, a.WandlungsFigur, a.Figur),
                  std::tie(b.Von, b.Nach, b.Geschlagen, b.Unten, b.WandlungsFigur, b.Figur))
            << i;
        EXPECT_EQ(a.Status & (ST_SCHACH | ST_WANDLUNG | ST_ROCHADE | ST_EN_PASSANT),
                  b.Status & (ST_SCHACH | ST_WANDLUNG | ST_ROCHADE | ST_EN_PASSANT))
            << i;
    }
    EXPECT_TRUE(gv_Stellung == gc_Grundstellung);
    const EndStellung ende =
        playRecordedMoves(gc_Grundstellung, false, {true, true, true, true, false, false}, true);
    EXPECT_TRUE(ende.stellung == stellung);
    const QStringList z = protokoll();
    ASSERT_GE(z.size(), 6);
    EXPECT_EQ(z[0], "Partie geladen:");
    EXPECT_TRUE(z.contains("Ereignis      : Rundreise"));
    EXPECT_TRUE(z.contains(QString::fromUtf8("ELO Weiß      : 1850")));
    EXPECT_TRUE(z.contains(QString::fromUtf8("Zahl Züge     : 8")));
    EXPECT_TRUE(z.contains(QString::fromUtf8("Datum Partie  : 07.06.2025")));
    EXPECT_EQ(haupt->EditMeldung->text(), "Mit Pfeil-buttons oder -tasten navigieren");
    EXPECT_EQ(haupt->windowTitle(), TTools::PfadKurz(schnell(), 26));
    EXPECT_GE(haupt->PStartMenschBerechnung, 1);

    // Stepping to the end gives the saved position back.
    haupt->AndasEnde1Click();
    for (int i = 0; i < 40 && haupt->ZugAutoVor; ++i) {
        takt();
    }
    EXPECT_EQ(gv_zaehler_history, static_cast<int>(history.size()));
    EXPECT_TRUE(gv_Stellung == stellung);

    // A new game is no longer the file's: the caption forgets its name.
    haupt->MI_StartClick();
    EXPECT_EQ(haupt->windowTitle(), "Tavrel 3.49");
}

// The header names the level and the language in force, also when they change after the new
// game, until the person edits a tag in the dialog; what the person left alone still follows.
TEST_F(PartieSpeichernTest, TheHeaderFollowsLevelAndLanguageUntilThePersonEditsIt) {
    neuesSpiel(true);
    ASSERT_TRUE(warteAufZug());
    haupt->MI_EinfachClick();
    ziehe("e2e4");
    ASSERT_TRUE(warteAufZug());
    QString gezeigt;
    schnellSpeichern([&gezeigt](TForm_PGN_Speichern& d) { gezeigt = d.Edit_Event->text(); });
    EXPECT_EQ(gezeigt.toStdString(), "Anna gegen Tavrel Einfach 3.49");
    const QString text = QString::fromLatin1(inhalt(schnell()));
    EXPECT_TRUE(text.contains("[Event \"Anna gegen Tavrel Einfach 3.49\"]")) << text.toStdString();
    EXPECT_TRUE(text.contains("[Black \"Tavrel Einfach 3.49\"]")) << text.toStdString();

    // English from the language window: the tag dialog shows the English texts.
    sprache->BitBtn_EnglishClick();
    EXPECT_EQ(haupt->vPartiekopf.Ereignis.text().toStdString(), "Anna against Tavrel Easy 3.49");
    EXPECT_EQ(haupt->vPartiekopf.NameWeiss.text().toStdString(), "Anna");
    EXPECT_EQ(haupt->vPartiekopf.NameSchwarz.text().toStdString(), "Tavrel Easy 3.49");

    // The person names the event; the level's name goes on following in the players' tags.
    ziehe("d2d4");
    ASSERT_TRUE(warteAufZug());
    schnellSpeichern([](TForm_PGN_Speichern& d) { d.Edit_Event->setText("Club evening"); });
    haupt->MI_SchwerClick();
    EXPECT_EQ(haupt->vPartiekopf.Ereignis.text().toStdString(), "Club evening");
    EXPECT_EQ(haupt->vPartiekopf.NameSchwarz.text().toStdString(), "Tavrel Hard 3.49");
    haupt->MI_SehrEinfachClick();
}

TEST_F(PartieSpeichernTest, ThreeQuickSavesMakeOneFileOfThreeGamesChosenFromTheList) {
    spieleZuege({"e2e4", "e7e5"});
    schnellSpeichern([](TForm_PGN_Speichern& d) { d.Edit_Event->setText("Eins"); });
    // Saved right after a move: the save's stop cancels the calculation of the next side's
    // moves, which the save then starts again.
    ziehe("g1f3");
    schnellSpeichern([](TForm_PGN_Speichern& d) { d.Edit_Event->setText("Zwei"); });
    ziehe("b8c6");
    schnellSpeichern([](TForm_PGN_Speichern& d) {
        d.Edit_Event->setText("Drei");
        d.Edit_Name_Weiss->setText("Tavrel");
    });
    const QByteArray text = inhalt(schnell());
    EXPECT_EQ(text.count("[Event "), 3);
    EXPECT_EQ(text.count("\r\n\r\n\r\n[Event "), 2);
    EXPECT_EQ(schachJsPartien(schnell()).size(), 3);

    // Cancelling the list loads nothing and leaves the protocol as it was.
    const QStringList vorher = protokoll();
    const int maxVorher = gv_max_history;
    auto abbruch = beantworte<TForm_PGN_Auswahl>([](TForm_PGN_Auswahl& d) {
        EXPECT_EQ(d.StringGrid1->rowCount(), 3);
        d.BitBtn_Abbruch->click();
    });
    schnellLaden();
    EXPECT_EQ(*abbruch, 1);
    EXPECT_EQ(protokoll(), vorher);
    EXPECT_EQ(gv_max_history, maxVorher);
    EXPECT_TRUE(haupt->vPartieliste.empty());

    // The second game, white below as the box says.
    auto zwei = beantworte<TForm_PGN_Auswahl>([](TForm_PGN_Auswahl& d) {
        EXPECT_EQ(d.Lbl_Dateiname->text(), "Dateiname: " + TFormMain::Schnellspeicherdatei());
        EXPECT_EQ(d.StringGrid1->item(1, 9)->text(), "Zwei");
        d.StringGrid1->setCurrentCell(1, 0);
        EXPECT_TRUE(d.CB_WS_unten->isChecked());
        d.BitBtn_Fertig->click();
    });
    schnellLaden();
    EXPECT_EQ(*zwei, 1);
    EXPECT_EQ(gv_max_history, 2);
    EXPECT_TRUE(gv_mensch_hat_weiss);
    EXPECT_EQ(haupt->vPartiekopf.Ereignis.text(), "Zwei");
    EXPECT_TRUE(protokoll().contains("Partie Nummer : 2"));

    // The third game's White is the system: the box is unticked and the board turns.
    auto drei = beantworte<TForm_PGN_Auswahl>([](TForm_PGN_Auswahl& d) {
        d.StringGrid1->setCurrentCell(2, 0);
        EXPECT_FALSE(d.CB_WS_unten->isChecked());
        d.BitBtn_Fertig->click();
    });
    schnellLaden();
    EXPECT_EQ(*drei, 1);
    EXPECT_EQ(gv_max_history, 3);
    EXPECT_FALSE(gv_mensch_hat_weiss);
    EXPECT_EQ(haupt->vPartiekopf.Ereignis.text(), "Drei");
}

TEST_F(PartieSpeichernTest, SaveDialogRefusesANameThatIsNoPgnFile) {
    spieleZuege({"e2e4"});
    DateiAntwort dateien;
    const QString txt = QDir(ordner.path()).filePath("partie.txt");
    const QString inPgnOrdner = QDir(ordner.path()).filePath("a.pgn.d/partie.txt");
    for (const QString& name : {txt, inPgnOrdner}) {
        box.texte.clear();
        dateien.antworten = {name};
        haupt->Spielspeichern1Click();
        EXPECT_LE(haupt->FStartSpielSpeichern, 0);
        EXPECT_EQ(protokoll().last(), QString::fromUtf8("   Nicht gespeichert!"));
        EXPECT_EQ(box.texte, QStringList{"Bitte einen Dateinamen mit der Erweiterung \"PGN\" verwenden."});
        takt();
        EXPECT_FALSE(QFile::exists(name));
    }
    ASSERT_FALSE(dateien.auftraege.isEmpty());
    EXPECT_TRUE(dateien.auftraege[0].Speichern);
    EXPECT_EQ(dateien.auftraege[0].Vorgabe, schnell());

    // A PGN name is saved there.
    const QString pgn = QDir(ordner.path()).filePath("Meine.PGN");
    dateien.antworten = {pgn};
    auto gezeigt =
        beantworte<TForm_PGN_Speichern>([](TForm_PGN_Speichern& d) { d.BitBtn_Speichern->click(); });
    haupt->Spielspeichern1Click();
    EXPECT_EQ(haupt->FStartSpielSpeichern, 2);
    taktBis(haupt->FStartSpielSpeichern);
    EXPECT_EQ(*gezeigt, 1);
    EXPECT_TRUE(inhalt(pgn).contains("1. e4 "));
    // Not the quick-save file: quick load stays off.
    EXPECT_FALSE(haupt->Spielladenschnell1->isEnabled());
}

TEST_F(PartieSpeichernTest, CancelledTagDialogOrFailedAppendSavesNothing) {
    spieleZuege({"e2e4"});
    auto abbruch = beantworte<TForm_PGN_Speichern>([](TForm_PGN_Speichern& d) { d.BitBtn_Abbruch->click(); });
    const QStringList vorher = protokoll();
    haupt->SpielspeichernschnellS1Click();
    taktBis(haupt->FStartSpielSpeichern);
    EXPECT_EQ(*abbruch, 1);
    EXPECT_FALSE(QFile::exists(schnell()));
    EXPECT_EQ(haupt->EditMeldung->text(), "Partie wurde nicht gespeichert!");
    EXPECT_EQ(protokoll(), vorher);
    EXPECT_FALSE(haupt->bPartieGesichert);

    // A folder in place of the file: the append fails and reports it.
    ASSERT_TRUE(QDir(ordner.path()).mkdir("Tavrel.pgn"));
    schnellSpeichern();
    EXPECT_FALSE(haupt->bPartieGesichert);
    EXPECT_FALSE(haupt->Spielladenschnell1->isEnabled());
    EXPECT_EQ(haupt->EditMeldung->text(), "Partie wurde nicht gespeichert!");
    bool gemeldet = false;
    for (const QString& z : protokoll()) {
        gemeldet |= z.startsWith("120 ");
    }
    EXPECT_TRUE(gemeldet);
}

TEST_F(PartieSpeichernTest, LoadedGameReportsEachCastlingChangeAfterItsHalfMove) {
    neuesSpiel(true, Spielmodus::MenschGegenMensch);
    struct Fall {
        const char* name;
        QByteArray text;
        std::vector<std::pair<int, const char*>> zeilen;  // half-move, the castling line after it
    };
    const Fall faelle[] = {
        {"both sides castle",
         "\r\n1. e4 e5 2. Nf3 Nf6 3. Bc4 Bc5 4. O-O O-O 5. d3 *\r\n",
         {{6, "  Rochaden weiß gesperrt"}, {7, "  Rochaden schwarz gesperrt"}}},
        {"a rook taken on its corner",
         "\r\n1. g3 e5 2. Bg2 d6 3. Bxb7 Nc6 4. Bxa8 Bd7 *\r\n",
         {{6, "  Nur noch Rochade klein schwarz offen"}}},
        {"a game from a position reports none",
         "[FEN \"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1\"]\r\n\r\n1. O-O O-O-O 2. Kg2 *\r\n",
         {}},
    };
    for (const Fall& f : faelle) {
        haupt->bPartieGesichert = true;
        dateiLaden(datei("rochade.pgn", f.text));
        ASSERT_GE(gv_max_history, 2) << f.name;
        const QStringList zeilen = protokoll();
        QStringList rochaden;
        for (const QString& z : zeilen) {
            if (z.startsWith("  Rochaden") || z.startsWith("  Nur noch")) {
                rochaden << z;
            }
        }
        // The header of a game from a position names both sides' state; no move line adds one.
        const qsizetype kopf = QString(f.text).contains("FEN") ? 2 : 0;
        EXPECT_EQ(rochaden.size(), kopf + static_cast<qsizetype>(f.zeilen.size())) << f.name;
        for (const auto& [halbzug, text] : f.zeilen) {
            const int zeile = haupt->vProtokollIndex[halbzug];
            ASSERT_LT(zeile + 1, zeilen.size()) << f.name;
            EXPECT_EQ(zeilen[zeile + 1].toStdString(), text) << f.name << " after " << halbzug;
        }
    }
}

TEST_F(PartieSpeichernTest, LoadedGameDecidesWhoMoves) {
    neuesSpiel(true, Spielmodus::MenschGegenMensch);
    const QByteArray kopf = "[Event \"E\"]\r\n[White \"Anna\"]\r\n[Black \"Bert\"]\r\n";
    struct Fall {
        const char* name;
        QByteArray text;
        int maxHistory;
        int zaehler;
        bool weissUnten;
        int startComputer;  // -1: the person's moves are computed
    };
    const Fall faelle[] = {
        {"FEN, black to move, no moves", kopf + "[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 1\"]\r\n\r\n*\r\n", -1,
         0, true, 2},
        {"FEN, white to move, no moves", kopf + "[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1\"]\r\n\r\n*\r\n", -1,
         0, true, -1},
        {"one half-move is shown made", kopf + "\r\n1. e4 *\r\n", 0, 1, true, -1},
        {"more half-moves: the start", kopf + "\r\n1. e4 e5 2. Nf3 *\r\n", 2, 0, true, -1},
        {"the system had white", "[White \"Tavrel 3 3.49\"]\r\n[Black \"Anna\"]\r\n\r\n1. e4 e5 2. Nf3 *\r\n",
         2, 0, false, -1},
    };
    for (const Fall& f : faelle) {
        haupt->bPartieGesichert = true;
        dateiLaden(datei("eins.pgn", f.text));
        EXPECT_EQ(gv_max_history, f.maxHistory) << f.name;
        EXPECT_EQ(gv_mensch_hat_weiss, f.weissUnten) << f.name;
        if (f.weissUnten) {
            EXPECT_EQ(gv_zaehler_history, f.zaehler) << f.name;
        }
        if (f.startComputer == 2) {
            EXPECT_EQ(haupt->FStartComputerBerechnug, 2) << f.name;
        } else {
            EXPECT_LT(haupt->FStartComputerBerechnug, 0) << f.name;
            EXPECT_EQ(haupt->PStartMenschBerechnung, 2) << f.name;
        }
        EXPECT_TRUE(haupt->vPartieliste.empty()) << f.name;
        EXPECT_EQ(protokoll().value(0), "Partie geladen:") << f.name;
        haupt->FStartComputerBerechnug = -1;
        haupt->PStartMenschBerechnung = -1;
    }
}

TEST_F(PartieSpeichernTest, DamagedOrMissingFilesLeaveTheGame) {
    spieleZuege({"e2e4", "e7e5"});
    const typ_history history = gv_history;
    const int maxHistory = gv_max_history;
    const Stellung stellung = gv_Stellung;
    struct Fall {
        const char* name;
        QString pfad;
        QString meldung;  // the start of the message line
    };
    const Fall faelle[] = {
        {"missing", QDir(ordner.path()).filePath("fehlt.pgn"), "fehlt.pgn nicht gefunden"},
        {"no PGN name", datei("partie.txt", "1. e4 *\r\n"), "200 "},
        {"bad FEN", datei("fen.pgn", "[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\r\n\r\n*\r\n"), "170 "},
        {"empty file", datei("leer.pgn", ""), "leer.pgn keine Partie"},
        {"binary", datei("bin.pgn", QByteArray("\x00\x01\x02\xff\xfe[\x00\"]", 10)), ""},
    };
    for (const Fall& f : faelle) {
        dateiLaden(f.pfad);
        EXPECT_EQ(gv_max_history, maxHistory) << f.name;
        ASSERT_GE(gv_history.size(), 2u) << f.name;
        for (int i = 0; i <= maxHistory; ++i) {
            EXPECT_EQ(std::tie(gv_history[i].Von, gv_history[i].Nach),
                      std::tie(history[i].Von, history[i].Nach))
                << f.name;
        }
        EXPECT_TRUE(gv_Stellung == stellung) << f.name;
        EXPECT_TRUE(gv_mensch_hat_weiss) << f.name;
        EXPECT_TRUE(haupt->vPartieliste.empty()) << f.name;
        EXPECT_TRUE(haupt->EditMeldung->text().contains(f.meldung))
            << f.name << ": " << haupt->EditMeldung->text().toStdString();
    }
}

TEST_F(PartieSpeichernTest, MoveThatDoesNotFitKeepsTheMovesBefore) {
    neuesSpiel(true, Spielmodus::MenschGegenMensch);
    dateiLaden(datei("kaputt.pgn", "[Event \"K\"]\r\n\r\n1. e4 e5 2. Nf3 Ke3 3. d4 *\r\n"));
    EXPECT_EQ(gv_max_history, 2);
    EXPECT_TRUE(haupt->EditMeldung->text().contains("Syntaxf.Halbzug: 3"))
        << haupt->EditMeldung->text().toStdString();
    EXPECT_EQ(gv_zaehler_history, 0);
}

TEST_F(PartieSpeichernTest, LoadCommandsAskBeforeAnUnsavedGameGoes) {
    spieleZuege({"e2e4"});
    schnellSpeichern();
    ziehe("e7e5");
    ASSERT_TRUE(warteAufZug());
    ASSERT_FALSE(haupt->bPartieGesichert);
    DateiAntwort dateien;
    dateien.antworten = {schnell()};
    box.texte.clear();
    haupt->Spielladen1Click();
    ASSERT_EQ(box.texte.size(), 1);
    EXPECT_TRUE(
        box.texte[0].startsWith("Neue Partie laden:\rSie haben Ihr laufendes Spiel nicht gespeichert!"));
    EXPECT_EQ(dateien.auftraege.size(), 1);
    EXPECT_FALSE(dateien.auftraege[0].Speichern);
    EXPECT_EQ(haupt->FStartSpielLaden, 2);
    taktBis(haupt->FStartSpielLaden);
    EXPECT_EQ(gv_max_history, 0);
    // The one half-move is shown made.
    EXPECT_EQ(gv_zaehler_history, 1);

    ziehe("e7e5");
    ASSERT_TRUE(warteAufZug());
    box.texte.clear();
    haupt->Spielladenschnell1Click();
    ASSERT_EQ(box.texte.size(), 1);
    EXPECT_TRUE(box.texte[0].startsWith("Neue Partie laden (schnell):\r"));
}

TEST_F(PartieSpeichernTest, DroppedFileIsLoadedOnALaterTick) {
    neuesSpiel(true, Spielmodus::MenschGegenMensch);
    const QString pfad = datei("fallen gelassen.pgn", "[Event \"Drop\"]\r\n\r\n1. d4 d5 2. c4 *\r\n");
    haupt->DateienFallengelassen({QUrl("https://example.org/x.pgn"), QUrl::fromLocalFile(pfad)});
    EXPECT_EQ(haupt->vDateinamePartie, pfad);
    EXPECT_EQ(haupt->FStartSpielLaden, 3);
    taktBis(haupt->FStartSpielLaden);
    EXPECT_EQ(gv_max_history, 2);
    EXPECT_EQ(haupt->vPartiekopf.Ereignis.text(), "Drop");
    EXPECT_EQ(protokoll().value(1), TTools::PfadKurz(pfad, 38));
}

// A loaded game keeps its date through the tag dialog and the save, known in whole or in part
// and however old, unless the person chooses another one.
TEST_F(PartieSpeichernTest, ALoadedGameIsSavedWithItsDate) {
    struct Fall {
        const char* datum;
        QDate gewaehlt;  // chosen in the tag dialog; invalid: left as shown
        const char* gespeichert;
    };
    const Fall faelle[] = {
        {"1851.06.21", {}, "1851.06.21"},
        {"1851.??.??", {}, "1851.??.??"},
        {"1851.06.??", {}, "1851.06.??"},
        {"????.??.??", {}, "????.??.??"},
        {"2024.03.15", {}, "2024.03.15"},
        {"1851.??.??", QDate(1852, 3, 4), "1852.03.04"},
        {"1851.06.21", QDate(1999, 12, 31), "1999.12.31"},
    };
    neuesSpiel(true, Spielmodus::MenschGegenMensch);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datum);
        QFile::remove(schnell());
        dateiLaden(datei("alt.pgn", QByteArray("[Event \"Alt\"]\r\n[Date \"") + f.datum +
                                        "\"]\r\n[Result \"*\"]\r\n\r\n1. e4 e5 *\r\n"));
        ASSERT_EQ(gv_max_history, 1);
        ASSERT_TRUE(warteAufZug());
        QDate gezeigt;
        schnellSpeichern([&](TForm_PGN_Speichern& d) {
            gezeigt = d.DateTimePicker1->date();
            if (f.gewaehlt.isValid()) {
                d.DateTimePicker1->setDate(f.gewaehlt);
            }
        });
        if (QByteArray(f.datum) == "1851.06.21") {
            EXPECT_EQ(gezeigt, QDate(1851, 6, 21));
        }
        EXPECT_TRUE(inhalt(schnell()).contains(QByteArray("[Date \"") + f.gespeichert + "\"]\r\n"))
            << inhalt(schnell()).toStdString();
    }
}

TEST_F(PartieSpeichernTest, TagDialogEditsTheHeader) {
    TForm_PGN_Speichern dialog;
    dialog.Kopf.Ereignis = QStringLiteral("Alt");
    dialog.Kopf.Ergebnis = QStringLiteral("1-0");
    dialog.Kopf.FEN = QStringLiteral("8/8/8/8/8/8/8/K6k w - - 0 1");
    dialog.Kopf.EloSchwarz = 1200;
    dialog.FormShow();
    EXPECT_EQ(dialog.Edit_Event->text(), "Alt");
    EXPECT_EQ(dialog.Edit_Elo_schwarz->text(), "1200");
    EXPECT_EQ(dialog.Edit_Elo_weiss->text(), "0");
    EXPECT_EQ(dialog.Label_Name_Weiss->text(), QString::fromUtf8("Name Weiß"));
    dialog.Edit_Elo_weiss->setText("5000");
    dialog.Edit_Elo_weissExit();
    EXPECT_EQ(dialog.Edit_Elo_weiss->text(), "0");
    dialog.Edit_Elo_schwarz->setText("abc");
    dialog.Edit_Elo_schwarzExit();
    EXPECT_EQ(dialog.Edit_Elo_schwarz->text(), "0");
    dialog.Edit_Name_Weiss->setText(QString(40, 'N'));
    // Characters that a Latin-1 file cannot hold are refused as they are typed.
    dialog.Edit_Name_Schwarz->setText(QString::fromUtf8("Jörg"));
    dialog.Edit_Name_Schwarz->insert(QString::fromUtf8("€"));
    EXPECT_EQ(dialog.Edit_Name_Schwarz->text(), QString::fromUtf8("Jörg"));
    dialog.Edit_Event->setText(QString(70, 'E'));
    EXPECT_EQ(dialog.Edit_Event->text().size(), 64);
    dialog.Edit_Elo_schwarz->setText("2400");
    dialog.BitBtn_SpeichernClick();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Kopf.NameWeiss.text(), QString(35, 'N'));
    EXPECT_EQ(dialog.Kopf.NameSchwarz.text(), QString::fromUtf8("Jörg"));
    EXPECT_EQ(dialog.Kopf.EloSchwarz, 2400);
    EXPECT_EQ(dialog.Kopf.EloWeiss, 0);
    EXPECT_EQ(dialog.Kopf.Ergebnis.text(), "1-0");
    EXPECT_EQ(dialog.Kopf.FEN.text(), "8/8/8/8/8/8/8/K6k w - - 0 1");
}

TEST(PartieRegeln, WhatFollowsALoad) {
    struct Fall {
        bool gedreht;
        int maxHistory;
        bool versetzt;
        uint16_t status;
        std::optional<int> start;
        bool vor;
    };
    const Fall faelle[] = {
        {false, -1, true, 0, 2, false},                     // black, the computer, to move
        {false, -1, true, PK_FEN_WEISS_AM_ZUG, {}, false},  // the person to move
        {false, 0, false, 0, {}, true},
        {false, 5, false, 0, {}, false},
        {true, -1, true, PK_FEN_WEISS_AM_ZUG, 2, false},  // the computer has white now
        {true, -1, true, 0, -1, false},
        {true, 0, false, 0, {}, false},
    };
    for (const Fall& f : faelle) {
        const NachDemLaden n = NachDemLadenRegel(f.gedreht, f.maxHistory, f.versetzt, f.status);
        EXPECT_EQ(n.StartComputer, f.start) << f.gedreht << f.maxHistory << f.versetzt << f.status;
        EXPECT_EQ(n.EinenZugVor, f.vor) << f.gedreht << f.maxHistory << f.versetzt << f.status;
    }
    EXPECT_TRUE(IstPgnDateiname("/a/b/Partie.PgN"));
    EXPECT_FALSE(IstPgnDateiname("/a/b.pgn/partie.txt"));
    EXPECT_FALSE(IstPgnDateiname("/a/b/partie.pgn.txt"));
    EXPECT_EQ(EloAusEingabe("4000"), 4000);
    EXPECT_EQ(EloAusEingabe("-5"), 0);
    EXPECT_EQ(EloAusEingabe(""), 0);
}

TEST(PartieRegeln, HeaderLinesOfALoadedGame) {
    Partiekopf k;
    k.Version = QStringLiteral("3.49");
    k.Ergebnis = QStringLiteral("1-0");
    KopfProtokoll d;
    d.Pfad = "/x/y.pgn";
    d.MaxHistory = 6;
    d.ErgebnisText = QString::fromUtf8("Weiß gewinnt");
    const QStringList z = KopfProtokollZeilen(k, d);
    const QStringList erwartet = {"Partie geladen:",
                                  "/x/y.pgn",
                                  "Version TVR   : 3.49",
                                  QString::fromUtf8("Zahl Züge     : 3"),
                                  QString::fromUtf8("Ergebnis      : 1-0 Weiß gewinnt"),
                                  QString(45, '_'),
                                  ""};
    EXPECT_EQ(z, erwartet);
    d.MaxHistory = -1;
    d.Partie = 0;
    d.Versetzt = true;
    d.RochadeOben = "oben";
    d.RochadeUnten = "unten";
    k.NameWeiss = QStringLiteral("W");
    k.Ergebnis = QString();
    d.ErgebnisText.clear();
    const QStringList z2 = KopfProtokollZeilen(k, d);
    EXPECT_TRUE(z2.contains("Partie Nummer : 1"));
    EXPECT_TRUE(z2.contains(QString::fromUtf8("Zahl Züge     : 0")));
    EXPECT_TRUE(z2.contains("  oben"));
    EXPECT_TRUE(z2.contains("  unten"));
    EXPECT_FALSE(z2.join('\n').contains("Version"));
    EXPECT_FALSE(z2.join('\n').contains("Ergebnis"));
}

}  // namespace
