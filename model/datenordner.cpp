#include "model/datenordner.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "model/programmwerte.h"
#include "model/spieltypen.h"

QString dataFolderPath() {
    QString ordner = qEnvironmentVariable("TAVREL_HOME");
    if (ordner.isEmpty()) {
        ordner = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    ordner = QDir::cleanPath(QDir(ordner).absolutePath());
    if (!ordner.endsWith('/')) {
        ordner += '/';
    }
    return ordner;
}

bool setupDataFolder(QString* fehler) {
    gv_appl_path = dataFolderPath();
    if (QDir().mkpath(gv_appl_path) && QFileInfo(gv_appl_path).isDir()) {
        return true;
    }
    if (fehler != nullptr) {
        *fehler = QStringLiteral("Data folder cannot be created: %1").arg(gv_appl_path);
    }
    return false;
}

bool writeFileAtomically(const QString& pfad, const QByteArray& inhalt, QString* fehler) {
    // Unbuffered, every write checked: QSaveFile::commit would rename a file whose buffered
    // write failed.
    QSaveFile datei(pfad);
    bool ok = datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
              datei.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    for (qint64 geschrieben = 0; ok && geschrieben < inhalt.size();) {
        const qint64 n = datei.write(inhalt.constData() + geschrieben, inhalt.size() - geschrieben);
        ok = n > 0;
        geschrieben += n;
    }
    if (!ok) {
        if (fehler != nullptr) {
            *fehler = datei.errorString();
        }
        datei.cancelWriting();
        return false;
    }
    if (!datei.commit()) {
        if (fehler != nullptr) {
            *fehler = datei.errorString();
        }
        return false;
    }
    return true;
}
