// The program's message boxes as Qt shows them: the buttons in the language of the text table.

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include "model/programmwerte.h"
#include "model/texte.h"
#include "ui/common/qtmeldungsbox.h"

namespace {

class MeldungsBoxTest : public ::testing::Test {
protected:
    void TearDown() override {
        gv_cfg = gt_cfg_type{};
        TFrmLgTexte::SetzeTexte({});
    }

    // Shows the box; once it is up, notes the texts of its buttons and presses the one that
    // reads antwort.
    BoxAntwort zeige(BoxKnoepfe knoepfe, const QString& antwort, QStringList& knopfTexte) {
        QTimer suche;
        QElapsedTimer uhr;
        uhr.start();
        QObject::connect(&suche, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                if (uhr.elapsed() > 20000) {
                    ADD_FAILURE() << "no box came";
                    suche.stop();
                }
                return;
            }
            suche.stop();
            QAbstractButton* druecken = nullptr;
            for (QAbstractButton* k : box->buttons()) {
                knopfTexte << k->text();
                if (k->text() == antwort) {
                    druecken = k;
                }
            }
            if (druecken != nullptr) {
                druecken->click();
            } else {
                box->close();
            }
        });
        suche.start(10);
        QtMeldungsBox meldung;
        return meldung.Zeige(BoxArt::Bestaetigung, knoepfe, "?");
    }
};

TEST_F(MeldungsBoxTest, ButtonsSpeakTheLanguageOfTheTextTable) {
    struct Fall {
        const char* sprache;
        QString ja, nein, abbruch;
    };
    const Fall faelle[] = {
        {"French", "Oui", "Non", "Abandonner"},
        {"English", "Yes", "No", "Abort"},
        {"German", "Ja", "Nein", "Abbrechen"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sprache);
        gv_cfg.Sprache = f.sprache;
        ASSERT_TRUE(TFrmLgTexte::LadeTexte());
        QStringList texte;
        EXPECT_EQ(zeige(BoxKnoepfe::JaNein, f.nein, texte), BoxAntwort::Nein);
        texte.sort();
        QStringList erwartet{f.ja, f.nein};
        erwartet.sort();
        EXPECT_EQ(texte, erwartet) << texte.join('|').toStdString();
        texte.clear();
        EXPECT_EQ(zeige(BoxKnoepfe::JaAbbruch, f.ja, texte), BoxAntwort::Ja);
        EXPECT_EQ(texte.size(), 2);
        EXPECT_TRUE(texte.contains(f.abbruch)) << texte.join('|').toStdString();
        texte.clear();
        EXPECT_EQ(zeige(BoxKnoepfe::Ok, "OK", texte), BoxAntwort::Ok);
        EXPECT_EQ(texte, QStringList({"OK"}));
    }
}

}  // namespace
