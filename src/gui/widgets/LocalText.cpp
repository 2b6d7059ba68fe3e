#include "widgets/LocalText.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace corvid {

namespace {

std::optional<QStringConverter::Encoding> testEncoding;

QStringConverter::Encoding localEncoding() {
    return testEncoding.value_or(QStringConverter::System);
}

QByteArray encode(const QString& text) {
    QStringEncoder encoder(localEncoding());
    return encoder(text);
}

QString decode(const char* data, qsizetype size) {
    QStringDecoder decoder(localEncoding());
    return decoder(QByteArrayView(data, size));
}

// Whether the text comes back unchanged from the code page: a character it cannot hold comes
// back as another ("?") or is lost.
bool survives(const QString& text) {
    const QByteArray bytes = encode(text);
    return decode(bytes.constData(), bytes.size()) == text;
}

} // namespace

QString fromLocalText(std::string_view text) {
    return decode(text.data(), qsizetype(text.size()));
}

std::string toLocalText(const QString& text) {
    return encode(text).toStdString();
}

bool fitsCodePage(const QString& text) {
    // Plain ASCII, which every code page holds, is by far the most common.
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) return survives(text);
    }
    return true;
}

QString charactersOutsideCodePage(const QString& text) {
    QString outside;
    if (fitsCodePage(text)) return outside;
    for (qsizetype at = 0; at < text.size();) {
        // A character outside the basic plane is two UTF-16 units.
        const qsizetype length = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(at, length);
        if (!survives(character) && !outside.contains(character)) outside += character;
        at += length;
    }
    return outside;
}

QString codePageName() {
    return QString::fromLatin1(QStringConverter::nameForEncoding(localEncoding()));
}

std::string toFileName(const QString& path) {
#ifdef Q_OS_WIN
    return path.toUtf8().toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

QString fromFileName(const std::string& path) {
#ifdef Q_OS_WIN
    return QString::fromUtf8(path.data(), qsizetype(path.size()));
#else
    return QFile::decodeName(QByteArray(path.data(), qsizetype(path.size())));
#endif
}

void useCodePageForTests(std::optional<QStringConverter::Encoding> encoding) {
    testEncoding = encoding;
}

} // namespace corvid
