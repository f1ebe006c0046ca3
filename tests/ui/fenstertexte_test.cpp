// Every text the person sees on the screen follows the chosen language: menus and their key
// names, the status bar's level, dialog titles and the messages of the loader and the set-up.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyleOptionMenuItem>

#include <QRegularExpression>
#include "dialog_antwort.h"
#include "formmain_fixture.h"
#include "sprachwahl.h"

#include "model/notation.h"
#include "model/ressourcen.h"
#include "records/pgn_lesen.h"
#include "ui/records/form_pgn_auswahl.h"
#include "ui/records/form_pgn_speichern.h"
#include "ui/setup/form_setzefiguren.h"

using namespace formmain_test;

namespace {

const QStringList kSprachen{"English", "French", "German"};

// The text a menu shows for an item, as Qt's menu draws it: the caption and, after a tab, the
// shortcut's own name.
class MenuBlick : public QMenu {
public:
    QString angezeigt(QAction* a) {
        QStyleOptionMenuItem o;
        initStyleOption(&o, a);
        return o.text;
    }
};

class FensterTexteTest : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        konfiguriere([](gt_cfg_type& c) { c.Sprache = "German"; });
        starte();
    }

    void sprache(const QString& name) { WaehleSprache(*programm->FrmLg, name); }

    QString datei(const QString& name, const QByteArray& inhalt) {
        const QString pfad = QDir(ordner.path()).filePath(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    }
};

TEST_F(FensterTexteTest, MenusNameEachKeyOnceAndInTheirLanguage) {
    MenuBlick blick;
    for (const QString& name : kSprachen) {
        sprache(name);
        std::vector<QMenu*> menues{fenster->PopupMenu_Protokoll, fenster->PopupMenu_Interna};
        for (QAction* a : fenster->menuBar()->actions()) {
            menues.push_back(a->menu());
        }
        for (QMenu* m : menues) {
            for (QAction* a : m->actions()) {
                if (a->isSeparator()) {
                    continue;
                }
                const QString text = blick.angezeigt(a);
                const QStringList teile = text.split('\t');
                if (teile.size() == 2) {
                    EXPECT_FALSE(teile[0].trimmed().endsWith(teile[1])) << text.toStdString();
                }
                if (name != "German") {
                    // German key names stay in the German menus.
                    EXPECT_FALSE(text.endsWith("Ende") || text.endsWith("Pos1"))
                        << name.toStdString() << ": " << text.toStdString();
                }
            }
        }
        EXPECT_EQ(fenster->Testbetrieb->text(), TFrmLgTexte::Text(9605));
    }
    EXPECT_EQ(fenster->Testbetrieb->text(), "Testbetrieb");
    EXPECT_TRUE(fenster->MI_AndasEnde1->text().endsWith("  Ende"));
}

TEST_F(FensterTexteTest, StatusBarNamesTheLevelInTheNewLanguage) {
    for (const QString& name : kSprachen) {
        sprache(name);
        QString stufe;
        TTools::StufeText(fenster->vSchwierigkeit, stufe);
        EXPECT_EQ(fenster->StatusPanel(0)->text(), stufe) << name.toStdString();
    }
    sprache("English");
    fenster->MI_MenschMenschClick();
    sprache("French");
    EXPECT_EQ(fenster->StatusPanel(0)->text(), TFrmLgTexte::Text(570));
    EXPECT_EQ(fenster->Label_TVR->text(), "Noir");
}

// After a book move the statistics panel names the opening book in the language just chosen,
// not in the one before.
TEST_F(FensterTexteTest, StatusPanelsFollowTheLanguageBeforeTheNextMove) {
    HistoryEintrag buchzug;
    buchzug.Von = 85;
    buchzug.Nach = 65;
    buchzug.Unten = 1;
    buchzug.Status = ST_BUCH;
    gv_history.assign(1, buchzug);
    gv_max_history = 0;
    gv_zaehler_history = 1;
    sprache("French");
    fenster->KomponentenSetzen(0);
    ASSERT_EQ(fenster->StatusPanel(3)->text(), "Base ouv.");
    for (const QString& name : kSprachen) {
        sprache(name);
        EXPECT_EQ(fenster->StatusPanel(3)->text(), TFrmLgTexte::Text(640)) << name.toStdString();
    }
}

TEST_F(FensterTexteTest, LoadDialogTitleFollowsTheLanguage) {
    dialog_test::DateiAntwort dateien;
    box.antwort = BoxAntwort::Ja;
    for (const QString& name : kSprachen) {
        sprache(name);
        fenster->Spielladen1Click();
        ASSERT_FALSE(dateien.auftraege.isEmpty()) << name.toStdString();
        EXPECT_EQ(dateien.auftraege.takeLast().Titel, TFrmLgTexte::Text(1400)) << name.toStdString();
    }
    EXPECT_EQ(TFrmLgTexte::Text(1400), "Partie laden");
}

// The loader's messages: the players of a replayed game and a move that does not fit; the
// failure report of that move does not follow the language.
TEST_F(FensterTexteTest, LoaderMessagesFollowTheLanguage) {
    const QString gut =
        datei("namen.pgn", "[White \"Anna\"]\r\n[Black \"Bert\"]\r\n\r\n1. e4 e5 2. Nf3 *\r\n");
    const QString schlecht =
        datei("falsch.pgn", "[White \"Anna\"]\r\n[Black \"Bert\"]\r\n\r\n1. e4 e5 2. Ke3 *\r\n");
    const struct {
        const char* sprache;
        const char* spieler;
        const char* syntax;
    } faelle[] = {
        {"English", "White: Anna; Black: Bert", "Syntax error half-move: 2"},
        {"French", "Blanc: Anna; Noir: Bert", "Erreur de syntaxe demi-coup : 2"},
        {"German", "Weiß: Anna; Schwarz: Bert", "Syntaxf.Halbzug: 2"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.sprache);
        sprache(f.sprache);
        fenster->vDateinamePartie = gut;
        fenster->Spielladen();
        ASSERT_TRUE(fenster->fremdePartieAbspielen);
        fenster->ZugVor_History();
        EXPECT_EQ(fenster->EditMeldung->text(), QString::fromUtf8(f.spieler));

        QString ergebnisText;
        QString fehlerText;
        std::vector<Partiekopf> liste;
        marke();
        TTools::PgnLaden(schlecht, ergebnisText, 0, fehlerText, liste, *fenster);
        EXPECT_TRUE(fehlerText.endsWith(QString::fromUtf8(f.syntax))) << fehlerText.toStdString();
        // The failure report with its code stays German in every language.
        const QStringList gezeigt = spur();
        EXPECT_TRUE(std::any_of(gezeigt.begin(), gezeigt.end(), [](const QString& z) {
            return z.startsWith("Meldung: 160 ") && z.endsWith(" Syntaxf.Halbzug: 2");
        })) << gezeigt.join('\n').toStdString();
    }
}

TEST_F(FensterTexteTest, SetUpImportMessagesFollowTheLanguage) {
    const struct {
        const char* sprache;
        const char* fehler;
        const char* gut;
    } faelle[] = {
        {"English", "FEN import failed: position character: 1", "FEN code taken over."},
        {"French", "Import FEN erroné : position du caractère : 1", "Code FEN repris."},
        {"German", "FEN Import fehlerhaft: Position Zeichen: 1", "FEN-Code übernommen."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.sprache);
        sprache(f.sprache);
        TForm_SetzeFiguren* setzen = programm->Form_SetzeFiguren.get();
        ASSERT_NE(setzen, nullptr);
        setzen->FEN_Import("X", 1500);
        EXPECT_EQ(setzen->Memo_FEN->toPlainText(), QString::fromUtf8(f.fehler));
        setzen->PauseBeenden();
        setzen->FEN_Import("4k3/8/8/8/8/8/8/4K3 w - - 0 1", 1500);
        EXPECT_EQ(setzen->Memo_FEN->toPlainText(), QString::fromUtf8(f.gut));
        setzen->PauseBeenden();
    }
}

// The manual names the menus and their items as the menus show them: its list of each menu
// holds the menu's visible items in their order, and every menu path it names exists.
TEST_F(FensterTexteTest, ManualMatchesTheMenus) {
    const QRegularExpression tastenname(QStringLiteral("\\s{2,}"));
    const auto ohneTaste = [&tastenname](const QString& text) {
        return text.section(tastenname, 0, 0).trimmed();
    };
    for (const auto& [name, seite] : {std::pair<QString, QString>{"German", "AnleitungHTML"},
                                      std::pair<QString, QString>{"English", "AnleitungEngHTML"}}) {
        SCOPED_TRACE(name.toStdString());
        sprache(name);
        std::map<QString, QStringList> menues;
        QStringList allePunkte;
        for (QAction* m : fenster->menuBar()->actions()) {
            QStringList punkte;
            for (QAction* a : m->menu()->actions()) {
                if (!a->isSeparator() && a->isVisible()) {
                    punkte << ohneTaste(a->text());
                }
            }
            menues[m->text()] = punkte;
            allePunkte << punkte;
        }
        ASSERT_EQ(menues.size(), 4u);
        QString html;
        TTools::ResourceText(seite, html);
        ASSERT_FALSE(html.isEmpty());

        const QRegularExpression liste(QStringLiteral("<li><b class=\"menu\">([^<]*)</b>:(.*?)</li>"),
                                       QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpression punkt(QStringLiteral("<i>([^<]*)</i>"));
        int listen = 0;
        for (auto it = liste.globalMatch(html); it.hasNext();) {
            const auto treffer = it.next();
            ++listen;
            const QString menue = treffer.captured(1);
            ASSERT_TRUE(menues.count(menue)) << menue.toStdString();
            QStringList genannt;
            for (auto p = punkt.globalMatch(treffer.captured(2)); p.hasNext();) {
                genannt << p.next().captured(1).simplified();
            }
            EXPECT_EQ(genannt, menues[menue]) << menue.toStdString();
        }
        EXPECT_EQ(listen, 4);

        const QRegularExpression verweis(QStringLiteral("<b class=\"menu\">([^<]*)</b>"));
        for (auto it = verweis.globalMatch(html); it.hasNext();) {
            const QString pfad = it.next().captured(1).simplified();
            if (pfad.contains(" / ") && !pfad.startsWith("Sprache") && !pfad.startsWith("Language")) {
                const QString menue = pfad.section(" / ", 0, 0);
                ASSERT_TRUE(menues.count(menue)) << pfad.toStdString();
                EXPECT_TRUE(menues[menue].contains(pfad.section(" / ", 1))) << pfad.toStdString();
            } else {
                EXPECT_TRUE(menues.count(pfad) || allePunkte.contains(pfad)) << pfad.toStdString();
            }
        }
    }
}

}  // namespace

// The record dialogs' button hints are set when they are shown, in the language of the moment.
TEST_F(FensterTexteTest, RecordDialogHintsFollowTheLanguage) {
    const std::vector<Partiekopf> keineSpiele;
    for (const QString& name : kSprachen) {
        sprache(name);
        TForm_PGN_Speichern speichern;
        speichern.FormShow();
        EXPECT_EQ(speichern.BitBtn_Speichern->toolTip(), TFrmLgTexte::Text(9609)) << name.toStdString();
        EXPECT_EQ(speichern.BitBtn_Abbruch->toolTip(), TFrmLgTexte::Text(3009)) << name.toStdString();
        TForm_PGN_Auswahl auswahl(keineSpiele);
        auswahl.FormShow();
        EXPECT_EQ(auswahl.BitBtn_Fertig->toolTip(), TFrmLgTexte::Text(9610)) << name.toStdString();
        EXPECT_EQ(auswahl.BitBtn_Abbruch->toolTip(), TFrmLgTexte::Text(3009)) << name.toStdString();
    }
    EXPECT_EQ(TFrmLgTexte::Text(9609), "Partie Speichern");
    sprache("English");
    EXPECT_EQ(TFrmLgTexte::Text(9610), "Selection made");
}
