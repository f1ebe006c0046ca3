#include "model/meldungsbox.h"

#include "model/meldung.h"

#include <atomic>

namespace {
std::atomic<MeldungsBox*> g_box{nullptr};
}

void setMeldungsBox(MeldungsBox* box) {
    g_box.store(box);
}
MeldungsBox* meldungsBox() {
    return g_box.load();
}

BoxAntwort ZeigeMeldungsBox(BoxArt art, BoxKnoepfe knoepfe, const QString& text) {
    TraceEintrag("MeldungsBox: " + text);
    if (MeldungsBox* box = meldungsBox()) {
        return box->Zeige(art, knoepfe, text);
    }
    return VorsichtigeAntwort(knoepfe);
}

BoxAntwort VorsichtigeAntwort(BoxKnoepfe knoepfe) {
    switch (knoepfe) {
        case BoxKnoepfe::JaAbbruch:
            return BoxAntwort::Abbruch;
        case BoxKnoepfe::JaNein:
            return BoxAntwort::Nein;
        case BoxKnoepfe::Ok:
            break;
    }
    return BoxAntwort::Ok;
}
