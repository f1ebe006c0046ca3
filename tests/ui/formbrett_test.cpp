// The board window on Qt's offscreen platform: its picture in both orientations, the marks, the
// clicks that choose a move and the set-up mode.

#include "ui/board/formbrett.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <functional>

#include "model/meldungsbox.h"
#include "model/notation.h"
#include "model/spielstand.h"
#include "model/texte.h"
#include "zuege_helfer.h"

namespace {

using zuege_test::brettListe;
using zuege_test::indexVon;
using zuege_test::stellung;

// Processes events until the condition holds, at most ms; whether it holds.
bool warteBis(const std::function<bool()>& bedingung, int ms = 20000) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung() && uhr.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return bedingung();
}

class Boxen : public MeldungsBox {
public:
    BoxAntwort Zeige(BoxArt, BoxKnoepfe, const QString& text) override {
        texte << text;
        return BoxAntwort::Ok;
    }
    QStringList texte;
};

class BrettTest : public ::testing::Test {
protected:
    void SetUp() override {
        gespeichert = gv_Stellung;
        setMeldungsBox(&boxen);
        TFrmLgTexte::SetzeTexte({{0, "Schachbrett"}, {10, "Dieser Zug ist nicht erlaubt!"}});
        brett = std::make_unique<TFormBrett>();
        brett->FigurenBilderLaden();
    }
    void TearDown() override {
        brett.reset();
        setMeldungsBox(nullptr);
        TFrmLgTexte::SetzeTexte({});
        gv_Stellung = gespeichert;
        gv_mensch_hat_weiss = true;
    }
    // The start position as a new game sets it up in the orientation.
    void grundstellung(bool weissUnten) {
        gv_mensch_hat_weiss = weissUnten;
        gv_Stellung = startPosition(weissUnten);
        brett->Koordinaten();
        brett->FigurenSetzen();
    }
    void klicke(int feld) { klickePunkt(Brett::FeldRechteck(feld).center()); }
    void klickePunkt(QPointF punkt, Qt::MouseButton knopf = Qt::LeftButton) {
        QMouseEvent los(QEvent::MouseButtonRelease, punkt, brett->mapToGlobal(punkt), knopf, Qt::NoButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(brett.get(), &los);
    }
    QImage bild() { return brett->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The colour near a square's top-left corner, where no piece picture covers it.
    static QColor ecke(const QImage& b, int feld) {
        const QPoint p = Brett::FeldRechteck(feld).topLeft() + QPoint(3, 3);
        return b.pixelColor(p);
    }
    // How many pixels of the square differ from its base colour: a piece covers many.
    static int bedeckt(const QImage& b, int feld) {
        const QRect r = Brett::FeldRechteck(feld).adjusted(4, 4, -4, -4);
        const QColor grund = Brett::Grundfarbe(feld);
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                n += b.pixelColor(x, y) != grund;
            }
        }
        return n;
    }
    // Of the pixels inside the area, how many are nearly white and how many nearly black.
    static std::pair<int, int> hellDunkel(const QImage& b, const QRect& r) {
        int hell = 0;
        int dunkel = 0;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                const int g = qGray(b.pixel(x, y));
                hell += g > 240;
                dunkel += g < 60;
            }
        }
        return {hell, dunkel};
    }
    // Pixels of a parking place (named by its designed corner) that differ from the window's
    // background, counted where its picture is drawn.
    static int geparkt(const QImage& b, QPoint ort) {
        QRect bereich;
        for (const Brett::FigurBild& f : Brett::ParkplatzFiguren(stellung("4k3/8/8/8/8/8/8/4K3"), true)) {
            if (f.Ort == ort) {
                bereich = f.Bereich;
            }
        }
        EXPECT_FALSE(bereich.isEmpty()) << ort.x() << "," << ort.y();
        const QColor grund = b.pixelColor(690, 580);
        int n = 0;
        for (int y = bereich.top(); y <= bereich.bottom() && y < b.height(); ++y) {
            for (int x = bereich.left(); x <= bereich.right() && x < b.width(); ++x) {
                n += b.pixelColor(x, y) != grund;
            }
        }
        return n;
    }
    static void speichere(const QImage& b, const char* name) {
        const QByteArray ordner = qgetenv("TAVREL_SCREENSHOTS");
        if (!ordner.isEmpty()) {
            b.save(QString::fromLocal8Bit(ordner) + '/' + name);
        }
    }

    Stellung gespeichert;
    Boxen boxen;
    std::unique_ptr<TFormBrett> brett;
};

TEST_F(BrettTest, PictureInBothOrientations) {
    for (bool weissUnten : {true, false}) {
        grundstellung(weissUnten);
        QColor alt;
        brett->FeldFaerben(55, DelphiFarbe(0xBBFFBB), alt);  // a dark square
        brett->FeldFaerben(54, DelphiFarbe(0xBBFFBB), alt);  // a light one
        brett->LetzterZugMarken(85, 65);
        brett->LetzteZugMarkenZeigen();
        const QImage b = bild();
        speichere(b, weissUnten ? "brett-weiss-unten.png" : "brett-schwarz-unten.png");
        ASSERT_EQ(b.size(), QSize(702, 589));

        EXPECT_EQ(ecke(b, 21), QColor(Qt::white)) << weissUnten;
        EXPECT_EQ(ecke(b, 22), DelphiFarbe(0xC0C0C0));
        EXPECT_EQ(ecke(b, 98), QColor(Qt::white));
        EXPECT_EQ(ecke(b, 55), DelphiFarbe(0x99EEAA));
        EXPECT_EQ(ecke(b, 54), DelphiFarbe(0xBBFFBB));
        // Empty squares show their colour; occupied ones a piece.
        EXPECT_EQ(bedeckt(b, 45), 0);
        EXPECT_EQ(bedeckt(b, 44), 0);
        for (int feld : {21, 25, 28, 31, 38, 81, 88, 91, 94, 95, 98}) {
            EXPECT_GT(bedeckt(b, feld), 300) << feld;
        }
        // The top rows hold the computer's pieces: black ones with white at the bottom. Both
        // squares are dark, so white fill shows against them.
        const auto [obenHell, obenDunkel] = hellDunkel(b, Brett::FeldRechteck(22));
        const auto [untenHell, untenDunkel] = hellDunkel(b, Brett::FeldRechteck(91));
        EXPECT_EQ(obenDunkel > obenHell, weissUnten);
        EXPECT_EQ(untenDunkel > untenHell, !weissUnten);
        // The last-move marks: the from-square's ring inside its corner, the to-square's
        // corner triangle.
        EXPECT_NE(b.pixelColor(Brett::FeldRechteck(65).topLeft() + QPoint(2, 2)), QColor(Qt::white));
        // A full set parks nothing.
        EXPECT_EQ(geparkt(b, QPoint(580, 53)), 0);
        EXPECT_EQ(geparkt(b, QPoint(640, 277)), 0);
        EXPECT_EQ(geparkt(b, QPoint(630, 513)), 0);

        EXPECT_EQ(brett->Label[0]->text().toStdString(), weissUnten ? "A" : "H");
        EXPECT_EQ(brett->Label[15]->text().toStdString(), weissUnten ? "H" : "A");
        EXPECT_EQ(brett->Label[16]->text().toStdString(), weissUnten ? "8" : "1");
        EXPECT_EQ(brett->Label[31]->text().toStdString(), weissUnten ? "1" : "8");
        brett->FarbenZurueck();
    }
}

TEST_F(BrettTest, ThirdQueenIsShownAndMissingPiecesAreParked) {
    gv_mensch_hat_weiss = true;
    gv_Stellung = stellung("QQQ1k3/8/8/8/8/8/8/4K3");
    brett->FigurenSetzen();
    QImage b = bild();
    speichere(b, "brett-drei-damen.png");
    for (int feld : {21, 22, 23}) {
        EXPECT_GT(bedeckt(b, feld), 300) << feld;
    }
    // White's queen is not missing; its rooks are, and black's queen.
    EXPECT_EQ(geparkt(b, QPoint(580, 0)), 0);
    EXPECT_GT(geparkt(b, QPoint(580, 109)), 300);
    EXPECT_GT(geparkt(b, QPoint(580, 53)), 300);
    EXPECT_GT(geparkt(b, QPoint(640, 0)), 300);
    // In set-up mode the parking column is hidden.
    brett->SetzeFigurFeld = 55;
    b = bild();
    EXPECT_EQ(geparkt(b, QPoint(580, 109)), 0);
    EXPECT_EQ(geparkt(b, QPoint(640, 0)), 0);
    EXPECT_GT(bedeckt(b, 23), 300);
}

TEST_F(BrettTest, ClicksChooseTheRightMoveInBothOrientations) {
    for (bool weissUnten : {true, false}) {
        grundstellung(weissUnten);
        // The person plays the bottom side; e2-e4 with white, e7-e5 with black.
        int e2 = 0, e4 = 0;
        TTools::FeldNummer(weissUnten ? "E2" : "E7", e2);
        TTools::FeldNummer(weissUnten ? "E4" : "E5", e4);
        if (!weissUnten) {
            e2 = 119 - e2;
            e4 = 119 - e4;
        }
        EXPECT_EQ(e2, weissUnten ? 85 : 84);
        brett->ErlaubteZuege = brettListe(gv_Stellung, false, weissUnten);
        ASSERT_EQ(Brett::ListenEnde(brett->ErlaubteZuege), 20);
        brett->FeldStart = 0;
        brett->PBrettMausAktiv = true;

        klickePunkt(QPointF(20, 20));  // the margin
        EXPECT_EQ(brett->FeldStart, 0);
        klicke(e4);  // not a piece of the list: nothing
        EXPECT_EQ(brett->FeldStart, 0);
        EXPECT_TRUE(boxen.texte.isEmpty());

        klicke(e2);
        EXPECT_EQ(brett->FeldStart, e2);
        EXPECT_EQ(brett->MarkAuswahl.Feld, e2);
        // The targets are marked, the dark one darker.
        const int e3 = e2 - 10;
        const QColor markierung = brett->FarbeMarkierung;
        EXPECT_EQ(brett->Feldfarbe(e3), Brett::Markierfarbe(Brett::Grundfarbe(e3), markierung));
        EXPECT_EQ(brett->Feldfarbe(e4), Brett::Markierfarbe(Brett::Grundfarbe(e4), markierung));

        klicke(e4);
        EXPECT_EQ(brett->ZugMensch, indexVon(brett->ErlaubteZuege, e2, e4));
        EXPECT_FALSE(brett->PBrettMausAktiv);
        EXPECT_TRUE(brett->Blinkt());
        // Further clicks do nothing until the next list.
        const int gewaehlt = brett->ZugMensch;
        const int springer = weissUnten ? 97 : 92;  // g1 or g8
        klicke(springer);
        klicke(springer - 21);
        EXPECT_EQ(brett->ZugMensch, gewaehlt);
        EXPECT_EQ(brett->FeldStart, e2);
        // The chosen square blinks on a timer and then shows its earlier colour.
        ASSERT_TRUE(warteBis([this] { return !brett->Blinkt(); }));
        EXPECT_EQ(brett->Feldfarbe(e2), Brett::Markierfarbe(Brett::Grundfarbe(e2), markierung));
        brett->MarkierungenLoeschen();
        for (int feld : {e2, e3, e4}) {
            EXPECT_EQ(brett->Feldfarbe(feld), Brett::Grundfarbe(feld)) << feld;
        }
        boxen.texte.clear();
    }
}

TEST_F(BrettTest, AnyMouseButtonChoosesAndMoreThan84MovesCanBeChosen) {
    // Eight queens: more than 84 legal moves.
    gv_mensch_hat_weiss = true;
    gv_Stellung = stellung("7k/8/8/8/Q1Q1Q1Q1/8/Q1Q1Q1Q1/4K3");
    brett->FigurenSetzen();
    brett->ErlaubteZuege = brettListe(gv_Stellung, false, true);
    const int anzahl = Brett::ListenEnde(brett->ErlaubteZuege);
    ASSERT_GT(anzahl, 84);
    const BrettZugEintrag letzter = brett->ErlaubteZuege[anzahl - 1];
    brett->PBrettMausAktiv = true;
    klickePunkt(Brett::FeldRechteck(letzter.Von).center(), Qt::RightButton);
    klickePunkt(Brett::FeldRechteck(letzter.Nach).center(), Qt::MiddleButton);
    EXPECT_EQ(brett->ZugMensch, indexVon(brett->ErlaubteZuege, letzter.Von, letzter.Nach));
    EXPECT_GE(brett->ZugMensch, 84);
    EXPECT_FALSE(brett->PBrettMausAktiv);
}

TEST_F(BrettTest, MarksAreRestoredInTheirOrder) {
    grundstellung(true);
    const QColor rot = Brett::Schachfarbe;
    QColor alt(1, 2, 3);
    brett->FeldFaerben(0, rot, alt);
    EXPECT_EQ(alt, QColor(1, 2, 3));   // square 0: nothing happens
    brett->FeldFaerben(30, rot, alt);  // off the board
    EXPECT_EQ(alt, QColor(1, 2, 3));

    // A last move, the computer's move and a check mark.
    brett->LetztenZugFaerben(85, 65, 3);
    brett->FeldFaerben(54, DelphiFarbe(0x77FF77), brett->MarkComputerVon.Farbe);
    brett->MarkComputerVon.Feld = 54;
    brett->FeldFaerben(44, DelphiFarbe(0x77FF77), brett->MarkComputerNach.Farbe);
    brett->MarkComputerNach.Feld = 44;
    brett->FeldFaerben(25, rot, brett->MarkSchach.Farbe);
    brett->MarkSchach.Feld = 25;
    EXPECT_EQ(brett->Feldfarbe(25), rot);
    EXPECT_EQ(brett->Feldfarbe(44), DelphiFarbe(0x77FF77 & 0xDDEEEE));
    brett->MarkierungenLoeschen();
    for (int feld : {85, 65, 54, 44, 25}) {
        EXPECT_EQ(brett->Feldfarbe(feld), Brett::Grundfarbe(feld)) << feld;
    }
    EXPECT_EQ(brett->MarkLetzterZugVon.Feld, 0);
    EXPECT_EQ(brett->MarkComputerVon.Feld, 0);
    EXPECT_EQ(brett->MarkSchach.Feld, 0);

    // A blink lies over the marks that are cleared under it and ends on the restored colour.
    brett->ErlaubteZuege = brettListe(gv_Stellung, false, true);
    brett->PBrettMausAktiv = true;
    klicke(85);
    klicke(65);
    ASSERT_TRUE(brett->Blinkt());
    brett->MarkierungenLoeschen();
    EXPECT_EQ(brett->Feldfarbe(85), Brett::Markierfarbe(Brett::Grundfarbe(85), brett->FarbeMarkierung));
    EXPECT_EQ(brett->Feldfarbe(75), Brett::Grundfarbe(75));
    ASSERT_TRUE(warteBis([this] { return !brett->Blinkt(); }));
    EXPECT_EQ(brett->Feldfarbe(85), Brett::Grundfarbe(85));

    // The last-move marks: a square of 0 leaves the mark where it was, hidden.
    brett->LetzterZugMarken(85, 65);
    brett->LetzteZugMarkenZeigen();
    brett->LetzterZugMarken(0, 44);
    EXPECT_FALSE(brett->IM_MarkStart.Sichtbar);
    EXPECT_EQ(brett->IM_MarkStart.Feld, 85);
    EXPECT_EQ(brett->IM_MarkStart.Ort, Brett::FeldRechteck(85).topLeft() + QPoint(2, 2));
    EXPECT_EQ(brett->IM_MarkEnde.Ort, Brett::FeldRechteck(44).topLeft());
    brett->FigurenSetzen();
    EXPECT_FALSE(brett->IM_MarkEnde.Sichtbar);
}

TEST_F(BrettTest, SetUpModeTakesTheClickedSquare) {
    grundstellung(true);
    brett->PBrettMausAktiv = true;
    brett->ErlaubteZuege = brettListe(gv_Stellung, false, true);
    brett->SetzeFigurFeld = 55;
    klicke(85);
    EXPECT_EQ(brett->SetzeFigurFeld, 85);
    EXPECT_EQ(brett->FeldStart, 0);  // no selection in set-up mode
    klickePunkt(QPointF(600, 300));  // off the board: nothing
    EXPECT_EQ(brett->SetzeFigurFeld, 85);
}

}  // namespace
