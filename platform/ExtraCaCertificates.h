#pragma once

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>

namespace PokerPlatform {

// Environment variable naming a PEM file of extra trusted CAs; it wins over
// the configuration's "extra-ca-file".
inline constexpr const char* kExtraCaFileEnv = "POKERCLIENT_CA_FILE";

// Set once the client configuration is loaded (its "extra-ca-file" value).
void SetConfiguredExtraCaFile(const QString& path);

// The file in effect: the environment setting, else the configured one; empty
// when neither is set.
QString ExtraCaFilePath();

// The certificates of that file; empty when there is no file or it holds no
// readable certificate (a warning goes to the log). The file is read again
// only when its path, size or modification time changed.
QList<QSslCertificate> ExtraCaCertificates();

// Adds the extra CAs to the configuration's CA list, keeping the CAs already
// there (the system roots for a default configuration). Returns how many
// were added. The system roots and the merged list are made once per file.
int AddExtraCaCertificates(QSslConfiguration& configuration);

// How many times the extra file has been read since the start.
int ExtraCaFileLoadCount();

} // namespace PokerPlatform
