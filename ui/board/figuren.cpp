#include "ui/board/figuren.h"

#include "model/fehlermeldungen.h"
#include "model/konfig_typ.h"
#include "model/meldung.h"
#include "model/programmwerte.h"
#include "model/ressourcen.h"
#include "model/spieltypen.h"

namespace {
// The picture of the configured set, or a null image when it cannot be had.
QImage figurBild(const QString& name) {
    QImage bild;
    const QString path = resourcePath(name + QString::number(gv_cfg.Figurensatz));
    if (path.isEmpty() || !bild.load(path)) {
        TTools::reportPiecePictureFailure();
        return {};
    }
    return bild;
}
}  // namespace

void TTools::LoadFigurFromResource(QPixmap& picture, const QString& name) {
    const QImage bild = figurBild(name);
    if (!bild.isNull()) {
        picture = QPixmap::fromImage(bild);
    }
}

void TTools::LoadFigurBitmapFromResource(QImage& bitmap, const QString& name) {
    const QImage bild = figurBild(name);
    if (!bild.isNull()) {
        bitmap = bild;
    }
}
