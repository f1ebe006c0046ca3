#include <QFileInfo>

#include <sys/stat.h>

#include <vector>

#include "konfig_fixture.h"
#include "model/meldung.h"
#include "model/passwort.h"
#include "model/verwuerfeln.h"

namespace {
unsigned modus(const QString& pfad) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(pfad).constData(), &st), 0) << pfad.toStdString();
    return st.st_mode & 07777;
}

QString alteForm(const QString& passwort) {
    return '"' + TTools::Verwuerfeln(passwort, gc_PasswortVerwuerfelung) + '"';
}

bool zeileSicher(const QString& wert) {
    return !wert.contains(';') && !wert.contains('\r') && !wert.contains('\n') && !wert.contains(QChar(0));
}

const QString gc_Geheim = QStringLiteral("Geheim;Wort:42");

// True when the clear password shows anywhere a user or a log could see it.
bool irgendwoSichtbar(const QString& passwort) {
    for (const QString& zeile : TraceLog::instanz().kopie()) {
        if (zeile.contains(passwort)) {
            return true;
        }
    }
    return gv_cfg.Fehlermeldung.contains(passwort);
}
}  // namespace

TEST(Verwuerfeln, NegatedOffsetRestoresTheTextAndTheLengthIsKept) {
    QString alleLatin1;
    for (int c = 0; c < 256; ++c) {
        alleLatin1 += QChar(c);
    }
    const std::vector<QString> texte{"",        "a", "abcde", "Passwort", QString::fromUtf8("Müller ÿ€"),
                                     alleLatin1};
    for (int offset : {0, 1, 7, 100, 255, 256, 1000}) {
        for (const QString& text : texte) {
            const QString verwuerfelt = TTools::Verwuerfeln(text, offset);
            EXPECT_EQ(verwuerfelt.size(), text.size());
            EXPECT_EQ(TTools::Verwuerfeln(verwuerfelt, -offset), text) << offset;
        }
    }
    EXPECT_NE(TTools::Verwuerfeln("Passwort", 7), "Passwort");
    // The rule depends on the position: equal characters do not stay equal.
    const QString gleich = TTools::Verwuerfeln("aaaaa", 7);
    EXPECT_NE(gleich[0], gleich[1]);
    EXPECT_EQ(TTools::Verwuerfeln("aaaaaa", 7)[5], gleich[0]);
}

TEST_F(KonfigTest, PasswordRoundTripWithAPrivateKey) {
    const std::optional<QString> form = protectPassword(gc_Geheim);
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->startsWith('"') && form->endsWith('"'));
    EXPECT_TRUE(isProtectedPasswordForm(*form));
    EXPECT_FALSE(isLegacyPasswordForm(*form));
    EXPECT_FALSE(form->contains(';'));
    EXPECT_FALSE(form->contains(gc_Geheim));
    EXPECT_EQ(revealPassword(*form), gc_Geheim);

    // A fresh nonce every time.
    const std::optional<QString> nochmal = protectPassword(gc_Geheim);
    ASSERT_TRUE(nochmal);
    EXPECT_NE(*nochmal, *form);
    EXPECT_EQ(revealPassword(*nochmal), gc_Geheim);

    EXPECT_EQ(modus(passwordKeyFile()), 0600u);
    EXPECT_EQ(modus(passwordKeyFolder()), 0700u);
    EXPECT_FALSE(passwordKeyFile().startsWith(gv_appl_path));

    EXPECT_EQ(protectPassword(""), QString());
    EXPECT_EQ(revealPassword(""), QString());
    const QString umlaute = QString::fromUtf8("Pässwörd名");
    EXPECT_EQ(revealPassword(*protectPassword(umlaute)), umlaute);
}

TEST_F(KonfigTest, PasswordOfAnotherKeyOrTamperedIsNotRevealed) {
    const QString form = *protectPassword(gc_Geheim);
    QString fehler;

    QString geaendert = form;
    geaendert[form.size() / 2] = geaendert[form.size() / 2] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(revealPassword(geaendert, &fehler));
    EXPECT_FALSE(fehler.isEmpty());

    ASSERT_TRUE(QFile::remove(passwordKeyFile()));
    fehler.clear();
    EXPECT_FALSE(revealPassword(form, &fehler));
    EXPECT_TRUE(fehler.contains("missing"));
    EXPECT_FALSE(QFileInfo::exists(passwordKeyFile()));  // revealing makes no key

    ASSERT_TRUE(protectPassword("other"));  // a new key
    fehler.clear();
    EXPECT_FALSE(revealPassword(form, &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_FALSE(fehler.contains(gc_Geheim));

    fehler.clear();
    EXPECT_FALSE(revealPassword("clear-text", &fehler));
    EXPECT_FALSE(fehler.contains("clear-text"));
}

TEST_F(KonfigTest, DamagedKeyFileIsReportedNotReplaced) {
    ASSERT_TRUE(protectPassword("x"));
    QFile schluesselDatei(passwordKeyFile());
    ASSERT_TRUE(schluesselDatei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    schluesselDatei.write("short");
    schluesselDatei.close();
    QString fehler;
    EXPECT_FALSE(protectPassword(gc_Geheim, &fehler));
    EXPECT_TRUE(fehler.contains("damaged"));
    EXPECT_EQ(QFileInfo(passwordKeyFile()).size(), 5);
}

TEST_F(KonfigTest, LegacyScrambledPasswordIsReadAndReplacedAtTheNextWrite) {
    const QString smtpAlt = alteForm(gc_Geheim);
    const QString popAlt = alteForm("Kennwort-POP");
    ASSERT_TRUE(zeileSicher(smtpAlt) && zeileSicher(popAlt));
    ASSERT_TRUE(isLegacyPasswordForm(smtpAlt));
    ASSERT_FALSE(isProtectedPasswordForm(smtpAlt));

    ASSERT_TRUE(TTools::KonfigSchreiben());
    QByteArray inhalt = dateiInhalt();
    inhalt.replace("SMTP pass               : \r\n",
                   ("SMTP pass               : " + smtpAlt + "\r\n").toLatin1());
    inhalt.replace("POP pass                : \r\n",
                   ("POP pass                : " + popAlt + "\r\n").toLatin1());
    dateiSchreiben(inhalt);

    ASSERT_TRUE(TTools::KonfigLesen());
    EXPECT_EQ(gv_cfg.SMTP_Pass, smtpAlt);
    EXPECT_EQ(revealPassword(gv_cfg.SMTP_Pass), gc_Geheim);
    EXPECT_EQ(revealPassword(gv_cfg.POP_Pass), QString("Kennwort-POP"));

    ASSERT_TRUE(TTools::rewriteConfigIfExists());
    EXPECT_TRUE(isProtectedPasswordForm(gv_cfg.SMTP_Pass));
    EXPECT_TRUE(isProtectedPasswordForm(gv_cfg.POP_Pass));
    inhalt = dateiInhalt();
    EXPECT_FALSE(inhalt.contains(smtpAlt.toLatin1()));
    EXPECT_TRUE(inhalt.contains(("SMTP pass               : " + gv_cfg.SMTP_Pass + "\r\n").toLatin1()));

    gv_cfg = gt_cfg_type{};
    ASSERT_TRUE(TTools::KonfigLesen());
    EXPECT_EQ(revealPassword(gv_cfg.SMTP_Pass), gc_Geheim);
    EXPECT_EQ(revealPassword(gv_cfg.POP_Pass), QString("Kennwort-POP"));
}

TEST_F(KonfigTest, LegacyFormIsKeptWhenNoKeyCanBeMade) {
    QFile blocker(schluessel.path() + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("TAVREL_KEY_HOME", (schluessel.path() + "/blocker/keys").toLocal8Bit());
    gv_cfg.SMTP_Pass = alteForm(gc_Geheim);
    ASSERT_TRUE(TTools::KonfigSchreiben());
    EXPECT_EQ(gv_cfg.SMTP_Pass, alteForm(gc_Geheim));
    EXPECT_FALSE(dateiInhalt().contains(gc_Geheim.toLatin1()));
    EXPECT_FALSE(irgendwoSichtbar(gc_Geheim));
}

TEST_F(KonfigTest, ClearPasswordNeverReachesTheFileTheTraceOrAnError) {
    // The correspondence window's path: protect, store, write, read, reveal.
    gv_cfg.SMTP_Pass = *protectPassword(gc_Geheim);
    gv_cfg.POP_Pass = alteForm(gc_Geheim);
    ASSERT_TRUE(TTools::KonfigSchreiben());
    ASSERT_TRUE(TTools::KonfigLesen());
    EXPECT_EQ(revealPassword(gv_cfg.POP_Pass), gc_Geheim);

    // A password typed into the record in the clear is not written.
    gv_cfg.POP_Pass = gc_Geheim;
    ASSERT_TRUE(TTools::KonfigSchreiben());
    EXPECT_TRUE(gv_cfg.POP_Pass.isEmpty());

    // Failures on the way.
    gv_cfg.NameMensch = QString::fromUtf8("Łukasz");
    gv_cfg.SMTP_Pass = alteForm(gc_Geheim);
    EXPECT_FALSE(TTools::KonfigSchreiben());
    QString fehler;
    EXPECT_FALSE(revealPassword(gc_Geheim, &fehler));
    EXPECT_FALSE(fehler.contains(gc_Geheim));

    const QByteArray inhalt = dateiInhalt();
    EXPECT_FALSE(inhalt.isEmpty());
    EXPECT_FALSE(inhalt.contains(gc_Geheim.toLatin1()));
    EXPECT_FALSE(inhalt.contains(alteForm(gc_Geheim).toLatin1()));
    EXPECT_FALSE(irgendwoSichtbar(gc_Geheim));
}
