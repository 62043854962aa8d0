#include "PokerCommon/CentralHandler/Gui/ResourceChecksum.h"

#include <QCryptographicHash>
#include <QFile>

bool VerifyResourceChecksum(const QString& path, const std::string& token, QString* why)
{
    auto fail = [why](const QString& text) {
        if (why)
            *why = text;
        return false;
    };
    const QByteArray expected = QByteArray::fromStdString(token).trimmed().toLower();
    QCryptographicHash::Algorithm algorithm;
    switch (expected.size()) {
    case 32: algorithm = QCryptographicHash::Md5; break;
    case 40: algorithm = QCryptographicHash::Sha1; break;
    case 64: algorithm = QCryptographicHash::Sha256; break;
    case 128: algorithm = QCryptographicHash::Sha512; break;
    default: return fail(QStringLiteral("no usable checksum"));
    }
    for (char c : expected) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return fail(QStringLiteral("checksum is not hexadecimal"));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("file cannot be read"));
    QCryptographicHash hash(algorithm);
    if (!hash.addData(&file))
        return fail(QStringLiteral("file cannot be read"));
    if (hash.result().toHex() != expected)
        return fail(QStringLiteral("checksum mismatch"));
    return true;
}
