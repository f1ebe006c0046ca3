#include "model/datenordner.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "model/declsch.h"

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
