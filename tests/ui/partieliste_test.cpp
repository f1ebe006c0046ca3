// The game list: the cells of games and of opening lines, the first moves, the ECO names, and
// the dialog's choice and its "white below" box.

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "model/eroeffnungsbuch.h"
#include "model/konfig.h"
#include "model/ressourcen.h"
#include "model/spielstand.h"
#include "model/spieltypen.h"
#include "model/texte.h"
#include "records/pgn_lesen.h"
#include "ui/records/form_pgn_auswahl.h"
#include "ui/records/partielistenregeln.h"

namespace {

const QByteArray kDreiPartien =
    "[Event \"Erste\"]\r\n[Site \"Berlin\"]\r\n[Date \"2024.03.05\"]\r\n[Round \"1\"]\r\n"
    "[White \"Anna\"]\r\n[Black \"Tavrel 3 3.49\"]\r\n[WhiteElo \"1500\"]\r\n[BlackElo \"0\"]\r\n"
    "[ECO \"C20\"]\r\n[Result \"1-0\"]\r\n\r\n1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7+ 1-0\r\n\r\n\r\n"
    "[Event \"Zweite\"]\r\n[Date \"2024.??.??\"]\r\n[White \"Tavrel 2 3.49\"]\r\n[Black \"Anna\"]\r\n"
    "[Result \"*\"]\r\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 1\"]\r\n\r\n1. Kd7 *\r\n\r\n\r\n"
    "[Event \"Dritte\"]\r\n[Site \"Paris\"]\r\n[Round \"12\"]\r\n[White \"Bert\"]\r\n[Black \"Carl\"]\r\n"
    "[WhiteElo \"2100\"]\r\n[BlackElo \"2050\"]\r\n[Result \"1/2-1/2\"]\r\n\r\n1. d4 d5 1/2-1/2\r\n";

std::vector<Partiekopf> liste(const QByteArray& inhalt) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("drei.pgn");
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    f.close();
    std::vector<Partiekopf> partien;
    QString ergebnis;
    QString fehler;
    PgnSpielOhneFenster spiel;
    EXPECT_TRUE(TTools::PgnLaden(pfad, ergebnis, -1, fehler, partien, spiel));
    return partien;
}

// An opening-list entry: the squares as characters and "|".
Partiekopf linie(const QString& eco, std::initializer_list<int> felder) {
    Partiekopf k;
    QString ereignis;
    for (int f : felder) {
        ereignis += QChar(f);
    }
    k.Ereignis = ereignis + '|';
    k.ECO = eco;
    return k;
}

class PartielisteTest : public ::testing::Test {
protected:
    void SetUp() override { TFrmLgTexte::SetzeTexte({}); }
    void TearDown() override {
        gv_ECOText.clear();
        gv_cfg = gt_cfg_type{};
    }
};

TEST_F(PartielisteTest, GamesOfAFileFillTheirRows) {
    const auto zeilen = PartielistenZeilen(liste(kDreiPartien), false, QString());
    ASSERT_EQ(zeilen.size(), 3u);
    const PartielistenZeile erwartet[3] = {
        {"1", "", "05.03.2024", " 1", "C20", "Anna", "1500", "Tavrel 3 3.49", "0", "Erste", "Berlin", "1-0"},
        {"2", "*", "", " ", "", "Tavrel 2 3.49", "0", "Anna", "0", "Zweite", "", "*"},
        {"3", "", "", " 12", "", "Bert", "2100", "Carl", "2050", "Dritte", "Paris", "1/2-1/2"},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(zeilen[i], erwartet[i]) << i;
    }
}

TEST_F(PartielisteTest, ColumnsOfTheTwoModes) {
    const auto spiel = PartielistenKoepfe(false);
    const auto eroeffnung = PartielistenKoepfe(true);
    const int breiteSpiel[12] = {35, 15, 60, 40, 30, 140, 30, 140, 30, 165, 165, 47};
    const int breiteEroeffnung[12] = {35, -1, -1, 40, 30, -1, -1, -1, -1, 392, 345, -1};
    for (int s = 0; s < 12; ++s) {
        EXPECT_EQ(spiel[s].Breite, breiteSpiel[s]) << s;
        EXPECT_EQ(eroeffnung[s].Breite, breiteEroeffnung[s]) << s;
    }
    EXPECT_EQ(spiel[3].Kopf, "Runde");
    EXPECT_EQ(eroeffnung[3].Kopf, QString::fromUtf8("Züge"));
    EXPECT_EQ(eroeffnung[10].Kopf, QString::fromUtf8("Die ersten Züge dieser Eröffnung"));
}

TEST_F(PartielisteTest, FirstMovesOfAnOpeningLine) {
    // e2-e4 e7-e5 g1-f3 b8-c6, squares numbered with white at the bottom.
    const Partiekopf k = linie("C44", {85, 65, 35, 55, 97, 76, 22, 43});
    EXPECT_EQ(ErsteZuegeText(k.Ereignis.text()), " 1. e2-e4 e7-e5  2. g1-f3 b8-c6 ");
    // At most four moves of both sides; an odd count ends with the from-square.
    const Partiekopf lang =
        linie("C60", {85, 65, 35, 55, 97, 76, 22, 43, 96, 52, 27, 46, 95, 97, 26, 35, 98, 96});
    EXPECT_EQ(ErsteZuegeText(lang.Ereignis.text()),
              " 1. e2-e4 e7-e5  2. g1-f3 b8-c6  3. f1-b5 g8-f6  4. e1-g1 f8-e7 ");
    EXPECT_EQ(ErsteZuegeText(QString(QChar(85)) + '|'), " 1. e2-");
    EXPECT_EQ(ErsteZuegeText("|"), "");
}

TEST_F(PartielisteTest, OpeningNamesFromTheEcoTextAndRepeatedFirstMoves) {
    gv_cfg.Sprache = "German";
    ASSERT_TRUE(TTools::EcoLaden());
    ASSERT_FALSE(gv_ECOText.contains("A05"));
    const std::vector<Partiekopf> linien = {
        linie("X99", {85, 65}),          // no such code: no name yet
        linie("A04", {97, 76}),          // in the range A04-A06
        linie("A05", {97, 76, 34, 54}),  // only the range covers it: the name of the row before
        linie("A05", {97, 76, 34, 54}),  // the same first moves
        linie("A09", {97, 76, 34, 54, 87, 77}),
    };
    const auto zeilen = PartielistenZeilen(linien, true, gv_ECOText);
    ASSERT_EQ(zeilen.size(), 5u);
    EXPECT_EQ(zeilen[0][9], "");
    EXPECT_EQ(zeilen[1][9], QString::fromUtf8("Zukertort-Eröffnung"));
    EXPECT_EQ(zeilen[2][9], QString::fromUtf8("Zukertort-Eröffnung"));
    EXPECT_EQ(zeilen[4][9], QString::fromUtf8("Réti-Eröffnung"));
    EXPECT_EQ(zeilen[2][10], " 1. g1-f3 d7-d5 ");
    EXPECT_EQ(zeilen[3][10], "  wie zuvor");
    // The comparison is with the last text shown in full.
    EXPECT_EQ(zeilen[4][10], " 1. g1-f3 d7-d5  2. g2-g3 ");
}

TEST_F(PartielisteTest, EcoNameOfTheFirstOccurrence) {
    const QString text = "A00 Irregular\r\nB10-B19 Caro-Kann\r\nB12 Advance\r\n";
    QString name = "alt";
    EXPECT_FALSE(EcoNameSuchen(text, "C00", name));
    EXPECT_EQ(name, "alt");
    EXPECT_TRUE(EcoNameSuchen(text, "B10", name));
    EXPECT_EQ(name, "Caro-Kann");
    EXPECT_TRUE(EcoNameSuchen(text, "B12", name));
    EXPECT_EQ(name, "Advance");
    EXPECT_FALSE(EcoNameSuchen(text, "", name));
}

TEST_F(PartielisteTest, DialogChoosesARowAndFollowsWhiteBelow) {
    const std::vector<Partiekopf> partien = liste(kDreiPartien);
    struct Fall {
        const char* name;
        int zeile;  // -1: cancel, -2: double click on the header
        int index;
        QString text;
        int ergebnis;
    };
    const Fall faelle[] = {
        {"first row", 0, 0, "Erste", QDialog::Accepted},  {"second row", 1, 1, "Zweite", QDialog::Accepted},
        {"third row", 2, 2, "Dritte", QDialog::Accepted}, {"cancel", -1, -1, "", QDialog::Rejected},
        {"header row", -2, -1, "", QDialog::Accepted},
    };
    for (const Fall& f : faelle) {
        TForm_PGN_Auswahl dialog(partien);
        dialog.Lbl_Dateiname->setText("Dateiname: <b>x</b>");
        dialog.FormShow();
        EXPECT_EQ(dialog.Lbl_Dateiname->textFormat(), Qt::PlainText);
        ASSERT_EQ(dialog.StringGrid1->rowCount(), 3) << f.name;
        EXPECT_EQ(dialog.StringGrid1->item(1, 1)->text(), "*");
        EXPECT_FALSE(dialog.StringGrid1->isColumnHidden(5));
        EXPECT_TRUE(dialog.CB_WS_unten->isChecked()) << "Anna has white in the first game";
        if (f.zeile >= 0) {
            dialog.StringGrid1->setCurrentCell(f.zeile, 3);
            // The second game's White is the system: white goes to the top.
            EXPECT_EQ(dialog.CB_WS_unten->isChecked(), f.zeile != 1) << f.name;
            dialog.BitBtn_Fertig->click();
        } else if (f.zeile == -1) {
            dialog.BitBtn_Abbruch->click();
        } else {
            emit dialog.StringGrid1->horizontalHeader()->sectionDoubleClicked(2);
        }
        EXPECT_EQ(dialog.result(), f.ergebnis) << f.name;
        EXPECT_EQ(dialog.GewaehlterIndex, f.index) << f.name;
        EXPECT_EQ(dialog.GewaehlterText, f.text) << f.name;
    }
}

TEST_F(PartielisteTest, DialogInOpeningModeShowsTheBook) {
    gv_cfg.Sprache = "German";
    ASSERT_TRUE(TTools::EcoLaden());
    QByteArray bytes;
    ASSERT_TRUE(readResource("EroeffnungBIN", bytes));
    std::vector<Partiekopf> linien;
    for (int i = 7; i < bytes.size() && bytes[i] != 0 && linien.size() < 3;) {
        const int trenner = bytes.indexOf('|', i);
        Partiekopf k;
        k.Ereignis = QString::fromLatin1(bytes.mid(i, trenner - i + 1));
        k.ECO = QString::fromLatin1(bytes.mid(trenner + 1, 3));
        k.NameWeiss = QStringLiteral("Anna");
        linien.push_back(k);
        i = trenner + 4;
    }
    TForm_PGN_Auswahl dialog(linien);
    dialog.Eroeffnungsmodus = true;
    dialog.FormShow();
    ASSERT_EQ(dialog.StringGrid1->rowCount(), 3);
    EXPECT_TRUE(dialog.StringGrid1->isColumnHidden(5));
    EXPECT_FALSE(dialog.StringGrid1->isColumnHidden(10));
    EXPECT_EQ(dialog.StringGrid1->item(0, 4)->text(), "A01");
    EXPECT_EQ(dialog.StringGrid1->item(0, 10)->text(), " 1. b2-b3 ");
    EXPECT_TRUE(dialog.Lbl_Hinweis_Stern->text().isEmpty());
    EXPECT_TRUE(dialog.CB_WS_unten->isChecked());
    dialog.StringGrid1->setCurrentCell(0, 0);
    dialog.BitBtn_Fertig->click();
    EXPECT_EQ(dialog.GewaehlterIndex, 0);
    EXPECT_EQ(dialog.GewaehlterText, dialog.StringGrid1->item(0, 9)->text());
    EXPECT_FALSE(dialog.GewaehlterText.isEmpty());
}

}  // namespace
