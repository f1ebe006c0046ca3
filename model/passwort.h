#pragma once
// Mail passwords in the configuration: only their stored form, never the password itself.
//
// The stored form is the password (UTF-8) encrypted with AES-256-GCM under a random key of the
// user, kept in its own file (mode 0600) in the application's config location, outside the data
// folder; TAVREL_KEY_HOME replaces that location (tests). The form is "TVP1", the 12-byte nonce,
// the cipher text and the 16-byte tag, in base64 and enclosed in double quotes. The older form,
// the password scrambled by TTools::Verwuerfeln with gc_PasswortVerwuerfelung and enclosed in
// double quotes, is still read. An empty password is stored as an empty text.
//
// Error texts never hold a password or a stored form.

#include <QString>

#include <optional>

// The offset that made the older scrambled form (and its negation restores it).
constexpr int gc_PasswortVerwuerfelung = 7;

// The folder of the key file, and the file itself.
QString passwordKeyFolder();
QString passwordKeyFile();

// The stored form of a password; the key is created on first use. nullopt when there is no key
// and none can be made (the reason in fehler).
std::optional<QString> protectPassword(const QString& passwort, QString* fehler = nullptr);

// The password back from a value as it stands in the configuration record (quotes included):
// the protected form, the older scrambled form or an empty text. nullopt when it is neither or
// cannot be decrypted with this user's key (the reason in fehler).
std::optional<QString> revealPassword(const QString& gespeichert, QString* fehler = nullptr);

// The forms, told apart by their text alone (no key needed).
bool isProtectedPasswordForm(const QString& gespeichert);
bool isLegacyPasswordForm(const QString& gespeichert);
