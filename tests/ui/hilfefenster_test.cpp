// The hints and manual windows with their pages, the info box, and the pages themselves.

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QXmlStreamReader>

#include "model/programmwerte.h"
#include "model/ressourcen.h"
#include "model/spieltypen.h"
#include "model/texte.h"
#include "ui/help/formhilfe.h"
#include "ui/help/forminfo.h"

namespace {

const QStringList kSeiten = {"AnleitungHTML",  "AnleitungEngHTML", "HinweisHTML",
                             "HinweisEngHTML", "HinweisSFHTML",    "HinweisSFEngHTML"};

class HilfeTest : public ::testing::Test {
protected:
    void SetUp() override {
        gv_cfg = gt_cfg_type{};
        TFrmLgTexte::SetzeTexte({});
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<TFormHilfe*>(w) != nullptr || qobject_cast<TFormHinweise*>(w) != nullptr) {
                delete w;
            }
        }
        gv_cfg = gt_cfg_type{};
    }
    static QString text(QTextBrowser* b) { return b->document()->toPlainText(); }
};

TEST_F(HilfeTest, PagesAreLatin1HtmlWithoutStrayBytes) {
    for (const QString& name : kSeiten) {
        SCOPED_TRACE(name.toStdString());
        QByteArray bytes;
        ASSERT_TRUE(readResource(name, bytes));
        EXPECT_TRUE(bytes.startsWith("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\""));
        EXPECT_TRUE(bytes.contains("charset=iso-8859-1"));
        for (char c : bytes) {
            const auto u = static_cast<unsigned char>(c);
            // No control bytes but line ends, nothing of the C1 range, no UTF-8 lead-ins.
            EXPECT_TRUE(u == '\n' || (u >= 0x20 && u < 0x7F) || u >= 0xA0) << int(u);
            EXPECT_FALSE(u == 0xC3 || u == 0xC2) << "UTF-8 in " << name.toStdString();
        }
        // Well-formed after the doctype and the unclosed meta element, so tags balance.
        QString rumpf = QString::fromLatin1(bytes);
        rumpf = rumpf.mid(rumpf.indexOf("<html>"));
        rumpf.replace(QRegularExpression("<meta[^>]*>"), "");
        rumpf.replace("&", "&amp;");
        QXmlStreamReader leser(rumpf);
        while (!leser.atEnd()) {
            leser.readNext();
        }
        EXPECT_FALSE(leser.hasError()) << leser.errorString().toStdString() << " line " << leser.lineNumber();
    }
}

TEST_F(HilfeTest, BothManualsHoldTheThreeAnchorsAndTheirLinks) {
    for (const QString& name : {QString("AnleitungHTML"), QString("AnleitungEngHTML")}) {
        SCOPED_TRACE(name.toStdString());
        QByteArray bytes;
        ASSERT_TRUE(readResource(name, bytes));
        for (const char* anker : {"SetzeF", "UCI", "Fernschach"}) {
            EXPECT_TRUE(bytes.contains(QByteArray("<a name=\"") + anker + "\">"));
            EXPECT_TRUE(bytes.contains(QByteArray("href=\"#") + anker + "\""));
        }
        EXPECT_TRUE(bytes.contains("Limit high deep"));
    }
}

TEST_F(HilfeTest, ManualOfTheLanguageFrenchGetsEnglish) {
    const struct {
        const char* sprache;
        const char* erwartet;
    } faelle[] = {{"German", "Anleitung"}, {"English", "Manual"}, {"French", "Manual"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.sprache);
        gv_cfg.Sprache = fall.sprache;
        QWidget ersteller;
        TFormHilfe* f = AnleitungZeigen(&ersteller, 0);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(text(f->WebBrowser1).startsWith(QString("Tavrel - ") + fall.erwartet));
        EXPECT_EQ(f->WebBrowser1->verticalScrollBar()->value(), 0);
        EXPECT_EQ(f->size(), QSize(668, 559));
    }
}

TEST_F(HilfeTest, HintsOfTheLanguageFrenchGetsEnglish) {
    const struct {
        const char* sprache;
        const char* ressource;
        const char* erwartet;
    } faelle[] = {{"German", "HinweisHTML", "Hinweise\n"},
                  {"French", "HinweisEngHTML", "Hints\n"},
                  {"German", "HinweisSFHTML", "Hinweise zum Figuren"},
                  {"English", "HinweisSFEngHTML", "Hints for"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.ressource);
        QPointer<TFormHinweise> f = HinweiseFensterZeigen("Titel", fall.ressource);
        EXPECT_TRUE(f->isModal());
        EXPECT_EQ(f->windowTitle(), "Titel");
        EXPECT_TRUE(text(f->WebBrowser1).startsWith(fall.erwartet)) << text(f->WebBrowser1).toStdString();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(f, &esc);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(f.isNull());  // Esc closes and frees it
    }
}

TEST_F(HilfeTest, ChaptersScrollToTheirAnchorsAndUnknownNamesDoNothing) {
    gv_cfg.Sprache = "English";
    QWidget ersteller;
    int vorher = -1;
    for (int kapitel = 1; kapitel <= 3; ++kapitel) {
        SCOPED_TRACE(kapitel);
        TFormHilfe* f = AnleitungZeigen(&ersteller, kapitel);
        ASSERT_NE(f, nullptr);
        QApplication::processEvents();
        const int wert = f->WebBrowser1->verticalScrollBar()->value();
        // The chapters follow each other down the page; the last ones may share the page's end.
        EXPECT_GT(wert, 0);
        EXPECT_GE(wert, vorher);
        vorher = wert;
        // A link to no anchor is cancelled without scrolling; an outside address is not handled.
        EXPECT_TRUE(f->WebBrowser1BeforeNavigate2("about:blank#Nirgends"));
        EXPECT_TRUE(f->WebBrowser1BeforeNavigate2("#Nirgends"));
        EXPECT_EQ(f->WebBrowser1->verticalScrollBar()->value(), wert);
        EXPECT_FALSE(f->WebBrowser1BeforeNavigate2("about:blank"));
        EXPECT_FALSE(f->WebBrowser1BeforeNavigate2("https://example.org/"));
        // A link within the page, in either form and any case of the prefix.
        EXPECT_TRUE(f->WebBrowser1BeforeNavigate2("ABOUT:BLANK#Spiel"));
        EXPECT_LT(f->WebBrowser1->verticalScrollBar()->value(), wert);
        EXPECT_TRUE(f->WebBrowser1BeforeNavigate2("#Fernschach"));
        EXPECT_GE(f->WebBrowser1->verticalScrollBar()->value(), wert);
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(HilfeTest, AtMostOneManualPerCreator) {
    gv_cfg.Sprache = "German";
    QWidget a;
    QWidget b;
    QPointer<TFormHilfe> erster = AnleitungZeigen(&a, 1);
    ASSERT_FALSE(erster.isNull());
    EXPECT_EQ(AnleitungZeigen(&a, 0), nullptr);  // open already: nothing
    QPointer<TFormHilfe> andererErsteller = AnleitungZeigen(&b, 0);
    EXPECT_FALSE(andererErsteller.isNull());
    erster->Button_OK->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(erster.isNull());  // freed on closing
    QPointer<TFormHilfe> neu = AnleitungZeigen(&a, 1);
    ASSERT_FALSE(neu.isNull());
    EXPECT_TRUE(neu->isVisible());
    EXPECT_GT(neu->WebBrowser1->verticalScrollBar()->value(), 0);
}

TEST_F(HilfeTest, InfoBoxTextsByLanguage) {
    TFormInfo info;
    for (const char* sprache : {"German", "English", "French"}) {
        SCOPED_TRACE(sprache);
        gv_cfg.Sprache = sprache;
        info.show();
        EXPECT_EQ(info.L_Version->text(), "3.49");
        EXPECT_EQ(info.L_Datum->text(), "26.12.2016");
        EXPECT_FALSE(info.Label6->isVisible());
        EXPECT_FALSE(info.Label7->isVisible());
        EXPECT_EQ(info.LblMerci->isVisible(), QString(sprache) == "French");
        EXPECT_FALSE(info.Image1->pixmap().isNull());
        info.hide();
    }
}

}  // namespace
