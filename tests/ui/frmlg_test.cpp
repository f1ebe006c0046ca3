// The language window as the start window, on Qt's offscreen platform.

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QValidator>

#include <functional>

#include "model/datenordner.h"
#include "model/konfig.h"
#include "model/meldungsbox.h"
#include "model/programmwerte.h"
#include "model/spieltypen.h"
#include "ui/language/frmlg.h"
#include "ui/mainwindow/formmain.h"

namespace {
// Processes events until the condition holds, at most ms; whether it holds.
bool warteBis(const std::function<bool()>& bedingung, int ms = 20000) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung() && uhr.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return bedingung();
}

class KeineBox : public MeldungsBox {
public:
    BoxAntwort Zeige(BoxArt, BoxKnoepfe, const QString& text) override {
        texte << text;
        return BoxAntwort::Ok;
    }
    QStringList texte;
};

// A fresh data folder in TAVREL_HOME and the two windows as the program creates them.
class SprachfensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        qputenv("TAVREL_HOME", ordner.path().toLocal8Bit());
        ASSERT_TRUE(setupDataFolder());
        setMeldungsBox(&box);
    }
    void TearDown() override {
        hauptfenster.reset();
        sprachfenster.reset();
        setMeldungsBox(nullptr);
        qunsetenv("TAVREL_HOME");
        gv_cfg = gt_cfg_type{};
        TFrmLgTexte::SetzeTexte({});
    }
    // Writes a configuration as a person would have left it.
    void konfiguriere(const QString& sprache, const QString& name) {
        gv_cfg = gt_cfg_type{};
        gv_cfg.Sprache = sprache;
        gv_cfg.NameMensch = name;
        ASSERT_TRUE(TTools::KonfigSchreiben());
    }
    void starte() {
        sprachfenster = std::make_unique<TFrmLg>();
        hauptfenster = std::make_unique<TFormMain>(sprachfenster.get());
        ASSERT_TRUE(hauptfenster->TexteGeladen());
        sprachfenster->FormShow();
        // The first timer tick stops the timer.
        ASSERT_TRUE(warteBis([this] { return !sprachfenster->Timer1->isActive(); }));
    }
    // The configuration as the next start reads it.
    gt_cfg_type gespeichert() {
        const gt_cfg_type jetzt = gv_cfg;
        gv_cfg = gt_cfg_type{};
        EXPECT_TRUE(TTools::KonfigLesen());
        const gt_cfg_type gelesen = gv_cfg;
        gv_cfg = jetzt;
        return gelesen;
    }

    QTemporaryDir ordner;
    KeineBox box;
    std::unique_ptr<TFrmLg> sprachfenster;
    std::unique_ptr<TFormMain> hauptfenster;
};
}  // namespace

TEST_F(SprachfensterTest, FirstStartWaitsForTheChoiceThenWritesItAndShowsTheMainWindow) {
    starte();
    EXPECT_TRUE(QFile::exists(configFilePath()));  // the defaults, written at start
    EXPECT_TRUE(sprachfenster->isVisible());
    EXPECT_FALSE(hauptfenster->isVisible());
    EXPECT_FALSE(sprachfenster->Timer1->isActive());
    EXPECT_EQ(sprachfenster->EditName->text().toStdString(), "Mensch");

    sprachfenster->EditName->setText("  anna ");
    sprachfenster->BitBtn_German->click();
    EXPECT_FALSE(sprachfenster->isVisible());
    EXPECT_TRUE(hauptfenster->isVisible());
    EXPECT_EQ(TFrmLg::Text(0).toStdString(), "Schachbrett");
    const gt_cfg_type cfg = gespeichert();
    EXPECT_EQ(cfg.Sprache.toStdString(), "German");
    EXPECT_EQ(cfg.NameMensch.toStdString(), "Anna");
    EXPECT_TRUE(box.texte.isEmpty());
}

TEST_F(SprachfensterTest, ChoosingWritesTheConfigurationEvenWhenItIsMissing) {
    starte();
    ASSERT_TRUE(TTools::KonfigLoeschen());
    sprachfenster->EditName->setText("Mensch");
    sprachfenster->BitBtn_English->click();
    ASSERT_TRUE(QFile::exists(configFilePath()));
    const gt_cfg_type cfg = gespeichert();
    EXPECT_EQ(cfg.Sprache.toStdString(), "English");
    EXPECT_EQ(cfg.NameMensch.toStdString(), "Human");  // the default name follows the language
    EXPECT_EQ(TFrmLg::Text(0).toStdString(), "Chessboard");
}

TEST_F(SprachfensterTest, ConfiguredLanguageGivesWayToTheMainWindowOnTheFirstTick) {
    konfiguriere("French", "Zoe");
    starte();
    EXPECT_FALSE(sprachfenster->isVisible());
    EXPECT_TRUE(hauptfenster->isVisible());
    EXPECT_EQ(TFrmLg::Text(0).toStdString(), "Échiquier");
    EXPECT_EQ(hauptfenster->windowTitle().toStdString(), "Tavrel 3.49");
}

TEST_F(SprachfensterTest, UnknownLanguageLoadsGermanAndStaysConfigured) {
    konfiguriere("Klingon", "Worf");
    starte();
    EXPECT_TRUE(hauptfenster->isVisible());
    EXPECT_EQ(TFrmLg::Text(0).toStdString(), "Schachbrett");
    EXPECT_EQ(gv_cfg.Sprache.toStdString(), "Klingon");
}

TEST_F(SprachfensterTest, ShortOrBlankPaddedShortNamesKeepTheConfiguredName) {
    konfiguriere("-", "Zoe");
    starte();
    for (const QString& eingabe : {QString("ab"), QString("  ab"), QString("x")}) {
        sprachfenster->FormShow();
        sprachfenster->EditName->setText(eingabe);
        sprachfenster->BitBtn_French->click();
        EXPECT_EQ(gespeichert().NameMensch.toStdString(), "Zoe") << eingabe.toStdString();
    }
}

TEST_F(SprachfensterTest, LabelUnderAButtonChoosesLikeTheButton) {
    starte();
    QMouseEvent los(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(sprachfenster->Label3, &los);
    EXPECT_EQ(gespeichert().Sprache.toStdString(), "French");
    EXPECT_TRUE(hauptfenster->isVisible());
}

TEST_F(SprachfensterTest, NameFieldRefusesWhatTheFileCouldNotGiveBack) {
    starte();
    const QValidator* pruefer = sprachfenster->EditName->validator();
    ASSERT_NE(pruefer, nullptr);
    int pos = 0;
    for (QString gut : {QString("Müller"), QString("Jean-Luc")}) {
        EXPECT_EQ(pruefer->validate(gut, pos), QValidator::Acceptable) << gut.toStdString();
    }
    for (QString schlecht :
         {QString("Bo;b"), QString("Łukasz"), QString("a\tb"), QString::fromUtf8("J\u00f6\u00adrg")}) {
        hauptfenster->EditMeldung->clear();
        EXPECT_EQ(pruefer->validate(schlecht, pos), QValidator::Invalid) << schlecht.toStdString();
        // The refused character is named on the message line.
        EXPECT_TRUE(hauptfenster->EditMeldung->text().contains("(U+")) << schlecht.toStdString();
    }
    EXPECT_EQ(sprachfenster->EditName->maxLength(), 10);
}

TEST_F(SprachfensterTest, WindowShowsThePictureAndTheFlags) {
    starte();
    EXPECT_FALSE(sprachfenster->Image1->pixmap().isNull());  // the JPEG is decoded
    EXPECT_GT(sprachfenster->Image1->pixmap().width(), 100);
    EXPECT_FALSE(sprachfenster->BitBtn_German->icon().isNull());
    EXPECT_EQ(sprachfenster->windowTitle().toStdString(),
              "Select language / Sprachauswahl / Sélection de la langue");
}
