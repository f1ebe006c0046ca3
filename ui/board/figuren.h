#pragma once
// The piece pictures of the board and of the dialog buttons.

#include <QImage>
#include <QPixmap>
#include <QString>

namespace TTools {
// picture := the piece picture named name + the set number gv_cfg.Figurensatz (name as
// "BauerWS" or "DameSW"). A missing or unreadable picture is reported with code 320 and leaves
// picture as it was.
void LoadFigurFromResource(QPixmap& picture, const QString& name);
// The same into an image, for the button pictures of the promotion and set-up dialogs.
void LoadFigurBitmapFromResource(QImage& bitmap, const QString& name);
}  // namespace TTools
