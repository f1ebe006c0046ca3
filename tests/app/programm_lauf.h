#pragma once
// The built program as a child process in a fresh home and data folder, on an X server of its
// own (Xvfb with openbox) and driven from outside by xdotool, or on the offscreen platform.

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

#include "model/konfig.h"
#include "model/meldung.h"
#include "model/programmwerte.h"
#include "model/spieltypen.h"

namespace programm_test {

inline void warte(int ms) {
    QThread::msleep(static_cast<unsigned long>(ms));
}

// Ends the program run in this process with 99 when its event loop has not returned after ms,
// closing any open box; the trace ring tells what the program was doing, newest line first.
inline void wacheStarten(QTimer& wache, int ms) {
    wache.setSingleShot(true);
    QObject::connect(&wache, &QTimer::timeout, [] {
        ADD_FAILURE() << "the event loop did not return; trace:\n"
                      << TraceLog::instanz().kopie().join('\n').toStdString();
        while (QWidget* box = QApplication::activeModalWidget()) {
            box->close();
        }
        QCoreApplication::exit(99);
    });
    wache.start(ms);
}

// One X server with a window manager for all the tests of a run.
class XServer {
public:
    static XServer& instanz() {
        static XServer server;
        return server;
    }
    bool bereit() const { return !m_anzeige.isEmpty(); }
    QString anzeige() const { return m_anzeige; }
    QString fehlt() const { return m_fehlt; }

    ~XServer() {
        for (QProcess* p : {&m_wm, &m_xvfb}) {
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(5000)) {
                    p->kill();
                    p->waitForFinished(5000);
                }
            }
        }
    }

private:
    XServer() {
        for (const char* programm : {"Xvfb", "xdotool", "openbox"}) {
            if (QStandardPaths::findExecutable(programm).isEmpty()) {
                m_fehlt = programm;
                return;
            }
        }
        // The server picks a free display and writes its number.
        m_xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        QElapsedTimer uhr;
        uhr.start();
        QByteArray nummer;
        while (!nummer.contains('\n') && uhr.elapsed() < 20000 && m_xvfb.state() != QProcess::NotRunning) {
            m_xvfb.waitForReadyRead(200);
            nummer += m_xvfb.readAllStandardOutput();
        }
        if (!nummer.contains('\n')) {
            m_fehlt = "a running Xvfb";
            return;
        }
        m_anzeige = ':' + QString::fromLatin1(nummer.trimmed());
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert("DISPLAY", m_anzeige);
        m_wm.setProcessEnvironment(umgebung);
        m_wm.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_wm.setStandardOutputFile(QProcess::nullDevice());
        m_wm.start("openbox", {});
        m_wm.waitForStarted(5000);
        warte(500);
    }

    QProcess m_xvfb;
    QProcess m_wm;
    QString m_anzeige;
    QString m_fehlt;
};

struct Ende {
    bool beendet = false;
    int code = -1;
    qint64 ms = -1;  // from the start of the wait
};

// The program in a home and a data folder of its own, with a configuration written before it
// starts (the language chosen, so that no language window waits).
class ProgrammLauf {
public:
    ProgrammLauf() {
        EXPECT_TRUE(m_ordner.isValid());
        QDir(m_ordner.path()).mkpath("home");
        QDir(m_ordner.path()).mkpath("daten");
    }
    ~ProgrammLauf() {
        if (m_prozess.state() != QProcess::NotRunning) {
            m_prozess.kill();
            m_prozess.waitForFinished(10000);
        }
    }

    QString daten(const QString& datei = {}) const { return m_ordner.path() + "/daten/" + datei; }

    // Writes "Schach-Konfig.cfg" from the defaults, English, changed by aendern.
    void konfiguriere(const std::function<void(gt_cfg_type&)>& aendern = {}) {
        const QString altPfad = gv_appl_path;
        const gt_cfg_type alt = gv_cfg;
        gv_cfg = gt_cfg_type{};
        setDefaultWindowPositions(gv_cfg);
        gv_cfg.Sprache = "English";
        if (aendern) {
            aendern(gv_cfg);
        }
        gv_appl_path = daten();
        EXPECT_TRUE(TTools::KonfigSchreiben());
        gv_cfg = alt;
        gv_appl_path = altPfad;
    }

    // x: on the X server (else on the offscreen platform).
    void starte(const QStringList& argumente, bool x) {
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert("HOME", m_ordner.path() + "/home");
        umgebung.insert("TAVREL_HOME", daten());
        umgebung.insert("TAVREL_KEY_HOME", m_ordner.path() + "/home/keys");
        umgebung.insert("XDG_RUNTIME_DIR", m_ordner.path() + "/home");
        umgebung.remove("XDG_CONFIG_HOME");
        umgebung.remove("XDG_DATA_HOME");
        // The exit code is the program's own, not the leak checker's.
        umgebung.insert("ASAN_OPTIONS", "detect_leaks=0");
        if (x) {
            umgebung.insert("DISPLAY", XServer::instanz().anzeige());
            umgebung.insert("QT_QPA_PLATFORM", "xcb");
        } else {
            umgebung.insert("QT_QPA_PLATFORM", "offscreen");
        }
        m_prozess.setProcessEnvironment(umgebung);
        m_prozess.setProcessChannelMode(QProcess::MergedChannels);
        m_prozess.start(QStringLiteral(TAVREL_EXE), argumente);
        ASSERT_TRUE(m_prozess.waitForStarted(10000));
    }

    qint64 pid() const { return m_prozess.processId(); }
    bool laeuft() const { return m_prozess.state() != QProcess::NotRunning; }

    Ende warteAufEnde(int ms) {
        QElapsedTimer uhr;
        uhr.start();
        Ende ende;
        ende.beendet = m_prozess.waitForFinished(ms);
        ende.ms = uhr.elapsed();
        if (ende.beendet) {
            ende.code = m_prozess.exitStatus() == QProcess::NormalExit ? m_prozess.exitCode() : -1;
        } else {
            m_prozess.kill();
            m_prozess.waitForFinished(10000);
        }
        m_ausgabe += QString::fromLocal8Bit(m_prozess.readAll());
        return ende;
    }
    QString ausgabe() const { return m_ausgabe; }

private:
    QTemporaryDir m_ordner;
    QProcess m_prozess;
    QString m_ausgabe;
};

// xdotool on the test's X server; its standard output.
inline QString xdo(const QStringList& argumente) {
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("DISPLAY", XServer::instanz().anzeige());
    p.setProcessEnvironment(umgebung);
    p.start("xdotool", argumente);
    p.waitForFinished(20000);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

// The visible window of that process whose title matches, waiting up to ms; 0 when none came.
inline QString fenster(qint64 pid, const QString& titel, int ms = 30000) {
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms) {
        const QStringList ids =
            xdo({"search", "--all", "--onlyvisible", "--pid", QString::number(pid), "--name", titel})
                .split('\n', Qt::SkipEmptyParts);
        if (!ids.isEmpty()) {
            return ids.first();
        }
        warte(200);
    }
    return {};
}

// The visible windows of that process, the popups of its menus included.
inline int sichtbareFenster(qint64 pid) {
    return static_cast<int>(
        xdo({"search", "--all", "--onlyvisible", "--pid", QString::number(pid), "--name", ""})
            .split('\n', Qt::SkipEmptyParts)
            .size());
}

// The processes whose parent is pid.
inline QList<qint64> kinder(qint64 pid) {
    QList<qint64> liste;
    QFile datei(QString("/proc/%1/task/%1/children").arg(pid));
    if (datei.open(QIODevice::ReadOnly)) {
        for (const QByteArray& teil : datei.readAll().split(' ')) {
            if (!teil.trimmed().isEmpty()) {
                liste << teil.trimmed().toLongLong();
            }
        }
    }
    return liste;
}

// Checks the condition every 100 ms until it holds, at most ms; whether it holds.
inline bool warteBis(const std::function<bool()>& bedingung, int ms) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung() && uhr.elapsed() < ms) {
        warte(100);
    }
    return bedingung();
}

// The processor time a process has used, in clock ticks; -1 when it is gone.
inline qint64 prozessorZeit(qint64 pid) {
    QFile datei(QString("/proc/%1/stat").arg(pid));
    if (!datei.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray stat = datei.readAll();
    const int klammer = stat.lastIndexOf(')');
    // After the name: state, then fields 4 to 13, then utime and stime.
    const QList<QByteArray> felder = stat.mid(klammer + 2).split(' ');
    return felder.size() > 12 ? felder[11].toLongLong() + felder[12].toLongLong() : -1;
}

// The threads of a process.
inline int threadZahl(qint64 pid) {
    return static_cast<int>(
        QDir(QString("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// The process is gone or a zombie that nobody reaps.
inline bool prozessWeg(qint64 pid) {
    QFile datei(QString("/proc/%1/stat").arg(pid));
    if (!datei.open(QIODevice::ReadOnly)) {
        return true;
    }
    const QByteArray stat = datei.readAll();
    const int klammer = stat.lastIndexOf(')');
    return klammer < 0 || stat.mid(klammer + 2, 1) == "Z";
}

}  // namespace programm_test
