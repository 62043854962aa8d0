#pragma once
// Checks a downloaded resource package against its manifest checksum before
// it is registered.
#include <QString>

#include <string>

// The digest is chosen by the token's length in hex digits: 32 MD5, 40 SHA-1,
// 64 SHA-256, 128 SHA-512 (case-insensitive). Any other token, an empty one
// or an unreadable file never matches; why (may be null) says what failed.
bool VerifyResourceChecksum(const QString& path, const std::string& token, QString* why = nullptr);
