// The variable dump of the info button's popup and the help menu's items.

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTextBrowser>

#include "formmain_fixture.h"
#include "ui/help/formhilfe.h"
#include "ui/help/forminfo.h"

using namespace formmain_test;

namespace {

class AuszugTest : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        starte();
        gv_cfg.Sprache = "German";
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<TFormHinweise*>(w) != nullptr) {
                delete w;
            }
        }
        FensterTest::TearDown();
    }
};

TEST_F(AuszugTest, DumpHoldsTheSectionsInOrderWithPaddedLabelsAndNoPassword) {
    gv_cfg.SMTP_Pass = "GeheimSMTP";
    gv_cfg.POP_Pass = "GeheimPOP";
    gv_cfg.SMTP_User = "nutzer";
    gv_cfg.Hash = true;
    gv_cfg.NameMensch = "Anna";
    TraceEintrag("Mail an nutzer");
    const QStringList z = fenster->Variablenauszug();
    ASSERT_GT(z.size(), TraceLog::Zeilen);
    // The value sections; the trace ring that ends the dump holds what was traced.
    const QString alles = z.mid(0, z.size() - TraceLog::Zeilen).join('\n');
    EXPECT_FALSE(alles.contains("Geheim"));
    EXPECT_FALSE(alles.contains("nutzer"));
    EXPECT_FALSE(alles.contains("Mail"));
    int vorher = -1;
    for (const char* kopf :
         {"************ global *********************", "************ Konfiguration **************",
          "************ Main private ***************", "************ Main public ****************",
          "************ Form Brett Public *********", "************ Brett **********************",
          "************ Züge **********************"}) {
        const int i = static_cast<int>(z.indexOf(QString::fromUtf8(kopf)));
        EXPECT_GT(i, vorher) << kopf;
        vorher = i;
    }
    EXPECT_TRUE(z.contains(QString("gv_cfg.Hash").leftJustified(23) + "= Yes"));
    EXPECT_TRUE(z.contains(QString("gv_cfg.NameMensch").leftJustified(23) + "= Anna"));
    EXPECT_TRUE(z.contains(QString("gv_cfg.GrenzeHochschal").leftJustified(23) + "= " +
                           QString::number(gv_cfg.GrenzeHochschal)));
    EXPECT_TRUE(z.contains("PAnalyseAktiv        = No") || z.contains("PAnalyseAktiv        = Yes"));
    EXPECT_TRUE(z.contains("SituationBalken        = " + QString::number(FormBrett->SituationBalken)));
    for (const char* name :
         {"gv_CPUCount", "gv_IdxZuege", "gv_cfg.Fehlermeldung", "FVorschlagRechnen", "PStartMenschBerechnung",
          "FormMain.Left", "screen.Width", "IM_BauerWS1.Width"}) {
        EXPECT_EQ(z.filter(QRegularExpression("^" + QRegularExpression::escape(name) + " +=")).size(), 1)
            << name;
    }
    for (const QString& zeile : z) {
        const int gleich = static_cast<int>(zeile.indexOf("= "));
        if (!zeile.startsWith('*') && gleich > 0 && !zeile.startsWith("PAnalyseAktiv") &&
            zeile.at(2) != ':') {
            EXPECT_EQ(gleich, 23) << zeile.toStdString();
        }
    }
    // The trace ring ends the dump, newest first, 80 lines.
    EXPECT_EQ(z.mid(z.size() - TraceLog::Zeilen), TraceLog::instanz().kopie());
}

TEST_F(AuszugTest, BoardShowsBottomSideLowerCaseAndMovesFiveToALine) {
    gv_Stellung = gc_Grundstellung;
    gv_Stellung[95] = 0;
    for (int i = 0; i < 50; ++i) {
        gv_Zuege[i] = ZugEintrag{static_cast<int16_t>(31 + i), static_cast<int16_t>(-41), -5, 0, 0, 0, 0, 7};
    }
    const QStringList z = fenster->Variablenauszug();
    const int b = static_cast<int>(z.indexOf("************ Brett **********************"));
    ASSERT_GE(b, 0);
    EXPECT_EQ(z[b + 1], "     1 2 3 4 5 6 7 8");
    // Top row first (21 to 91); which side is lower case follows the code's sign.
    auto zeichen = [](int code) {
        const QString s = code == 0            ? "-"
                          : qAbs(code) == 600  ? "B"
                          : qAbs(code) == 1800 ? "P"
                          : qAbs(code) == 1801 ? "L"
                          : qAbs(code) == 3000 ? "T"
                          : qAbs(code) == 5400 ? "D"
                                               : "K";
        return " " + (code < 0 ? s.toLower() : s);
    };
    for (int reihe = 2; reihe <= 9; ++reihe) {
        QString zeile = QString::number(reihe * 10 + 1) + "  ";
        for (int spalte = 1; spalte <= 8; ++spalte) {
            zeile += zeichen(gv_Stellung[reihe * 10 + spalte]);
        }
        EXPECT_EQ(z[b + reihe], zeile) << reihe;
    }
    EXPECT_EQ(z[b + 2].toStdString(), "21   T P L D K L P T");
    EXPECT_EQ(z[b + 9].toStdString(), "91   t p l d - l p t");  // the emptied square
    const int m = b + 10;
    EXPECT_EQ(z[m], QString::fromUtf8("************ Züge **********************"));
    EXPECT_EQ(z[m + 1],
              "00  31 -41 -5 7;     32 -41 -5 7;     33 -41 -5 7;     34 -41 -5 7;     35 -41 -5 7;     ");
    EXPECT_TRUE(z[m + 10].startsWith("45  76 -41 -5 7; "));
    EXPECT_EQ(z[m + 11], TraceLog::instanz().kopie().first());
}

TEST_F(AuszugTest, InfoPopupPutsDumpWithCrLfOnTheClipboard) {
    TraceEintrag("Auszugstest");
    fenster->VariableninAblage1->trigger();
    const QString text = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(text.endsWith("\r\n"));
    const QStringList zeilen = text.split("\r\n");
    const QStringList auszug = fenster->Variablenauszug();
    ASSERT_EQ(zeilen.size(), auszug.size() + 1);
    const qsizetype werte = auszug.size() - TraceLog::Zeilen;  // the trace has moved on since
    EXPECT_EQ(zeilen.mid(0, werte), auszug.mid(0, werte));
    EXPECT_TRUE(text.contains("Auszugstest"));
    EXPECT_TRUE(fenster->PopupMenu_Interna->actions().contains(fenster->VariableninAblage1));
    EXPECT_EQ(fenster->EditMeldung->text(), "Speicherauszug in die Zwischenablage kopiert");
}

TEST_F(AuszugTest, HelpItemsOpenTheirWindows) {
    fenster->MI_Info->trigger();
    ASSERT_NE(FormInfo, nullptr);
    EXPECT_TRUE(FormInfo->isVisible());
    EXPECT_EQ(FormInfo->L_Version->text(), "3.49");

    const auto offeneHinweise = [] {
        TFormHinweise* hinweise = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* h = qobject_cast<TFormHinweise*>(w); h != nullptr && h->isVisible()) {
                hinweise = h;
            }
        }
        return hinweise;
    };
    fenster->MI_Hinweise->trigger();
    TFormHinweise* hinweise = offeneHinweise();
    ASSERT_NE(hinweise, nullptr);
    EXPECT_EQ(hinweise->Ressource, "HinweisHTML");
    hinweise->close();
    // F1 comes from the shortcut table, not from the item (whose caption names the key).
    EXPECT_TRUE(fenster->MI_Hinweise->shortcut().isEmpty());
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(fenster, &f1);
    hinweise = offeneHinweise();
    ASSERT_NE(hinweise, nullptr);
    hinweise->close();

    fenster->MI_Anleitung->trigger();
    QPointer<TFormHilfe> anleitung = fenster->findChild<TFormHilfe*>();
    ASSERT_FALSE(anleitung.isNull());
    EXPECT_TRUE(anleitung->WebBrowser1->toPlainText().startsWith("Tavrel - Anleitung"));
    fenster->MI_Anleitung->trigger();
    EXPECT_EQ(fenster->findChildren<TFormHilfe*>().size(), 1);
}

}  // namespace
