#include <gtest/gtest.h>

#include "mail/mailformat.h"
#include "mail/mailnachricht.h"

namespace {

AusgehendeMail beispiel() {
    AusgehendeMail m;
    m.absenderName = QString::fromUtf8("Jörg Müller");
    m.absenderAdresse = "joerg@example.org";
    m.empfaenger = QString::fromUtf8("Zoë <zoe@example.net>");
    m.betreff = mailSubject(moveKey(1, true), 4711, 3);
    m.text = QString::fromUtf8("[Event \"Fern\"]\r\n[White \"Jörg\"]\r\n\r\n1. e4 e5 2. Nf3 { 5 € } *");
    return m;
}

TEST(MailMessage, ComposedMailReadsBack) {
    QString fehler;
    const auto mail = composeMail(beispiel(), fehler);
    ASSERT_TRUE(mail) << fehler.toStdString();
    const QByteArray& d = mail->daten;
    EXPECT_TRUE(d.contains("Content-Transfer-Encoding: base64\r\n"));
    EXPECT_TRUE(d.toLower().contains("text/plain; charset=iso-8859-15"));
    EXPECT_TRUE(d.startsWith("Date: ") || d.contains("\r\nDate: "));
    EXPECT_TRUE(d.contains("\r\nMessage-Id: <"));
    EXPECT_TRUE(d.contains("\r\nMIME-Version: 1.0\r\n"));
    // The body travels as the ISO-8859-15 bytes: the euro sign is 0xA4.
    const int start = d.indexOf("\r\n\r\n") + 4;
    EXPECT_TRUE(QByteArray::fromBase64(d.mid(start)).endsWith("{ 5 \xA4 } *"));
    EXPECT_EQ(mail->absender, "joerg@example.org");
    EXPECT_EQ(mail->empfaengerAdressen, QStringList{"zoe@example.net"});

    const EmpfangeneMail zurueck = parseMail(d);
    EXPECT_EQ(zurueck.betreff, beispiel().betreff);
    EXPECT_EQ(zurueck.text, beispiel().text);
    EXPECT_EQ(zurueck.absenderAdresse, "joerg@example.org");
    EXPECT_TRUE(zurueck.absender.contains(QString::fromUtf8("Jörg Müller")));
    EXPECT_TRUE(sameMailbox(zurueck.absender, "JOERG@Example.org"));
}

TEST(MailMessage, CopyListAndGroupsReachTheEnvelope) {
    AusgehendeMail m = beispiel();
    m.kopie = "a@x.de, Freunde: b@y.de, \"C, D\" <c@z.de>;";
    QString fehler;
    const auto mail = composeMail(m, fehler);
    ASSERT_TRUE(mail) << fehler.toStdString();
    EXPECT_EQ(mail->empfaengerAdressen, (QStringList{"zoe@example.net", "a@x.de", "b@y.de", "c@z.de"}));
    EXPECT_TRUE(mail->daten.contains("\r\nCc: "));
}

TEST(MailMessage, HeaderInjectionAndBadAddressesRefused) {
    struct Fall {
        const char* was;
        void (*aendern)(AusgehendeMail&);
    };
    const Fall faelle[] = {
        {"CR LF in subject", [](AusgehendeMail& m) { m.betreff += "\r\nBcc: evil@x.org"; }},
        {"LF in subject", [](AusgehendeMail& m) { m.betreff += "\nX: y"; }},
        {"CR in name", [](AusgehendeMail& m) { m.absenderName += "\rBcc: evil@x.org"; }},
        {"LF in recipient", [](AusgehendeMail& m) { m.empfaenger += "\nBcc: evil@x.org"; }},
        {"LF in copy list", [](AusgehendeMail& m) { m.kopie = "a@b.de\r\nRCPT TO:<c@d.de>"; }},
        {"NUL in own address", [](AusgehendeMail& m) { m.absenderAdresse += QChar(0); }},
        {"own address with bracket", [](AusgehendeMail& m) { m.absenderAdresse = "a@b.de>\x20RCPT"; }},
        {"own address without @", [](AusgehendeMail& m) { m.absenderAdresse = "nobody"; }},
        {"no recipient", [](AusgehendeMail& m) { m.empfaenger = "   "; }},
        {"recipient without @", [](AusgehendeMail& m) { m.empfaenger = "Someone"; }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        AusgehendeMail m = beispiel();
        f.aendern(m);
        QString fehler;
        EXPECT_FALSE(composeMail(m, fehler));
        EXPECT_FALSE(fehler.isEmpty());
    }
}

TEST(MailMessage, HostileInputNeverBreaksTheReader) {
    const QByteArray riesig(3 * 1024 * 1024, 'A');
    const QByteArray faelle[] = {
        QByteArray(),
        QByteArray("\0\0\0garbage", 10),
        "Subject: TVR::Move::Back=0::GUID=5::Seq=0::\r\n\r\n",
        "Subject: =?bogus-charset?B?////?=\r\nFrom: <<<@@@>>>\r\n\r\nx",
        "Subject: =?utf-8?B?" + QByteArray("TVR::Move::").toBase64() +
            "?=\r\nContent-Type: text/plain; "
            "charset=no-such\r\nContent-Transfer-Encoding: base64\r\n\r\n!!!not base64***\r\n",
        "Content-Type: multipart/mixed; boundary=\"b\"\r\n\r\n--b\r\nContent-Type: text/plain\r\n\r\n"
        "inner\r\n--b--\r\n",
        "Content-Type: multipart/mixed; boundary=\"b\"\r\n\r\n--b\r\n--b\r\n--b",
        "Subject: " + riesig + "\r\n\r\n" + riesig,
        "Content-Type: text/plain; charset=utf-8\r\n\r\n\xFF\xFE\xC3(\xE2\x82",
    };
    for (const QByteArray& d : faelle) {
        const EmpfangeneMail m = parseMail(d);
        EXPECT_LE(m.betreff.size(), riesig.size());
    }
    EXPECT_EQ(parseMail("Subject: Hi\r\nFrom: A <a@b.de>\r\n\r\nHallo").text, "Hallo");
    // A sender list yields its first sender only; encoded line breaks become blanks.
    const EmpfangeneMail liste = parseMail("From: =?utf-8?B?" + QByteArray("Eve\r\nBcc: x").toBase64() +
                                           "?= <eve@x.org>, b@y.org\r\n\r\n");
    EXPECT_EQ(liste.absenderAdresse, "eve@x.org");
    EXPECT_FALSE(liste.absender.contains("b@y.org"));
    EXPECT_FALSE(liste.absender.contains('\r'));
    EXPECT_FALSE(liste.absender.contains('\n'));
    EXPECT_EQ(parseMail(faelle[5]).text, "inner");
}

TEST(MailMessage, TextOutsideIso885915GoesAsUtf8) {
    for (const QString& zusatz : {QString::fromUtf8("\u4E2D"), QString(QChar(0xBD))}) {
        AusgehendeMail m = beispiel();
        m.text += zusatz;
        QString fehler;
        const auto mail = composeMail(m, fehler);
        ASSERT_TRUE(mail) << fehler.toStdString();
        EXPECT_TRUE(mail->daten.contains("charset=UTF-8"));
        EXPECT_EQ(parseMail(mail->daten).text, m.text);
    }
    EXPECT_FALSE(isMailText(QString(QChar(0xBD))));
    EXPECT_TRUE(isMailText(QString::fromUtf8("€ äöü")));
}

TEST(MailMessage, AddressPart) {
    EXPECT_EQ(addressPart("Anna Beil <Anna@Example.org>"), "Anna@Example.org");
    EXPECT_EQ(addressPart("  anna@example.org "), "anna@example.org");
    EXPECT_TRUE(sameMailbox("\"Beil, Anna\" <anna@example.org>", "ANNA@example.org"));
    EXPECT_FALSE(sameMailbox("anna@example.org", "anna@example.org.evil"));
    EXPECT_FALSE(sameMailbox("", ""));
}

}  // namespace

namespace {

// Names that a mail reader could take for encoded words or for the subject's own fields.
const char* const kNamen[] = {"=?utf-8?q?X?=", "=?a?q?b?=", "Seq=7",         "White",  "Jörg", "Ελένη",
                              "GUID=5::Seq=9", "a  b ",     " Let us play:", "Close:", "♞😀"};

TEST(MailMessage, EverySubjectComesBackUnchanged) {
    for (const char* roh : kNamen) {
        const QString name = QString::fromUtf8(roh);
        SCOPED_TRACE(roh);
        for (const QString& betreff :
             {mailSubject(invitationKey(name, false), 9, 0), mailSubject(acceptanceKey(name), 9, 0),
              mailSubject(refusalKey(name), 123456, 999), name, name + QString(40, u'ü')}) {
            AusgehendeMail m = beispiel();
            m.betreff = betreff;
            QString fehler;
            const auto mail = composeMail(m, fehler);
            ASSERT_TRUE(mail) << fehler.toStdString();
            const EmpfangeneMail zurueck = parseMail(mail->daten);
            EXPECT_EQ(zurueck.betreff, betreff);
            EXPECT_EQ(zurueck.text, m.text);
        }
    }
}

TEST(MailMessage, NamesCannotStandInForTheSubjectsFields) {
    for (const char* roh : kNamen) {
        const QString name = QString::fromUtf8(roh);
        SCOPED_TRACE(roh);
        for (bool weiss : {false, true}) {
            const QString einladung = mailSubject(invitationKey(name, weiss), 4711, 0);
            int seq = -1;
            EXPECT_EQ(LeseGuidSeq(einladung, seq), 4711);
            EXPECT_EQ(seq, 0);
            EXPECT_EQ(receiverHasWhite(einladung), !weiss);
            EXPECT_EQ(subjectKind(einladung, false), MailEinladung);
            QString gelesen;
            EXPECT_TRUE(LeseName(einladung, gelesen));
            EXPECT_EQ(gelesen, name);
        }
        const QString absage = mailSubject(refusalKey(name), 4711, 2);
        int seq = -1;
        EXPECT_EQ(LeseGuidSeq(absage, seq), 4711);
        EXPECT_EQ(seq, 2);
        EXPECT_EQ(subjectKind(absage, true), MailAbsage);
        EXPECT_TRUE(receiverHasWhite(absage));
        EXPECT_TRUE(closingCopyList(acceptanceKey(name), "kibitz@club.test").isEmpty());
    }
}

TEST(MailMessage, ANulByteInTheBodyIsSeen) {
    AusgehendeMail m = beispiel();
    QString fehler;
    auto mail = composeMail(m, fehler);
    ASSERT_TRUE(mail) << fehler.toStdString();
    EXPECT_FALSE(parseMail(mail->daten).nulImText);
    const QByteArray koerper = QByteArray("1. e4 e5 2. Nf3", 15) + '\0' + QByteArray(" Nc6 *");
    const QByteArray roh =
        "From: Bert <bert@fern.test>\r\nSubject: x\r\nMIME-Version: 1.0\r\n"
        "Content-Type: text/plain; charset=iso-8859-15\r\n"
        "Content-Transfer-Encoding: base64\r\n\r\n" +
        koerper.toBase64() + "\r\n";
    const EmpfangeneMail zurueck = parseMail(roh);
    EXPECT_TRUE(zurueck.nulImText);
    EXPECT_EQ(zurueck.text, "1. e4 e5 2. Nf3");
}

}  // namespace
