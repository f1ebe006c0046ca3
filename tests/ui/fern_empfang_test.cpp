// The received mail and the hand-off to the main window's game: the invitation, the start of the
// game, the opponent's moves replayed, and hostile mails refused with the game unchanged.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "fern_fixture.h"
#include "model/texte.h"
#include "ui/correspondence/fernregeln.h"
#include "ui/mainwindow/anzeigeregeln.h"

namespace {

using namespace fern_test;

class FernEmpfangTest : public FernTest {};

TEST_F(FernEmpfangTest, InvitationAcceptedStartsGameAsBlackAndMovesGoBothWays) {
    oeffnen();
    eingeladen(true);
    EXPECT_EQ(fern->SpielGUID, 4711);
    EXPECT_EQ(fern->AnzahlEmpfangen, 1);
    EXPECT_EQ(fern->AdresseGegner, GegnerAdresse);
    EXPECT_FALSE(fern->IchHabeWeiss);
    EXPECT_FALSE(gv_mensch_hat_weiss);
    ASSERT_FALSE(box.texte.isEmpty());
    EXPECT_TRUE(box.texte.last().contains("Bert")) << box.texte.last().toStdString();
    // The acceptance leaves at the end of the same handling, as this side's mail 0.
    ASSERT_EQ(gesendet().size(), 1u);
    EXPECT_EQ(gesendet()[0].betreff, "TVR::Let us play::Name=Anna::GUID=4711::Seq=0::");
    EXPECT_EQ(umschlag(0), QString(EigeneAdresse) + '\n' + GegnerAdresse);
    EXPECT_TRUE(gesendet()[0].text.endsWith(gesendet()[0].betreff)) << gesendet()[0].text.toStdString();
    EXPECT_EQ(fern->AnzahlGesendet, 1);
    EXPECT_TRUE(fern->BitBtn_Sende->isEnabled());

    zugMail("1. e4 *");
    EXPECT_EQ(partie(), QStringList({"e2e4"}));
    EXPECT_FALSE(gv_mensch_hat_weiss);  // black stays at the bottom
    EXPECT_TRUE(fern->IchBinAmZug);
    EXPECT_EQ(fern->HalbzuegeEmpfang, 1);
    EXPECT_TRUE(memo().last().endsWith("Bert:  E2-E4")) << memo().last().toStdString();
    EXPECT_EQ(brett->IM_MarkStart.Feld, spiel_test::feld("e2", false));
    EXPECT_EQ(brett->IM_MarkEnde.Feld, spiel_test::feld("e4", false));
    protokollPasstZurHistorie();

    ziehe("e7e5");
    EXPECT_FALSE(fern->IchBinAmZug);
    ASSERT_FALSE(fern->Warteschlange.WarteBetreff1().isEmpty());
    EXPECT_EQ(fern->Warteschlange.WarteBetreff1(), "TVR::Move::Back=0::");
    EXPECT_TRUE(fern->Warteschlange.WarteText1().contains("1. e4 e5"))
        << fern->Warteschlange.WarteText1().toStdString();
    EXPECT_EQ(fern->LetztesPGN, fern->Warteschlange.WarteText1());
    nichts();
    ASSERT_EQ(gesendet().size(), 2u);
    EXPECT_EQ(gesendet()[1].betreff, "TVR::Move::Back=0::GUID=4711::Seq=1::");

    zugMail("1. e4 e5 2. Nf3 *");
    EXPECT_EQ(partie(), QStringList({"e2e4", "e7e5", "g1f3"}));
    const QJsonObject urteil = spiel_test::schachJsPruefung(partieZuege());
    ASSERT_TRUE(urteil["legal"].toBool());
    stellungWieSchachJs(urteil);
}

TEST_F(FernEmpfangTest, HostileMovesAreRefusedAndLeaveTheGameAsItWas) {
    oeffnen();
    eingeladen(true);
    zugMail("1. e4 *");
    ziehe("e7e5");
    nichts();
    const QStringList vorher = partie();
    const Stellung stellungVorher = gv_Stellung;

    struct Fall {
        const char* name;
        QString zugtext;
        int back;
        bool gegnerWeiss;
        int grund;  // the text of the reason
    };
    const Fall faelle[] = {
        {"illegal move", "1. e4 e5 2. Ke3 *", 0, true, 4724},
        {"old move again", "1. e4 *", 0, true, 4724},
        {"the same game again", "1. e4 e5 *", 0, true, 4724},
        {"a different game of the same length", "1. d4 d5 *", 0, true, 4727},
        {"a move for this side too", "1. e4 e5 2. Nf3 Nc6 *", 0, true, 4725},
        {"other earlier moves", "1. d4 e5 2. Nf3 *", 0, true, 4727},
        {"a take-back that is no pair", "1. e4 e5 2. Nf3 *", 1, true, 4725},
        {"colours turned", "1. e4 e5 2. Nf3 *", 0, false, 4722},
        {"garbage", "]]] {open comment 1. ?? xx", 0, true, 4724},
        {"empty", "", 0, true, 4724},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const int fehlerVorher = static_cast<int>(box.texte.size());
        const int erwartet = fern->AnzahlEmpfangen;  // a refused mail is never counted
        zugMail(f.zugtext, f.back, f.gegnerWeiss);
        EXPECT_EQ(partie(), vorher);
        EXPECT_EQ(gv_Stellung, stellungVorher);
        EXPECT_FALSE(gv_mensch_hat_weiss);
        EXPECT_FALSE(fern->IchBinAmZug);
        EXPECT_EQ(haupt->PStartMenschBerechnung, -1);
        EXPECT_EQ(fern->AnzahlEmpfangen, erwartet);
        ASSERT_GT(static_cast<int>(box.texte.size()), fehlerVorher);
        EXPECT_TRUE(box.texte.last().startsWith(TFrmLgTexte::Text(4720))) << box.texte.last().toStdString();
        EXPECT_TRUE(box.texte.last().endsWith(TFrmLgTexte::Text(f.grund))) << box.texte.last().toStdString();
        // The program's own line, not one of the opponent's.
        EXPECT_TRUE(memo().last().contains(box.texte.last())) << memo().last().toStdString();
        EXPECT_FALSE(memo().last().contains("Bert")) << memo().last().toStdString();
        EXPECT_NE(fern->SpielGUID, 0);  // the game goes on
        // The opponent is told why, by a message of this game.
        EXPECT_TRUE(gesendet().back().betreff.startsWith("TVR::Message::GUID=4711::"));
        EXPECT_EQ(gesendet().back().text, box.texte.last());
    }
    // The right move still comes through, even from a movetext that stops early behind it.
    zugMail("1. e4 e5 2. Nf3 Kxx9 *");
    EXPECT_EQ(partie(), QStringList({"e2e4", "e7e5", "g1f3"}));
    EXPECT_TRUE(fern->IchBinAmZug);
    EXPECT_EQ(box.texte.last(), "Syntaxfehler Halbzug: 3");
    // The refused mails are gone from the server.
    nichts();
    EXPECT_TRUE(pop.betreffe().isEmpty()) << pop.betreffe().join('|').toStdString();
}

TEST_F(FernEmpfangTest, AMoveWithANulByteIsRefusedNeverReplayedCut) {
    oeffnen();
    eingeladen(true);
    const QString mitNul = QStringLiteral("1. e4") + QChar(0) + QStringLiteral(" *");
    zugMail(mitNul);
    EXPECT_TRUE(partie().isEmpty());
    EXPECT_FALSE(fern->IchBinAmZug);
    EXPECT_EQ(fern->AnzahlEmpfangen, 1);
    EXPECT_TRUE(box.texte.last().endsWith(TFrmLgTexte::Text(4723))) << box.texte.last().toStdString();
    EXPECT_EQ(gesendet().back().text, box.texte.last());
    nichts();
    EXPECT_TRUE(pop.betreffe().isEmpty());
    zugMail("1. e4 *");
    EXPECT_EQ(partie(), QStringList({"e2e4"}));
}

// The refusals shown here and sent to the opponent.
int Ablehnungen(const QStringList& texte) {
    return static_cast<int>(texte.filter(TFrmLgTexte::Text(4720)).size());
}

TEST_F(FernEmpfangTest, AForgedMailWithTheExpectedSeqDoesNotCostTheRealMove) {
    oeffnen();
    eingeladen(true);
    // From the opponent's address, this game's identity and the expected Seq, but no move of
    // this game; then the opponent's real move with the same Seq.
    zugMail("1. d4 d5 *");
    EXPECT_TRUE(partie().isEmpty());
    EXPECT_EQ(fern->AnzahlEmpfangen, 1);
    EXPECT_EQ(Ablehnungen(box.texte), 1);
    zugMail("1. e4 *");
    EXPECT_EQ(partie(), QStringList({"e2e4"}));
    EXPECT_TRUE(fern->IchBinAmZug);
    EXPECT_EQ(fern->AnzahlEmpfangen, 2);
    EXPECT_EQ(Ablehnungen(box.texte), 1);
    EXPECT_EQ(Ablehnungen(memo()), 1);
    // The opponent was told, by a message of this game.
    QStringList anGegner;
    for (const EmpfangeneMail& m : gesendet()) {
        if (m.betreff.startsWith("TVR::Message::GUID=4711::")) {
            anGegner << m.text;
        }
    }
    EXPECT_EQ(Ablehnungen(anGegner), 1) << anGegner.join('|').toStdString();
    // Both mails are gone from the server once the move has been taken in.
    nichts();
    EXPECT_TRUE(pop.betreffe().isEmpty()) << pop.betreffe().join('|').toStdString();
}

TEST_F(FernEmpfangTest, AMailAheadOfItsSeqThatIsRefusedLaterIsRefusedOnce) {
    oeffnen();
    eingeladen(true);
    // Seq 2 comes before Seq 1: it waits, passed over.
    pop.legen(Mail(mailSubject(moveKey(0, true), 4711, 2), "1. d4 *"));
    zugMail("1. e4 *");
    EXPECT_EQ(partie(), QStringList({"e2e4"}));
    EXPECT_EQ(Ablehnungen(box.texte), 0);
    ziehe("e7e5");
    nichts();  // the reply leaves; the waiting mail is now the expected one and is refused
    EXPECT_EQ(Ablehnungen(box.texte), 1);
    EXPECT_EQ(fern->AnzahlEmpfangen, 2);
    nichts();
    nichts();
    EXPECT_EQ(Ablehnungen(box.texte), 1);
    EXPECT_TRUE(pop.betreffe().isEmpty()) << pop.betreffe().join('|').toStdString();
    zugMail("1. e4 e5 2. Nf3 *");
    EXPECT_EQ(partie(), QStringList({"e2e4", "e7e5", "g1f3"}));
    EXPECT_EQ(Ablehnungen(box.texte), 1);
}

TEST_F(FernEmpfangTest, ARestartedOpponentsInvitationIsShownAndTakenOnceTheGameIsClosed) {
    oeffnen();
    eingeladen(true);
    zugMail("1. e4 *");
    // The opponent's copy died and started again: it has no game and invites anew.
    abruf(Mail(mailSubject(invitationKey("Bert", true), 5000, 0)));
    EXPECT_EQ(fern->SpielGUID, 4711);
    EXPECT_EQ(partie(), QStringList({"e2e4"}));
    const QString hinweis = "Bert " + TFrmLgTexte::Text(4729);
    EXPECT_EQ(memo().filter(hinweis).size(), 1) << memo().join('|').toStdString();
    EXPECT_EQ(fern->EditMeldungK->text(), hinweis);
    EXPECT_EQ(pop.betreffe().filter("GUID=5000::").size(), 1);  // it waits on the server
    nichts();
    EXPECT_EQ(memo().filter(hinweis).size(), 1);  // told once

    // The person closes the old game; the next window takes the invitation.
    fern->close();
    fern = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(OffenesFernfenster(), nullptr);
    box.texte.clear();
    oeffnen();
    nichts();
    EXPECT_EQ(fern->SpielGUID, 5000);
    EXPECT_TRUE(fern->SpielGestartet);
    ASSERT_FALSE(box.texte.isEmpty());
    EXPECT_TRUE(box.texte.first().contains("Bert")) << box.texte.first().toStdString();
}

// Typed into a field key by key, as the keyboard sends it.
void tippe(QWidget* feld, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(feld, &druck);
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(feld, &los);
    }
}

TEST_F(FernEmpfangTest, DisplayNamesTravelUnchangedOrAreRefusedByTheSettingsPage) {
    struct Fall {
        QString name;
        bool reist;  // travels; otherwise the settings page refuses it
    };
    const Fall faelle[] = {
        {"A\\B", true},
        {"\",x", true},
        {"=?a?q?b?=", true},
        {QString::fromUtf8("J\u00f6rg"), true},
        {QString::fromUtf8("\u0393\u03b9\u03ce\u03c1\u03b3\u03bf\u03c2"), false},
        {QString::fromUtf8("J\u00f6\u00adrg"), false},
    };
    int guid = 6000;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name.toStdString());
        gv_cfg.NameMensch = TFrmLgTexte::Text(9530);  // the mail name names this side in mails
        gv_cfg.MailMeinName = f.reist ? f.name : QString("Anna");
        oeffnen();
        fern->EditName->clear();
        haupt->EditMeldung->clear();
        tippe(fern->EditName, f.name);
        if (!f.reist) {
            EXPECT_NE(fern->EditName->text(), f.name);
            EXPECT_TRUE(haupt->EditMeldung->text().startsWith(TFrmLgTexte::Text(4730)))
                << haupt->EditMeldung->text().toStdString();
            // Nor does the page take it when the field holds it some other way.
            fern->EditName->setText(f.name);
            const int boxen = static_cast<int>(box.texte.size());
            fern->BitBtn_FertigClick();
            ASSERT_GT(static_cast<int>(box.texte.size()), boxen);
            EXPECT_TRUE(box.texte.last().startsWith(TFrmLgTexte::Text(4731)))
                << box.texte.last().toStdString();
            EXPECT_EQ(gv_cfg.MailMeinName, "Anna");
        } else {
            EXPECT_EQ(fern->EditName->text(), f.name);
            EXPECT_TRUE(haupt->EditMeldung->text().isEmpty()) << haupt->EditMeldung->text().toStdString();
            fern->BitBtn_FertigClick();
            EXPECT_TRUE(fern->Fehlertext.isEmpty());
            EXPECT_EQ(fern->MeinName, f.name);
            // The opponent, named so too, invites and moves; this side answers.
            const QString von = f.name + " <bert@fern.test>";
            const size_t vorher = gesendet().size();
            abruf(Mail(mailSubject(invitationKey(f.name, true), ++guid, 0), QString(), von));
            ASSERT_TRUE(fern->SpielGestartet);
            EXPECT_EQ(fern->AdresseGegner, GegnerAdresse);
            EXPECT_EQ(fern->NameGegner, f.name);
            EXPECT_EQ(fern->Lbl_NameGegner->text(), f.name);
            abruf(Mail(betreff(moveKey(0, true)), "[White \"x\"]\r\n\r\n1. e4 *", von));
            EXPECT_EQ(partie(), QStringList({"e2e4"}));
            ASSERT_EQ(gesendet().size(), vorher + 1);
            const EmpfangeneMail antwort = gesendet().back();
            EXPECT_EQ(antwort.absenderName, f.name);
            EXPECT_EQ(antwort.absenderAdresse, EigeneAdresse);
            QString name;
            EXPECT_TRUE(LeseName(antwort.betreff, name));
            EXPECT_EQ(name, f.name);
        }
        fern->close();
        fern = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(OffenesFernfenster(), nullptr);
    }
}

TEST_F(FernEmpfangTest, AReceivedNameShowsAsItCameAndIsStoredAsTheFileCanHoldIt) {
    oeffnen();
    const QString griechisch = QString::fromUtf8("\u0393\u03b9\u03ce\u03c1\u03b3\u03bf\u03c2");
    abruf(Mail(mailSubject(invitationKey(griechisch, true), 77, 0)));
    ASSERT_TRUE(fern->SpielGestartet);
    EXPECT_EQ(fern->NameGegner, griechisch);
    EXPECT_EQ(fern->Lbl_NameGegner->text(), griechisch);
    fern->close();
    fern = nullptr;
    EXPECT_EQ(gv_cfg.MailNameGegner, "???????");
}

TEST_F(FernEmpfangTest, NewGameAndColourSwapKeysChangeNothingInACorrespondenceGame) {
    oeffnen();
    eingeladen(true);
    zugMail("1. e4 *");
    ASSERT_TRUE(fern->IchBinAmZug);
    EXPECT_FALSE(haupt->Start1->isEnabled());
    EXPECT_FALSE(haupt->MI_Figurentausch->isEnabled());
    const int boxen = static_cast<int>(box.texte.size());
    for (const int code : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F}) {
        QKeyEvent e(QEvent::KeyPress, code, Qt::NoModifier);
        bool behandelt = false;
        haupt->TasteAusfuehren(&e, behandelt);
        EXPECT_TRUE(behandelt) << code;  // consumed all the same
    }
    for (int i = 0; i < 5; ++i) {
        takt();
    }
    EXPECT_EQ(static_cast<int>(box.texte.size()), boxen);  // no question of a new game
    EXPECT_EQ(partie(), QStringList({"e2e4"}));
    EXPECT_FALSE(gv_mensch_hat_weiss);
    EXPECT_EQ(haupt->PspieltGegen, Spielmodus::Fernschach);
    // The board still takes this side's move, and the opponent's next move is shown as before.
    ziehe("e7e5");
    EXPECT_EQ(partie(), QStringList({"e2e4", "e7e5"}));
    nichts();
    zugMail("1. e4 e5 2. Nf3 *");
    EXPECT_EQ(partie(), QStringList({"e2e4", "e7e5", "g1f3"}));
    EXPECT_FALSE(gv_mensch_hat_weiss);
    EXPECT_EQ(brett->IM_MarkEnde.Feld, spiel_test::feld("f3", false));
}

TEST_F(FernEmpfangTest, AnOpponentsTakeBackOfAPairIsReplayedWithItsBackCount) {
    oeffnen();
    eingeladen(true);
    zugMail("1. e4 *");
    ziehe("e7e5");
    nichts();
    zugMail("1. e4 e5 2. Nf3 *");
    ziehe("b8c6");
    nichts();
    // The opponent took back Nc6 and Nf3 and played Bc4 instead.
    zugMail("1. e4 e5 2. Bc4 *", 1);
    EXPECT_EQ(partie(), QStringList({"e2e4", "e7e5", "f1c4"}));
    EXPECT_TRUE(fern->IchBinAmZug);
    const QStringList zeilen = memo();
    EXPECT_TRUE(zeilen.filter("Bert: Anz. Züge zurück: 1").size() == 1) << zeilen.join('|').toStdString();
}

TEST_F(FernEmpfangTest, MailsOutOfStepWithTheConversationChangeNothing) {
    oeffnen();
    eingeladen(false);  // the inviter has black: this side moves first
    EXPECT_TRUE(fern->IchHabeWeiss);
    EXPECT_TRUE(gv_mensch_hat_weiss);
    EXPECT_EQ(haupt->PStartMenschBerechnung, 2);
    ziehe("d2d4");
    nichts();
    const QStringList vorher = partie();
    const int guid = fern->SpielGUID;

    // A second acceptance would start the game anew; an invitation would replace it.
    abruf(Mail(betreff(acceptanceKey("Bert"))));
    abruf(Mail(mailSubject(invitationKey("Mallory", false), 999, 0), QString(), "Mallory <m@evil.test>"));
    // Mails of another game, or of this game from another sender, are passed over.
    abruf(Mail(mailSubject(moveKey(0, false), guid + 1, fern->AnzahlEmpfangen), "1. d4 d5 2. c4 *"));
    abruf(Mail(betreff(moveKey(0, false)), "1. d4 d5 2. c4 *", "Mallory <m@evil.test>"));
    EXPECT_TRUE(fern->IchBinAmZug == false);
    EXPECT_EQ(pop.betreffe().size(), 3);
    EXPECT_EQ(partie(), vorher);
    EXPECT_EQ(fern->SpielGUID, guid);
    EXPECT_EQ(fern->AdresseGegner, GegnerAdresse);
    EXPECT_EQ(fern->NameGegner, "Bert");

    // The completion of a poll that is not the running one.
    const int empfangen = fern->AnzahlEmpfangen;
    fern->ThreadDone(987654);
    EXPECT_EQ(fern->AnzahlEmpfangen, empfangen);
    EXPECT_EQ(partie(), vorher);
}

TEST_F(FernEmpfangTest, MessagesAndProposalsArePlainTextWithoutLineEnds) {
    oeffnen();
    eingeladen(true);
    abruf(Mail(betreff(messageKey()), "<b>Hallo</b> & <a href='x'>y</a>\r\n"));
    const QStringList zeilen = memo();
    ASSERT_GE(zeilen.size(), 2);
    EXPECT_TRUE(zeilen[zeilen.size() - 2].endsWith("Nachricht von Bert:"));
    EXPECT_EQ(zeilen.last(), "<b>Hallo</b> & <a href='x'>y</a>");
    abruf(Mail(betreff(proposalKey()), "Vorschlag E2-E4\n"));
    EXPECT_TRUE(memo().last().endsWith("Bert:  Vorschlag E2-E4")) << memo().last().toStdString();
    EXPECT_EQ(fern->AnzahlEmpfangen, 3);
}

TEST_F(FernEmpfangTest, ClosingMailEndsTheGameOnThisSide) {
    oeffnen();
    eingeladen(true);
    abruf(Mail(betreff(closeKey())));
    EXPECT_EQ(fern->SpielGUID, 0);
    EXPECT_EQ(fern->AnzahlEmpfangen, 0);
    EXPECT_TRUE(fern->AdresseGegner.isEmpty());
    EXPECT_FALSE(fern->BitBtn_Sende->isEnabled());
    EXPECT_EQ(box.texte.last(), "Bert hat die Verbindung abgebrochen.");
    EXPECT_TRUE(memo().last().endsWith("Bert hat die Verbindung abgebrochen. "));
}

TEST_F(FernEmpfangTest, InvitationAnsweredNoSendsTheRefusalAtOnce) {
    oeffnen();
    box.antwortNein = true;
    fern->Lbl_NameGegner->setText("Alter");  // the previous opponent
    abruf(Mail(mailSubject(invitationKey("Bert", true), 77, 0)));
    EXPECT_EQ(fern->Lbl_NameGegner->text(), "Bert");
    ASSERT_EQ(gesendet().size(), 1u);
    EXPECT_EQ(gesendet()[0].betreff, "TVR::Refuse::Name=Anna::GUID=77::Seq=0::");
    EXPECT_EQ(fern->SpielGUID, 0);
    EXPECT_FALSE(fern->SpielGestartet);
    EXPECT_EQ(fern->PageControl1->currentWidget(), fern->Tab_Kontakt);
    EXPECT_FALSE(fern->BitBtn_Sende->isEnabled());
}

TEST_F(FernEmpfangTest, InvitationFromAListOfSendersGoesToTheFirstAddressOnly) {
    oeffnen();
    pop.legen("From: Bert <bert@fern.test>, victim@else.test\r\nTo: anna@heim.test\r\nSubject: " +
              mailSubject(invitationKey("Bert", true), 78, 0).toLatin1() + "\r\n\r\nx\r\n");
    abrufen();
    EXPECT_EQ(fern->AdresseGegner, GegnerAdresse);
    ASSERT_FALSE(gesendet().empty());
    EXPECT_EQ(umschlag(static_cast<int>(gesendet().size()) - 1).section('\n', 1), GegnerAdresse);
}

TEST_F(FernEmpfangTest, OwnInvitationLeavesAfterAPollAndTheRefusalResetsIt) {
    oeffnen();
    fern->Edit_MailGegner->setText(GegnerAdresse);
    fern->CheckBox_Weiss->setChecked(true);
    fern->BitBtn_KontaktFertigClick();
    EXPECT_EQ(fern->Warteschlange.WarteBetreff1(), "TVR::I like to play::White::Name=Anna::");
    EXPECT_EQ(fern->SpielGUID, 0);
    EXPECT_TRUE(gesendet().empty());
    nichts();
    ASSERT_EQ(gesendet().size(), 1u);
    EXPECT_GT(fern->SpielGUID, 0);
    EXPECT_EQ(gesendet()[0].betreff, "TVR::I like to play::White::Name=Anna::GUID=" +
                                         QString::number(fern->SpielGUID) + "::Seq=0::");
    EXPECT_EQ(fern->EditMeldungK->text(), "Bitte warten. Mail wurde versendet.");
    EXPECT_FALSE(fern->SpielGestartet);

    // A move before the acceptance is refused.
    zugMail("1. e4 *");
    EXPECT_EQ(gv_max_history, -1);
    fern->Lbl_NameGegner->setText("Alter");  // the previous opponent
    abruf(Mail(betreff(refusalKey("Berta"))));
    EXPECT_EQ(fern->SpielGUID, 0);
    EXPECT_EQ(fern->EditMeldungK->text(), "Berta möchte jetzt nicht spielen");
    EXPECT_EQ(fern->Lbl_NameGegner->text(), "Berta");
}

TEST_F(FernEmpfangTest, AcceptanceOfTheOwnInvitationStartsTheGameWithTheFirstMove) {
    oeffnen();
    fern->Edit_MailGegner->setText(GegnerAdresse);
    fern->CheckBox_Weiss->setChecked(true);
    fern->BitBtn_KontaktFertigClick();
    nichts();
    abruf(Mail(betreff(acceptanceKey("Bert"))));
    EXPECT_TRUE(fern->SpielGestartet);
    EXPECT_TRUE(fern->IchBinAmZug);
    EXPECT_EQ(fern->NameGegner, "Bert");
    EXPECT_EQ(haupt->LB_Meldungen->item(0)->text(), "Fernschach über Mail");
    EXPECT_EQ(haupt->LB_Meldungen->item(1)->text(), "Anna gegen Bert");
    ziehe("e2e4");
    nichts();
    ASSERT_EQ(gesendet().size(), 2u);
    EXPECT_TRUE(gesendet()[1].betreff.startsWith("TVR::Move::White::Back=0::GUID="));
    EXPECT_TRUE(gesendet()[1].betreff.endsWith("::Seq=1::"));
}

TEST_F(FernEmpfangTest, InvitationEmptiesTheQueueAndNamesFromMailAreCleaned) {
    oeffnen();
    fern->Edit_MailGegner->setText(GegnerAdresse);
    fern->BitBtn_KontaktFertigClick();
    ASSERT_FALSE(fern->Warteschlange.WarteBetreff1().isEmpty());
    // An encoded subject can hold what a mail of ours never holds.
    const QString name = QString::fromUtf8("Ev;il\t\u200bNameThatIsLong\u20ac");
    const QByteArray betreff = mailSubject(invitationKey(name, true), 79, 0).toUtf8().toBase64();
    pop.legen("From: Eve <eve@x.test>\r\nTo: anna@heim.test\r\nSubject: =?UTF-8?B?" + betreff +
              "?=\r\n\r\nx\r\n");
    abrufen();
    // The own invitation did not leave: only the acceptance was sent.
    ASSERT_EQ(gesendet().size(), 1u);
    EXPECT_TRUE(gesendet()[0].betreff.startsWith("TVR::Let us play::"));
    EXPECT_EQ(fern->NameGegner, "Evil NameT");  // the tab came as a blank
    EXPECT_TRUE(isStorableConfigText(fern->NameGegner));
}

TEST_F(FernEmpfangTest, TheOpponentsNameIsShownAsPlainText) {
    oeffnen();
    abruf(Mail(mailSubject(invitationKey("<b>Bo</b>", true), 80, 0)));
    ASSERT_TRUE(fern->SpielGestartet);
    EXPECT_EQ(fern->PageControl1->currentWidget(), fern->Tab_Mitteilung);
    for (QLabel* l : {haupt->Label_TVR, fern->Lbl_NameGegner}) {
        EXPECT_EQ(l->text(), "<b>Bo</b>");
        EXPECT_EQ(l->textFormat(), Qt::PlainText);
    }
    EXPECT_EQ(haupt->LB_Meldungen->item(1)->text(), "Anna gegen <b>Bo</b>");
}

}  // namespace
