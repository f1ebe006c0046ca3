#include "ui/records/dialogzeigen.h"

#include <QDialog>

#include "model/meldung.h"

namespace {
DialogBeantworter& beantworter() {
    static DialogBeantworter b;
    return b;
}
}  // namespace

void setDialogBeantworter(DialogBeantworter b) {
    beantworter() = std::move(b);
}

int ModalZeigen(QDialog& dialog) {
    TraceEintrag(QStringLiteral("Dialog: ") + dialog.metaObject()->className());
    if (beantworter()) {
        // A copy, so that the answer may set another answerer.
        const DialogBeantworter b = beantworter();
        return b(dialog);
    }
    return dialog.exec();
}
