#pragma once
// Real mail servers on loopback for the mail tests: a test CA with a certificate for
// "localhost", an aiosmtpd SMTP server that files every mail it accepts, and (in the POP3
// fixture) a private dovecot. Each server runs unprivileged on a free port and stops with its
// object.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include "mail/mailnachricht.h"
#include "mail/mailverbindung.h"

namespace mailtest {

inline QString sourceFile(const QString& relativ) {
    return QString::fromLocal8Bit(qgetenv("TAVREL_SOURCE_DIR")) + u'/' + relativ;
}

// A port on 127.0.0.1 that nothing listens on right now.
inline int freePort() {
    QTcpServer s;
    EXPECT_TRUE(s.listen(QHostAddress::LocalHost, 0));
    return s.serverPort();
}

inline bool run(const QString& programm, const QStringList& argumente, const QString& ordner = {}) {
    QProcess p;
    p.setWorkingDirectory(ordner);
    p.start(programm, argumente);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << programm.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return false;
    }
    return true;
}

// A CA made for the test run and a server certificate it signed for "localhost" only.
struct TestCa {
    QTemporaryDir ordner;
    QString caPem() const { return ordner.filePath("ca.pem"); }
    QString serverPem() const { return ordner.filePath("server.pem"); }
    QString serverKey() const { return ordner.filePath("server.key"); }
    // Another CA's certificate: trusting it leaves the server unverified.
    QString fremdeCaPem() const { return ordner.filePath("other-ca.pem"); }

    TestCa() {
        const QString o = ordner.path();
        QFile ext(ordner.filePath("server.ext"));
        ext.open(QIODevice::WriteOnly);
        ext.write("subjectAltName=DNS:localhost\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
        ext.close();
        const QStringList ec = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
        for (const char* name : {"ca", "other-ca"}) {
            run("openssl",
                QStringList{"req", "-x509"} + ec +
                    QStringList{"-keyout", QString(name) + ".key", "-out", QString(name) + ".pem", "-days",
                                "2", "-subj", QString("/CN=Tavrel test ") + name, "-addext",
                                "basicConstraints=critical,CA:TRUE", "-addext",
                                "keyUsage=critical,keyCertSign,cRLSign"},
                o);
        }
        run("openssl",
            QStringList{"req"} + ec +
                QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=localhost"},
            o);
        run("openssl",
            {"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
             "-out", "server.pem", "-days", "2", "-extfile", "server.ext"},
            o);
    }

    static TestCa& shared() {
        static TestCa ca;
        return ca;
    }
};

// Trusts the file for the scope of the object (the system's store afterwards).
struct TrustScope {
    explicit TrustScope(const QString& pfad) { setMailTrustFile(pfad); }
    ~TrustScope() { setMailTrustFile(QString()); }
};

// A started process that ends with the object.
class ServerProcess {
public:
    ~ServerProcess() { stop(); }
    bool start(const QString& programm, const QStringList& argumente, const QByteArray& bereit) {
        prozess_ = std::make_unique<QProcess>();
        prozess_->setProcessChannelMode(QProcess::MergedChannels);
        prozess_->start(programm, argumente);
        if (!prozess_->waitForStarted(10000)) {
            return false;
        }
        QByteArray ausgabe;
        while (!ausgabe.contains(bereit)) {
            if (!prozess_->waitForReadyRead(15000)) {
                ADD_FAILURE() << "server did not start: " << ausgabe.toStdString();
                return false;
            }
            ausgabe += prozess_->readAll();
        }
        return true;
    }
    // SIGTERM at once, for a server that does not end when its input closes.
    void mitSignalBeenden() { signal_ = true; }
    void stop() {
        if (prozess_ && prozess_->state() != QProcess::NotRunning) {
            prozess_->closeWriteChannel();
            if (signal_ || !prozess_->waitForFinished(3000)) {
                prozess_->terminate();
            }
            if (!prozess_->waitForFinished(5000)) {
                prozess_->kill();
                prozess_->waitForFinished(5000);
            }
        }
        prozess_.reset();
    }

private:
    std::unique_ptr<QProcess> prozess_;
    bool signal_ = false;
};

enum class SmtpArt { Plain, StartTls, Implicit };

// aiosmtpd on 127.0.0.1; mails land in ablage() as N.eml with N.rcpt.
class SmtpTestServer {
public:
    SmtpTestServer(SmtpArt art = SmtpArt::Plain, const QString& user = {}, const QString& pass = {}) {
        port_ = freePort();
        QStringList a = {sourceFile("tests/mail/data/smtp_testserver.py"), "--port", QString::number(port_),
                         "--dir", ordner_.path()};
        if (art != SmtpArt::Plain) {
            a << "--mode" << (art == SmtpArt::StartTls ? "starttls" : "implicit") << "--cert"
              << TestCa::shared().serverPem() << "--key" << TestCa::shared().serverKey();
        }
        if (!user.isEmpty()) {
            a << "--user" << user << "--password" << pass;
        }
        laeuft_ = prozess_.start("/usr/bin/python3", a, "READY");
    }
    bool laeuft() const { return laeuft_; }
    int port() const { return port_; }
    QString ablage() const { return ordner_.path(); }
    // The mails received so far, oldest first.
    QList<QByteArray> mails() const { return dateien(".eml"); }
    QList<QByteArray> umschlaege() const { return dateien(".rcpt"); }

private:
    QList<QByteArray> dateien(const char* endung) const {
        QList<QByteArray> liste;
        for (int n = 1;; ++n) {
            QFile f(ordner_.filePath(QString::number(n) + endung));
            if (!f.open(QIODevice::ReadOnly)) {
                return liste;
            }
            liste << f.readAll();
        }
    }

    QTemporaryDir ordner_;
    ServerProcess prozess_;
    int port_ = 0;
    bool laeuft_ = false;
};

// Whether something accepts connections on the port of 127.0.0.1, waiting up to 15 s.
inline bool waitForPort(int port) {
    for (int i = 0; i < 300; ++i) {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, quint16(port));
        if (s.waitForConnected(200)) {
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}

// A private dovecot serving POP3 on 127.0.0.1 for user "bob": its own base, state and log
// folders, a passwd-file, a maildir that the test fills. With TLS it offers STLS on port() and
// implicit TLS on tlsPort(), with the test CA's certificate for "localhost".
class Pop3TestServer {
public:
    static constexpr const char* kUser = "bob";
    static constexpr const char* kPass = "s3cret pass";

    explicit Pop3TestServer(bool tls = false) {
        const QString o = ordner_.path();
        const bool root = ::geteuid() == 0;
        for (const char* d : {"run", "state", "home", "mail/bob/new", "mail/bob/cur", "mail/bob/tmp"}) {
            QDir().mkpath(o + "/" + d);
        }
        // As root, dovecot's login processes run as dovenull and mail as nobody: they must reach
        // the folders.
        const QFileDevice::Permissions alle = QFileDevice::Permissions(0x7777);
        if (root) {
            for (const char* d : {"", "/run", "/mail", "/mail/bob", "/mail/bob/new", "/mail/bob/cur",
                                  "/mail/bob/tmp", "/home"}) {
                QFile::setPermissions(o + d, alle);
            }
        }
        QFile pw(o + "/passwd");
        pw.open(QIODevice::WriteOnly);
        pw.write(QByteArray(kUser) + ":{PLAIN}" + kPass + "::::::\n");
        pw.close();
        port_ = freePort();
        tlsPort_ = tls ? freePort() : 0;
        const passwd* pw_eintrag = ::getpwuid(::geteuid());
        const group* gr_eintrag = ::getgrgid(::getegid());
        const QString user = QString::fromLocal8Bit(pw_eintrag ? pw_eintrag->pw_name : "root");
        const QString gruppe = QString::fromLocal8Bit(gr_eintrag ? gr_eintrag->gr_name : "root");
        QString c;
        c += "base_dir = " + o + "/run\nstate_dir = " + o + "/state\nlog_path = " + o + "/dovecot.log\n";
        c += "protocols = pop3\nlisten = 127.0.0.1\ndisable_plaintext_auth = no\nauth_mechanisms = plain "
             "login\n";
        c += "first_valid_uid = 0\nfirst_valid_gid = 0\n";
        if (root) {
            c += "default_login_user = dovenull\ndefault_internal_user = dovecot\ndefault_internal_group = "
                 "dovecot\n";
        } else {
            c += "default_login_user = " + user + "\ndefault_internal_user = " + user + "\n";
            c += "default_internal_group = " + gruppe + "\n";
        }
        if (tls) {
            c += "ssl = yes\nssl_cert = <" + TestCa::shared().serverPem() + "\nssl_key = <" +
                 TestCa::shared().serverKey() + "\n";
        } else {
            c += "ssl = no\n";
        }
        c += "passdb {\n driver = passwd-file\n args = scheme=PLAIN username_format=%u " + o + "/passwd\n}\n";
        const QString uid = root ? "65534" : QString::number(::geteuid());
        const QString gid = root ? "65534" : QString::number(::getegid());
        c += "userdb {\n driver = static\n args = uid=" + uid + " gid=" + gid + " home=" + o +
             "/home/%u mail=maildir:" + o + "/mail/%u\n}\n";
        c += "service pop3-login {\n chroot =\n inet_listener pop3 {\n  address = 127.0.0.1\n  port = " +
             QString::number(port_) +
             "\n }\n inet_listener pop3s {\n  address = 127.0.0.1\n  port = " + QString::number(tlsPort_) +
             "\n  ssl = yes\n }\n}\n";
        c += "service anvil {\n chroot =\n}\nservice imap-login {\n chroot =\n}\n";
        QFile conf(o + "/dovecot.conf");
        conf.open(QIODevice::WriteOnly);
        conf.write(c.toLocal8Bit());
        conf.close();
        prozess_.mitSignalBeenden();
        laeuft_ = prozess_.start("/usr/sbin/dovecot", {"-F", "-c", o + "/dovecot.conf"}, "") &&
                  waitForPort(port_) && (!tls || waitForPort(tlsPort_));
    }

    bool laeuft() const { return laeuft_; }
    int port() const { return port_; }
    int tlsPort() const { return tlsPort_; }

    // Puts a mail into the maildir as the newest one.
    void legen(const QByteArray& mail) {
        ++n_;
        const QString name = QString("%1.M%2P1.tavrel-test").arg(1000000000 + n_).arg(n_);
        const QString pfad = ordner_.filePath("mail/bob/new/" + name);
        QFile f(pfad);
        f.open(QIODevice::WriteOnly);
        f.write(mail);
        f.close();
        QFile::setPermissions(pfad, QFileDevice::Permissions(0x6666));
    }
    // The subjects of the mails still in the maildir, oldest first.
    QStringList betreffe() const {
        QStringList dateien;
        for (const char* d : {"mail/bob/new", "mail/bob/cur"}) {
            const QDir ordner(ordner_.filePath(d));
            for (const QString& f : ordner.entryList(QDir::Files)) {
                dateien << ordner.filePath(f);
            }
        }
        std::sort(dateien.begin(), dateien.end(), [](const QString& a, const QString& b) {
            return QFileInfo(a).fileName() < QFileInfo(b).fileName();
        });
        QStringList liste;
        for (const QString& pfad : dateien) {
            QFile f(pfad);
            f.open(QIODevice::ReadOnly);
            liste << parseMail(f.readAll()).betreff;
        }
        return liste;
    }

private:
    QTemporaryDir ordner_;
    ServerProcess prozess_;
    int port_ = 0;
    int tlsPort_ = 0;
    int n_ = 0;
    bool laeuft_ = false;
};

}  // namespace mailtest
