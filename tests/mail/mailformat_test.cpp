#include <gtest/gtest.h>

#include "mail/mailformat.h"
#include "model/texte.h"

namespace {

struct SubjectCase {
    const char* betreff;
    int guid;
    int seq;
    int back;
    bool gameMail;
};

TEST(MailSubject, FieldsReadBack) {
    const SubjectCase faelle[] = {
        {"TVR::Move::White::Back=0::GUID=123456::Seq=3::", 123456, 3, 0, true},
        {"TVR::Move::Back=2::GUID=7::Seq=0::", 7, 0, 2, true},
        {"TVR::Message::Seq=12::", 0, 12, 0, false},
        {"TVR::Message::GUID=2147483646::Seq=999::", 2147483646, 999, 0, true},
        {"TVR::Message::GUID=5::Seq=1000::", 5, -1, 0, false},
        {"TVR::Message::GUID=2147483648::Seq=1::", 0, 1, 0, false},
        {"TVR::Message::GUID=99999999999::Seq=1::", 0, 1, 0, false},
        {"TVR::Message::GUID=-5::Seq=1::", 0, 1, 0, false},
        {"TVR::Message::GUID=5::Seq=+1::", 5, -1, 0, false},
        {"TVR::Message::GUID=5::Seq=::", 5, -1, 0, false},
        {"TVR::Message::GUID=5 ::Seq=1::", 0, 1, 0, false},
        {"TVR::Message::GUID=0::Seq=1::", 0, 1, 0, false},
        {"Re: GUID=5::Seq=1::", 0, -1, 0, false},
        {"TVR::Move::Back=12345::GUID=5::Seq=1", 5, -1, 0, false},
        {"TVR::Move::Back=x::GUID=5::Seq=1::", 5, 1, 0, true},
        {"", 0, -1, 0, false},
    };
    for (const SubjectCase& f : faelle) {
        SCOPED_TRACE(f.betreff);
        int seq = 42;
        EXPECT_EQ(LeseGuidSeq(QString::fromLatin1(f.betreff), seq), f.guid);
        EXPECT_EQ(seq, f.seq);
        EXPECT_EQ(readBackCount(QString::fromLatin1(f.betreff)), f.back);
        EXPECT_EQ(isGameMailSubject(QString::fromLatin1(f.betreff)), f.gameMail);
    }
}

TEST(MailSubject, KindsAndColour) {
    const QString zug = mailSubject(moveKey(0, true), 77, 3);
    EXPECT_EQ(zug, "TVR::Move::White::Back=0::GUID=77::Seq=3::");
    EXPECT_EQ(subjectKind(zug, true), MailZug);
    EXPECT_FALSE(receiverHasWhite(zug));
    EXPECT_TRUE(receiverHasWhite(mailSubject(moveKey(2, false), 77, 3)));

    EXPECT_EQ(mailSubject(invitationKey("Anna", true), 9, 0),
              "TVR::I like to play::White::Name=Anna::GUID=9::Seq=0::");
    EXPECT_EQ(subjectKind(invitationKey("Anna", false), false), MailEinladung);
    EXPECT_EQ(subjectKind(acceptanceKey("Anna"), false), MailKeine);
    EXPECT_EQ(subjectKind(acceptanceKey("Anna"), true), MailAnnahme);
    EXPECT_EQ(subjectKind(refusalKey("Anna"), true), MailAbsage);
    EXPECT_EQ(subjectKind(closeKey(), true), MailSchluss);
    EXPECT_EQ(subjectKind(messageKey(), true), MailNachricht);
    EXPECT_EQ(subjectKind(proposalKey(), true), MailVorschlag);
    EXPECT_EQ(subjectKind("TVR::Other::GUID=1::Seq=0::", true), MailKeine);
    // The key is read at its place right behind "TVR::", whatever else the subject holds.
    EXPECT_EQ(subjectKind("TVR::Proposal::Move::Let us play::", true), MailVorschlag);
    EXPECT_EQ(subjectKind("TVR::Refuse::Name=Let us play:::GUID=1::Seq=0::", true), MailAbsage);
    EXPECT_EQ(subjectKind("Re: TVR::Close::GUID=1::Seq=0::", true), MailSchluss);
}

TEST(MailSubject, NameField) {
    QString name = "alt";
    LeseName("TVR::Message::GUID=1::Seq=0::", name);
    EXPECT_EQ(name, "alt");
    LeseName("TVR::Refuse::Name=Bernd::GUID=1::Seq=0::", name);
    EXPECT_EQ(name, "Bernd");
    LeseName("TVR::Refuse::Name=Carla", name);
    EXPECT_EQ(name, "");
    name = "alt";
    LeseName("TVR::Refuse::Name=::", name);
    EXPECT_EQ(name, "");
}

TEST(MailSubject, BackCountRoundsHalvesToEven) {
    // (half-moves at the last replay, half-moves after the new move, Back)
    const int faelle[][3] = {{10, 11, 0}, {10, 13, -1}, {12, 13, 0}, {10, 9, 1}, {10, 8, 2},
                             {10, 7, 2},  {0, 1, 0},    {0, 0, 0},   {5, 2, 2},  {0, 3, -1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f[0] << " " << f[1]);
        EXPECT_EQ(backCount(f[0], f[1]), f[2]);
    }
}

TEST(MailSubject, EmptyBodyNoteEndsWithTheSubject) {
    TFrmLgTexte::SetzeTexte({{4540, "This is a hangover"}});
    const QString betreff = mailSubject(closeKey(), 5, 9);
    const QString deutsch = emptyBodyNote(betreff, "German");
    EXPECT_EQ(deutsch, QString("This is a hangover 3.49 \r") + betreff);
    EXPECT_EQ(emptyBodyNote(betreff, "French"), deutsch);
    EXPECT_EQ(deutsch.section('\r', -1), betreff);
    TFrmLgTexte::SetzeTexte({});
}

TEST(MailSubject, CopyListOnlyOnCloseWithAtAndDot) {
    EXPECT_EQ(closingCopyList(closeKey(), "a@b.de, c@d.de"), "a@b.de, c@d.de");
    EXPECT_EQ(closingCopyList(messageKey(), "a@b.de"), "");
    EXPECT_EQ(closingCopyList(closeKey(), "   "), "");
    EXPECT_EQ(closingCopyList(closeKey(), "a@bde"), "");
    EXPECT_EQ(closingCopyList(closeKey(), "ab.de"), "");
}

TEST(MailSubject, GameIdentityInRange) {
    QRandomGenerator zufall(1234);
    for (int i = 0; i < 1000; ++i) {
        const int id = drawGameIdentity(&zufall);
        ASSERT_GE(id, 1);
        ASSERT_LE(id, 2147483646);
    }
}

}  // namespace
