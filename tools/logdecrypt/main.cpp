// Prints the lines of an encrypted client log file (records of an 8-byte
// little-endian length and AES-256-CBC cipher text) for a person to read.
//
//   logdecrypt [--key HEX64 --iv HEX32] FILE...
//
// Without --key/--iv the client's setting is used: POKERCLIENT_LOCAL_CRYPT_KEY
// and POKERCLIENT_LOCAL_CRYPT_IV, else the built-in values.
#include "PokerCommon/Crypt/CCryptEncryptWrapper.h"

#include <QByteArray>
#include <QFile>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {
int g_records = 0;
int g_bad = 0;

void PrintLine(const std::string& line)
{
    ++g_records;
    if (line.empty()) {
        ++g_bad;
        std::printf("<record %d does not decrypt>\n", g_records);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    if (line.back() != '\n')
        std::fputc('\n', stdout);
}

std::string FromHex(const char* text)
{
    QByteArray bytes = QByteArray::fromHex(QByteArray(text));
    if (bytes.toHex() != QByteArray(text).toLower())
        return std::string();
    return bytes.toStdString();
}

int Usage()
{
    std::fprintf(stderr, "usage: logdecrypt [--key HEX64 --iv HEX32] FILE...\n");
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    std::string key, iv;
    std::vector<const char*> files;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--key") && i + 1 < argc)
            key = FromHex(argv[++i]);
        else if (!std::strcmp(argv[i], "--iv") && i + 1 < argc)
            iv = FromHex(argv[++i]);
        else if (!std::strcmp(argv[i], "-h") || !std::strcmp(argv[i], "--help"))
            return Usage();
        else
            files.push_back(argv[i]);
    }
    if (files.empty())
        return Usage();
    if (!key.empty() || !iv.empty()) {
        if (!CCryptEncryptWrapper::SetDefaultKeyAndIV(
                key.empty() ? CCryptEncryptWrapper::DefaultKey() : key,
                iv.empty() ? CCryptEncryptWrapper::DefaultIV() : iv)) {
            std::fprintf(stderr, "logdecrypt: the key must be 32 bytes and the IV 16 (hex)\n");
            return 2;
        }
    }
    int status = 0;
    for (const char* path : files) {
        QFile file(QString::fromLocal8Bit(path));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "logdecrypt: cannot open %s\n", path);
            status = 1;
            continue;
        }
        const QByteArray bytes = file.readAll();
        g_records = g_bad = 0;
        const bool whole = CCryptEncryptWrapper::decryptBuffer(bytes.constData(),
                                                              int(bytes.size()), &PrintLine);
        if (!whole) {
            if (g_bad > 0)
                std::fprintf(stderr, "logdecrypt: %s: %d of %d records do not decrypt\n", path,
                             g_bad, g_records);
            else
                std::fprintf(stderr, "logdecrypt: %s: cut short after %d records\n", path,
                             g_records);
            status = 1;
        }
    }
    std::fflush(stdout);
    return status;
}
