#pragma once
// Real mail servers on loopback for the mail tests: a test CA with a certificate for
// "localhost", an aiosmtpd SMTP server that files every mail it accepts, and (in the POP3
// fixture) a private dovecot. Each server runs unprivileged on a free port and stops with its
// object.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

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
    void stop() {
        if (prozess_ && prozess_->state() != QProcess::NotRunning) {
            prozess_->closeWriteChannel();
            if (!prozess_->waitForFinished(5000)) {
                prozess_->kill();
                prozess_->waitForFinished(5000);
            }
        }
        prozess_.reset();
    }

private:
    std::unique_ptr<QProcess> prozess_;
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

}  // namespace mailtest
