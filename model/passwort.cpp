#include "model/passwort.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <memory>

#include "model/verwuerfeln.h"

namespace {
constexpr int gc_SchluesselLaenge = 32;
constexpr int gc_NonceLaenge = 12;
constexpr int gc_TagLaenge = 16;
constexpr int gc_AlteFormMax = 40;
constexpr char gc_Kennung[] = "TVP1";
constexpr int gc_KennungLaenge = 4;
constexpr char gc_Zweck[] = "Tavrel mail password";

struct Schluessel {
    std::array<unsigned char, gc_SchluesselLaenge> bytes{};
    ~Schluessel() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

// Wipes a buffer that held a password when it goes out of scope.
struct Wischer {
    QByteArray& daten;
    ~Wischer() {
        if (!daten.isEmpty()) {
            OPENSSL_cleanse(daten.data(), static_cast<size_t>(daten.size()));
        }
    }
};

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

void setzeFehler(QString* fehler, const QString& text) {
    if (fehler != nullptr) {
        *fehler = text;
    }
}

bool inAnfuehrung(const QString& text) {
    return text.size() >= 2 && text.front() == '"' && text.back() == '"';
}

QByteArray geschuetzteDaten(const QString& gespeichert) {
    if (!inAnfuehrung(gespeichert)) {
        return {};
    }
    const QString innen = gespeichert.mid(1, gespeichert.size() - 2);
    for (QChar c : innen) {
        const char16_t u = c.unicode();
        const bool base64 = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                            u == '+' || u == '/' || u == '=';
        if (!base64) {
            return {};
        }
    }
    auto dekodiert =
        QByteArray::fromBase64Encoding(innen.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!dekodiert || dekodiert.decoded.size() < gc_KennungLaenge + gc_NonceLaenge + gc_TagLaenge ||
        !dekodiert.decoded.startsWith(gc_Kennung)) {
        return {};
    }
    return dekodiert.decoded;
}

bool schluesselLesen(const QString& pfad, Schluessel& schluessel, QString* fehler) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        setzeFehler(fehler, QStringLiteral("The password key cannot be read: %1").arg(pfad));
        return false;
    }
    QByteArray inhalt = datei.read(gc_SchluesselLaenge + 1);
    Wischer wischer{inhalt};
    if (inhalt.size() != gc_SchluesselLaenge) {
        setzeFehler(fehler, QStringLiteral("The password key file is damaged: %1").arg(pfad));
        return false;
    }
    std::copy(inhalt.cbegin(), inhalt.cend(), schluessel.bytes.begin());
    return true;
}

// Makes the key folder (mode 0700) when it is missing; our own default folder gets 0700 also
// when it exists.
bool ordnerAnlegen(const QString& ordner, QString* fehler) {
    const QByteArray nativ = QFile::encodeName(ordner);
    if (!QFileInfo(ordner).isDir()) {
        QDir().mkpath(QFileInfo(ordner).absolutePath());
        if (::mkdir(nativ.constData(), 0700) != 0 && errno != EEXIST) {
            setzeFehler(fehler, QStringLiteral("The password key folder cannot be created: %1").arg(ordner));
            return false;
        }
        ::chmod(nativ.constData(), 0700);
    } else if (qEnvironmentVariableIsEmpty("TAVREL_KEY_HOME")) {
        ::chmod(nativ.constData(), 0700);
    }
    return true;
}

// A new random key, written to a private temporary file and linked into place, so a key that
// another process made first is never overwritten.
bool schluesselAnlegen(const QString& pfad, Schluessel& schluessel, QString* fehler) {
    if (!ordnerAnlegen(passwordKeyFolder(), fehler)) {
        return false;
    }
    if (RAND_bytes(schluessel.bytes.data(), gc_SchluesselLaenge) != 1) {
        setzeFehler(fehler, QStringLiteral("No random numbers for the password key."));
        return false;
    }
    const QString temp = pfad + QStringLiteral(".%1.tmp").arg(::getpid());
    const QByteArray tempNativ = QFile::encodeName(temp);
    const QByteArray zielNativ = QFile::encodeName(pfad);
    const QString schreibFehler = QStringLiteral("The password key cannot be written: %1").arg(pfad);
    const int fd = ::open(tempNativ.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        setzeFehler(fehler, schreibFehler);
        return false;
    }
    const bool geschrieben =
        ::fchmod(fd, 0600) == 0 &&
        ::write(fd, schluessel.bytes.data(), gc_SchluesselLaenge) == gc_SchluesselLaenge && ::fsync(fd) == 0;
    ::close(fd);
    if (!geschrieben) {
        ::unlink(tempNativ.constData());
        setzeFehler(fehler, schreibFehler);
        return false;
    }
    const int verknuepft = ::link(tempNativ.constData(), zielNativ.constData());
    const int linkFehler = errno;
    ::unlink(tempNativ.constData());
    if (verknuepft == 0) {
        return true;
    }
    if (linkFehler == EEXIST) {
        return schluesselLesen(pfad, schluessel, fehler);
    }
    setzeFehler(fehler, schreibFehler);
    return false;
}

bool schluesselHolen(bool anlegen, Schluessel& schluessel, QString* fehler) {
    const QString pfad = passwordKeyFile();
    if (QFileInfo::exists(pfad)) {
        return schluesselLesen(pfad, schluessel, fehler);
    }
    if (!anlegen) {
        setzeFehler(fehler, QStringLiteral("The password key is missing: %1").arg(pfad));
        return false;
    }
    return schluesselAnlegen(pfad, schluessel, fehler);
}
}  // namespace

QString passwordKeyFolder() {
    QString ordner = qEnvironmentVariable("TAVREL_KEY_HOME");
    if (ordner.isEmpty()) {
        ordner = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    }
    return QDir::cleanPath(QDir(ordner).absolutePath());
}

QString passwordKeyFile() {
    return passwordKeyFolder() + QStringLiteral("/mail-password.key");
}

std::optional<QString> protectPassword(const QString& passwort, QString* fehler) {
    if (passwort.isEmpty()) {
        return QString();
    }
    Schluessel schluessel;
    if (!schluesselHolen(true, schluessel, fehler)) {
        return std::nullopt;
    }
    QByteArray klar = passwort.toUtf8();
    Wischer wischer{klar};
    std::array<unsigned char, gc_NonceLaenge> nonce{};
    if (RAND_bytes(nonce.data(), gc_NonceLaenge) != 1) {
        setzeFehler(fehler, QStringLiteral("No random numbers for the password."));
        return std::nullopt;
    }
    QByteArray daten(gc_Kennung, gc_KennungLaenge);
    daten.append(reinterpret_cast<const char*>(nonce.data()), gc_NonceLaenge);
    const qsizetype start = daten.size();
    daten.resize(start + klar.size() + gc_TagLaenge);
    auto* aus = reinterpret_cast<unsigned char*>(daten.data());

    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int laenge = 0;
    int rest = 0;
    const bool ok =
        ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, gc_NonceLaenge, nullptr) == 1 &&
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, schluessel.bytes.data(), nonce.data()) == 1 &&
        EVP_EncryptUpdate(ctx.get(), nullptr, &laenge, reinterpret_cast<const unsigned char*>(gc_Zweck),
                          sizeof(gc_Zweck) - 1) == 1 &&
        EVP_EncryptUpdate(ctx.get(), aus + start, &laenge,
                          reinterpret_cast<const unsigned char*>(klar.constData()),
                          static_cast<int>(klar.size())) == 1 &&
        EVP_EncryptFinal_ex(ctx.get(), aus + start + laenge, &rest) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, gc_TagLaenge, aus + start + klar.size()) == 1;
    if (!ok || laenge + rest != klar.size()) {
        setzeFehler(fehler, QStringLiteral("The password cannot be encrypted."));
        return std::nullopt;
    }
    return '"' + QString::fromLatin1(daten.toBase64()) + '"';
}

std::optional<QString> revealPassword(const QString& gespeichert, QString* fehler) {
    if (gespeichert.isEmpty()) {
        return QString();
    }
    const QByteArray daten = geschuetzteDaten(gespeichert);
    if (daten.isEmpty()) {
        if (isLegacyPasswordForm(gespeichert)) {
            return TTools::Verwuerfeln(gespeichert.mid(1, gespeichert.size() - 2), -gc_PasswortVerwuerfelung);
        }
        setzeFehler(fehler, QStringLiteral("The stored password is in no known form."));
        return std::nullopt;
    }
    Schluessel schluessel;
    if (!schluesselHolen(false, schluessel, fehler)) {
        return std::nullopt;
    }
    const auto* ein = reinterpret_cast<const unsigned char*>(daten.constData());
    const unsigned char* nonce = ein + gc_KennungLaenge;
    const unsigned char* chiffre = nonce + gc_NonceLaenge;
    const int chiffreLaenge =
        static_cast<int>(daten.size()) - gc_KennungLaenge - gc_NonceLaenge - gc_TagLaenge;
    std::array<unsigned char, gc_TagLaenge> tag{};
    std::copy(chiffre + chiffreLaenge, chiffre + chiffreLaenge + gc_TagLaenge, tag.begin());

    QByteArray klar(chiffreLaenge, '\0');
    Wischer wischer{klar};
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int laenge = 0;
    int rest = 0;
    auto* aus = reinterpret_cast<unsigned char*>(klar.data());
    const bool ok =
        ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, gc_NonceLaenge, nullptr) == 1 &&
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, schluessel.bytes.data(), nonce) == 1 &&
        EVP_DecryptUpdate(ctx.get(), nullptr, &laenge, reinterpret_cast<const unsigned char*>(gc_Zweck),
                          sizeof(gc_Zweck) - 1) == 1 &&
        EVP_DecryptUpdate(ctx.get(), aus, &laenge, chiffre, chiffreLaenge) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, gc_TagLaenge, tag.data()) == 1 &&
        EVP_DecryptFinal_ex(ctx.get(), aus + laenge, &rest) == 1;
    if (!ok || laenge + rest != chiffreLaenge) {
        setzeFehler(fehler, QStringLiteral("The stored password cannot be decrypted with this user's key."));
        return std::nullopt;
    }
    return QString::fromUtf8(klar);
}

bool isProtectedPasswordForm(const QString& gespeichert) {
    return !geschuetzteDaten(gespeichert).isEmpty();
}

bool isLegacyPasswordForm(const QString& gespeichert) {
    return inAnfuehrung(gespeichert) && gespeichert.size() - 2 <= gc_AlteFormMax &&
           geschuetzteDaten(gespeichert).isEmpty();
}
