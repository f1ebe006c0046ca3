#include "model/ressourcen.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "model/fehlermeldungen.h"
#include "model/konfig_typ.h"
#include "model/meldung.h"
#include "model/spielstand.h"
#include "model/spieltypen.h"

namespace {

bool fits(const QString& name, const QString& fileName) {
    const int dot = fileName.lastIndexOf('.');
    if (dot < 0) {
        return fileName.compare(name, Qt::CaseInsensitive) == 0;
    }
    const QString ohneEndung = fileName.left(dot);
    const QString ohnePunkt = ohneEndung + fileName.mid(dot + 1);
    return ohneEndung.compare(name, Qt::CaseInsensitive) == 0 ||
           ohnePunkt.compare(name, Qt::CaseInsensitive) == 0;
}
}  // namespace

QString resourcePath(const QString& name) {
    if (name.isEmpty()) {
        return {};
    }
    QStringList paths;
    QDirIterator it(":/", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Qt keeps resources of its own there.
        if (!path.startsWith(":/qt-project.org/")) {
            paths << path;
        }
    }
    paths.sort();
    for (const QString& path : paths) {
        if (fits(name, QFileInfo(path).fileName())) {
            return path;
        }
    }
    return {};
}

bool readResource(const QString& name, QByteArray& bytes) {
    const QString path = resourcePath(name);
    if (path.isEmpty()) {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    bytes = file.readAll();
    return true;
}

void TTools::ResourceText(const QString& name, QString& text) {
    QByteArray bytes;
    if (!readResource(name, bytes)) {
        TTools::reportResourceFailure(name);
        return;
    }
    text = QString::fromLatin1(bytes);
}

bool TTools::BuchLaden() {
    QByteArray bytes;
    if (!readResource("EroeffnungBIN", bytes)) {
        TTools::reportResourceFailure("EroeffnungBIN");
        return true;
    }
    gv_Eroeffnungsbuch.assign(bytes.cbegin(), bytes.cend());
    return true;
}

bool TTools::EcoLaden() {
    QByteArray bytes;
    if (!readResource(gv_cfg.Sprache == "German" ? "ECOText" : "ECOTextEng", bytes)) {
        TTools::reportEcoNamesFailure();
        return true;
    }
    gv_ECOText = QString::fromLatin1(bytes);
    return true;
}
