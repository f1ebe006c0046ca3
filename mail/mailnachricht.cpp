// GLib before Qt: Qt's "signals" keyword would break GLib's headers.
#include <gmime/gmime.h>

#include "mail/mailnachricht.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace {

void gmimeStart() {
    static std::once_flag einmal;
    std::call_once(einmal, [] { g_mime_init(); });
}

// Owns a GObject reference.
template <typename T>
struct GRef {
    T* p = nullptr;
    explicit GRef(T* wert) : p(wert) {}
    ~GRef() {
        if (p) {
            g_object_unref(p);
        }
    }
    GRef(const GRef&) = delete;
    GRef& operator=(const GRef&) = delete;
};

struct GText {
    char* p;
    explicit GText(char* wert) : p(wert) {}
    ~GText() { g_free(p); }
    GText(const GText&) = delete;
    GText& operator=(const GText&) = delete;
    QString text() const { return p ? QString::fromUtf8(p) : QString(); }
};

// ISO-8859-15 differs from Latin-1 in eight places.
struct Abweichung {
    char16_t zeichen;
    unsigned char byte;
};
constexpr Abweichung kAbweichungen[] = {{u'\u20AC', 0xA4}, {u'\u0160', 0xA6}, {u'\u0161', 0xA8},
                                        {u'\u017D', 0xB4}, {u'\u017E', 0xB8}, {u'\u0152', 0xBC},
                                        {u'\u0153', 0xBD}, {u'\u0178', 0xBE}};

bool latin9Byte(QChar ch, char& byte) {
    const char16_t c = ch.unicode();
    for (const Abweichung& a : kAbweichungen) {
        if (a.zeichen == c) {
            byte = char(a.byte);
            return true;
        }
        if (a.byte == c) {
            return false;  // a Latin-1 character that ISO-8859-15 replaced
        }
    }
    if (c > 0xFF) {
        return false;
    }
    byte = char(c);
    return true;
}

std::optional<QByteArray> latin9(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar ch : text) {
        char b = 0;
        if (!latin9Byte(ch, b)) {
            return std::nullopt;
        }
        bytes += b;
    }
    return bytes;
}

bool hasControl(const QString& text) {
    for (QChar ch : text) {
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F || ch.category() == QChar::Other_Format ||
            ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator) {
            return true;
        }
    }
    return false;
}

// A decoded header may hold encoded line breaks and other controls: they become blanks.
QString ohneSteuerzeichen(QString text) {
    for (QChar& ch : text) {
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F) {
            ch = u' ';
        }
    }
    return text;
}

// Every mailbox address of a list, groups included.
void collectAddresses(InternetAddressList* liste, QStringList& adressen) {
    const int n = internet_address_list_length(liste);
    for (int i = 0; i < n; ++i) {
        InternetAddress* a = internet_address_list_get_address(liste, i);
        if (INTERNET_ADDRESS_IS_GROUP(a)) {
            collectAddresses(internet_address_group_get_members(INTERNET_ADDRESS_GROUP(a)), adressen);
        } else if (INTERNET_ADDRESS_IS_MAILBOX(a)) {
            adressen << QString::fromUtf8(internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(a)));
        }
    }
}

// An address as it may stand in an SMTP envelope: one "@" with text on both sides, no blanks,
// brackets or control characters.
bool envelopeAddress(const QString& adresse) {
    const int at = adresse.lastIndexOf(u'@');
    if (at <= 0 || at == adresse.size() - 1) {
        return false;
    }
    for (QChar ch : adresse) {
        if (ch.unicode() <= 0x20 || ch.unicode() >= 0x7F || ch == u'<' || ch == u'>' || ch == u'"' ||
            ch == u',') {
            return false;
        }
    }
    return true;
}

// Adds the parsed list to the message's list of that type; false when it names no address or
// an address unfit for the envelope.
bool addList(GMimeMessage* msg, GMimeAddressType typ, const QString& text, QStringList& umschlag,
             QString& fehler) {
    InternetAddressList* liste = internet_address_list_parse(nullptr, text.toUtf8().constData());
    if (!liste) {
        fehler = QStringLiteral("Invalid address list: %1").arg(text);
        return false;
    }
    GRef<InternetAddressList> halter(liste);
    QStringList adressen;
    collectAddresses(liste, adressen);
    if (adressen.isEmpty()) {
        fehler = QStringLiteral("No address in: %1").arg(text);
        return false;
    }
    for (const QString& a : adressen) {
        if (!envelopeAddress(a)) {
            fehler = QStringLiteral("Invalid address: %1").arg(a);
            return false;
        }
    }
    internet_address_list_append(g_mime_message_get_addresses(msg, typ), liste);
    umschlag += adressen;
    return true;
}

// A subject that every reader gives back as it stands: printable ASCII, single blanks between
// words, and nothing that a reader could take for the start or end of an encoded word.
bool schlichterBetreff(const QString& betreff) {
    for (QChar ch : betreff) {
        if (ch.unicode() < 0x20 || ch.unicode() > 0x7E) {
            return false;
        }
    }
    return !betreff.startsWith(u' ') && !betreff.endsWith(u' ') && !betreff.contains(QStringLiteral("  ")) &&
           !betreff.contains(QStringLiteral("=?")) && !betreff.contains(QStringLiteral("?="));
}

// The subject as encoded words of UTF-8 in the Q form (each at most 75 characters, no character
// cut between two words), one to a folded line: the raw header value.
QByteArray kodierterBetreff(const QString& betreff) {
    QByteArray roh;
    QByteArray wort;
    const auto abschliessen = [&] {
        if (!wort.isEmpty()) {
            roh += " =?UTF-8?Q?" + wort + "?=\n";
            wort.clear();
        }
    };
    for (qsizetype i = 0; i < betreff.size(); ++i) {
        // One character: a surrogate pair stays whole.
        const qsizetype laenge = betreff[i].isHighSurrogate() && i + 1 < betreff.size() ? 2 : 1;
        const QByteArray bytes = betreff.mid(i, laenge).toUtf8();
        i += laenge - 1;
        QByteArray zeichen;
        for (const char b : bytes) {
            const uchar u = uchar(b);
            if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')) {
                zeichen += b;
            } else {
                zeichen += '=' + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
            }
        }
        if (wort.size() + zeichen.size() > 75 - 12) {
            abschliessen();
        }
        wort += zeichen;
    }
    abschliessen();
    return roh;
}

}  // namespace

std::optional<KomponierteMail> composeMail(const AusgehendeMail& mail, QString& fehler) {
    gmimeStart();
    const struct {
        const char* name;
        const QString& wert;
    } felder[] = {{"sender name", mail.absenderName},
                  {"sender address", mail.absenderAdresse},
                  {"recipient", mail.empfaenger},
                  {"copy list", mail.kopie},
                  {"subject", mail.betreff}};
    for (const auto& f : felder) {
        if (hasControl(f.wert)) {
            fehler = QStringLiteral("A line break or control character in the %1").arg(f.name);
            return std::nullopt;
        }
    }
    const QString absender = mail.absenderAdresse.trimmed();
    if (!envelopeAddress(absender)) {
        fehler = QStringLiteral("Invalid sender address: %1").arg(absender);
        return std::nullopt;
    }
    // A text that ISO-8859-15 cannot write goes as UTF-8 rather than not at all.
    const std::optional<QByteArray> latin = latin9(mail.text);
    const QByteArray text = latin ? *latin : mail.text.toUtf8();

    GRef<GMimeMessage> msg(g_mime_message_new(TRUE));
    KomponierteMail ergebnis;
    ergebnis.absender = absender;
    g_mime_message_add_mailbox(msg.p, GMIME_ADDRESS_TYPE_FROM, mail.absenderName.toUtf8().constData(),
                               absender.toUtf8().constData());
    if (!mail.absenderName.isEmpty() && !schlichterBetreff(mail.absenderName)) {
        // A name that looks like an encoded word would be decoded by the reader: it goes
        // encoded whole, as the subject does.
        GMimeHeader* kopf =
            g_mime_header_list_get_header(g_mime_object_get_header_list(GMIME_OBJECT(msg.p)), "From");
        if (kopf) {
            g_mime_header_set_raw_value(
                kopf, (kodierterBetreff(mail.absenderName) + " <" + absender.toUtf8() + ">\n").constData());
        }
    }
    if (!addList(msg.p, GMIME_ADDRESS_TYPE_TO, mail.empfaenger, ergebnis.empfaengerAdressen, fehler)) {
        return std::nullopt;
    }
    if (!mail.kopie.trimmed().isEmpty() &&
        !addList(msg.p, GMIME_ADDRESS_TYPE_CC, mail.kopie, ergebnis.empfaengerAdressen, fehler)) {
        return std::nullopt;
    }
    g_mime_message_set_subject(msg.p, mail.betreff.toUtf8().constData(), "iso-8859-15");
    if (!schlichterBetreff(mail.betreff)) {
        // GMime writes text that looks like an encoded word as it is, and a reader would decode
        // it: every other subject goes encoded whole.
        GMimeHeader* kopf =
            g_mime_header_list_get_header(g_mime_object_get_header_list(GMIME_OBJECT(msg.p)), "Subject");
        if (kopf) {
            g_mime_header_set_raw_value(kopf, kodierterBetreff(mail.betreff).constData());
        }
    }
    GDateTime* jetzt = g_date_time_new_now_local();
    g_mime_message_set_date(msg.p, jetzt);
    g_date_time_unref(jetzt);
    const QString domain = absender.mid(absender.lastIndexOf(u'@') + 1);
    GText id(g_mime_utils_generate_message_id(domain.toUtf8().constData()));
    g_mime_message_set_message_id(msg.p, id.p);

    GRef<GMimeTextPart> teil(g_mime_text_part_new_with_subtype("plain"));
    g_mime_text_part_set_charset(teil.p, latin ? "ISO-8859-15" : "UTF-8");
    GRef<GMimeStream> strom(g_mime_stream_mem_new_with_buffer(text.constData(), size_t(text.size())));
    GRef<GMimeDataWrapper> inhalt(
        g_mime_data_wrapper_new_with_stream(strom.p, GMIME_CONTENT_ENCODING_DEFAULT));
    g_mime_part_set_content(GMIME_PART(teil.p), inhalt.p);
    g_mime_part_set_content_encoding(GMIME_PART(teil.p), GMIME_CONTENT_ENCODING_BASE64);
    g_mime_message_set_mime_part(msg.p, GMIME_OBJECT(teil.p));

    GMimeFormatOptions* format = g_mime_format_options_clone(nullptr);
    g_mime_format_options_set_newline_format(format, GMIME_NEWLINE_FORMAT_DOS);
    GText daten(g_mime_object_to_string(GMIME_OBJECT(msg.p), format));
    g_mime_format_options_free(format);
    ergebnis.daten = QByteArray(daten.p);
    return ergebnis;
}

EmpfangeneMail parseMail(const QByteArray& daten) {
    gmimeStart();
    EmpfangeneMail mail;
    GRef<GMimeStream> strom(g_mime_stream_mem_new_with_buffer(daten.constData(), size_t(daten.size())));
    GRef<GMimeParser> parser(g_mime_parser_new_with_stream(strom.p));
    GRef<GMimeMessage> msg(g_mime_parser_construct_message(parser.p, nullptr));
    if (!msg.p) {
        return mail;
    }
    if (const char* betreff = g_mime_message_get_subject(msg.p)) {
        mail.betreff = ohneSteuerzeichen(QString::fromUtf8(betreff));
    }
    InternetAddressList* von = g_mime_message_get_from(msg.p);
    if (von && internet_address_list_length(von) > 0) {
        // Only the first sender: a forged list must not widen who our replies go to.
        InternetAddress* erster = internet_address_list_get_address(von, 0);
        GText text(internet_address_to_string(erster, nullptr, FALSE));
        mail.absender = ohneSteuerzeichen(text.text());
        if (const char* name = internet_address_get_name(erster)) {
            mail.absenderName = ohneSteuerzeichen(QString::fromUtf8(name));
        }
        QStringList adressen;
        collectAddresses(von, adressen);
        if (!adressen.isEmpty()) {
            mail.absenderAdresse = ohneSteuerzeichen(adressen.first());
        }
    }
    GMimeObject* koerper = g_mime_message_get_body(msg.p);
    if (koerper && GMIME_IS_TEXT_PART(koerper)) {
        GText text(g_mime_text_part_get_text(GMIME_TEXT_PART(koerper)));
        mail.text = text.text();
        if (GMimeDataWrapper* inhalt = g_mime_part_get_content(GMIME_PART(koerper))) {
            GRef<GMimeStream> roh(g_mime_stream_mem_new());
            g_mime_data_wrapper_write_to_stream(inhalt, roh.p);
            const GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(roh.p));
            mail.nulImText = bytes && bytes->len > 0 && std::memchr(bytes->data, 0, bytes->len) != nullptr;
        }
    }
    return mail;
}

QString addressPart(const QString& adresse) {
    gmimeStart();
    InternetAddressList* liste = internet_address_list_parse(nullptr, adresse.toUtf8().constData());
    if (liste) {
        GRef<InternetAddressList> halter(liste);
        QStringList adressen;
        collectAddresses(liste, adressen);
        if (!adressen.isEmpty()) {
            return adressen.first();
        }
    }
    return adresse.trimmed();
}

bool sameMailbox(const QString& a, const QString& b) {
    const QString x = addressPart(a);
    return !x.isEmpty() && x.compare(addressPart(b), Qt::CaseInsensitive) == 0;
}

bool isMailHeaderText(const QString& text) {
    return !hasControl(text);
}

bool isMailText(const QString& text) {
    return latin9(text).has_value();
}
